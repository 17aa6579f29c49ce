#include "board_view/paint/PixelRows.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace rows = board_paint::pixel_rows;

constexpr QRgb kUntouched = 0xDEADBEEFu;

// Both versions of the loops, the 32-byte one where the processor has it.
class PixelRows : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { rows::AllowWideMoves(GetParam()); }
    void TearDown() override { rows::AllowWideMoves(true); }
};

TEST_P(PixelRows, FillWritesTheRunAndNothingAroundIt) {
    for (std::size_t count = 0; count <= 41; ++count) {
        for (std::size_t at = 0; at < 9; ++at) {
            std::vector<QRgb> row(64, kUntouched);
            rows::Fill(row.data() + at, count, 0xFF123456u);
            for (std::size_t x = 0; x < row.size(); ++x) {
                const bool inside = x >= at && x < at + count;
                ASSERT_EQ(row[x], inside ? 0xFF123456u : kUntouched)
                    << "count " << count << " at " << at << ", pixel " << x;
            }
        }
    }
}

// Every pixel of [left, right] from the tile of its cell, at its place in the tile; nothing
// outside the part written. Tiles smaller and larger than a 32-byte move, cut on both sides.
TEST_P(PixelRows, CopyTilesPlacesEachTilesRowWithinThePart) {
    struct Case {
        std::int64_t size;
        std::int64_t origin;
        std::int64_t left;
        std::int64_t right;
    };
    const std::vector<Case> cases = {
        {20, 8, 0, 299},   // the whole grid and beyond it
        {20, 8, 37, 151},  // cut inside tiles on both sides
        {8, 4, 4, 123},    // exactly a move wide
        {13, 0, 5, 140},   // odd width
        {3, 10, 11, 40},   // narrower than any move
        {20, 8, 300, 310}, // beyond the last tile
        {20, 50, 10, 49},  // before the first tile
    };
    for (const Case& c : cases) {
        const std::size_t count = 12;
        std::vector<QRgb> tileRow(static_cast<std::size_t>(3 * c.size));
        for (std::size_t x = 0; x < tileRow.size(); ++x) {
            tileRow[x] = 0xFF000000u | static_cast<QRgb>(x * 2654435761u >> 8);
        }
        std::vector<std::uint8_t> picks(count);
        for (std::size_t i = 0; i < count; ++i) {
            picks[i] = static_cast<std::uint8_t>((i * 5 + 1) % 3);
        }
        std::vector<QRgb> row(400, kUntouched);
        rows::CopyTiles(row.data(),
                        {tileRow.data(), picks.data(), count, c.size, c.origin, c.left, c.right});
        for (std::int64_t x = 0; x < static_cast<std::int64_t>(row.size()); ++x) {
            QRgb expected = kUntouched;
            const std::int64_t cell = x >= c.origin ? (x - c.origin) / c.size : -1;
            if (x >= c.left && x <= c.right && cell >= 0 &&
                cell < static_cast<std::int64_t>(count)) {
                expected = tileRow[static_cast<std::size_t>(
                    picks[static_cast<std::size_t>(cell)] * c.size + (x - c.origin) % c.size)];
            }
            ASSERT_EQ(row[static_cast<std::size_t>(x)], expected)
                << "size " << c.size << ", part " << c.left << ".." << c.right << ", pixel " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, PixelRows, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Wide" : "Plain"; });

} // namespace
