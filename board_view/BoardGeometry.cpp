/*
 * Works out a board's cell size and offset: fitting first raises the configured size, zoom then
 * multiplies the result, and centring uses the final size.
 */
#include "board_view/BoardGeometry.h"

#include <algorithm>

namespace {

// Indexed by level - kZoomOutmost, so level 0 picks index 2, 4 quarters, the unchanged size.
constexpr std::int64_t kZoomQuarters[] = {2, 3, 4, 5, 6, 8, 10, 12, 16};
static_assert(std::size(kZoomQuarters) == kZoomInmost - kZoomOutmost + 1);

// Beyond this a cell would be larger than any screen.
constexpr std::int64_t kLargestCell = 4096;

// The margins the scrollable size adds to the cells: the board origin and as much again.
constexpr std::int64_t kMarginX = 2 * kBoardLeft;
constexpr std::int64_t kMarginY = 2 * kBoardTop;

} // namespace

BoardPlacement PlaceBoard(const BoardPlacing& placing) {
    BoardPlacement placement;
    placement.cellSize = placing.configuredSize;
    if (!placing.fitToWindow && placing.zoom == 0) {
        return placement;
    }
    placement.scaled = true;
    std::int64_t size = placing.configuredSize;
    if (size <= 0) {
        return placement;
    }
    if (placing.fitToWindow && placing.columns > 0 && placing.lines > 0) {
        const std::int64_t across = (placing.area.width() - kMarginX) / placing.columns;
        const std::int64_t down = (placing.area.height() - kMarginY) / placing.lines;
        // The smaller quotient suits both directions, but cells never go below the configured
        // size, so the board can still exceed the area.
        size = std::max(size, std::min(across, down));
    }
    const std::int32_t zoom = std::clamp(placing.zoom, kZoomOutmost, kZoomInmost);
    // The division drops fractions: size 15 at level -1 gives 15 * 3 / 4 = 11. The lower bound
    // keeps a 1-pixel cell from becoming 0.
    size = std::clamp<std::int64_t>(size * kZoomQuarters[zoom - kZoomOutmost] / 4, 1,
                                    std::max<std::int64_t>(kLargestCell, placing.configuredSize));
    placement.cellSize = static_cast<std::int32_t>(size);
    if (placing.fitToWindow) {
        const auto centre = [](std::int64_t area, std::int64_t extent) {
            // A board larger than the visible part gets 0, not a negative shift that would cut off
            // its first cells.
            return static_cast<int>(std::max<std::int64_t>(0, (area - extent) / 2));
        };
        placement.shift =
            QPoint(centre(placing.visible.width(), std::int64_t{placing.columns} * size + kMarginX),
                   centre(placing.visible.height(), std::int64_t{placing.lines} * size + kMarginY));
    }
    return placement;
}
