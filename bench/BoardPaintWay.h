#pragma once

#include "board_view/BoardDrawing.h"
#include "board_view/paint/PixelRows.h"

#include <string>

// Which way the board's paints since `before` went, as a benchmark's label: the paints
// written straight into the image's pixels, those whose cells came from tiles, the symbols
// that went through the painter, and the moves the pixel rows were written with. A paint off
// its fast path shows here, not only in its time.
inline std::string BoardPaintWay(const BoardPaintCounts& before) {
    const BoardPaintCounts& now = BoardPaintsSoFar();
    const std::string paints = std::to_string(now.paints - before.paints);
    return "direct " + std::to_string(now.direct - before.direct) + "/" + paints + ", tiled " +
           std::to_string(now.tiled - before.tiled) + "/" + paints +
           ", symbols through the painter " +
           std::to_string(now.textsThroughPainter - before.textsThroughPainter) + ", rows " +
           (framework::pixel_rows::UsesWideMoves() ? "avx2" : "plain");
}
