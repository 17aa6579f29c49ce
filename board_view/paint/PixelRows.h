#pragma once

#include <QColor>
#include <cstddef>
#include <cstdint>

// The loops that write whole rows of 32-bit pixels, which are most of a board's paint. On
// processors with 32-byte vector stores the program uses them: the pixels are the same either
// way.
namespace board_paint::pixel_rows {

// A run of pixels filled with one value.
void Fill(QRgb* pixels, std::size_t count, QRgb value);

// One pixel row of a grid of tiles, each `size` pixels wide: the row of tile picks[i] (which
// starts at tileRow + picks[i] * size) lands at x = origin + i * size of `row`, for the
// columns of `row` from `left` to `right` only.
struct TileRow {
    const QRgb* tileRow;
    const std::uint8_t* picks;
    std::size_t count;
    std::int64_t size;
    std::int64_t origin;
    std::int64_t left;
    std::int64_t right;
};
void CopyTiles(QRgb* row, const TileRow& tiles);

// Whether the 32-byte moves may be used (they are, where the processor has them), so that
// tests can run both versions; answers whether they now are.
bool AllowWideMoves(bool allowed);
// Whether the rows are now written with the 32-byte moves.
bool UsesWideMoves();

} // namespace board_paint::pixel_rows
