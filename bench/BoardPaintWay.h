#pragma once

#include "board_view/BoardDrawing.h"
#include "board_view/paint/PixelRows.h"

#include <string>

// Which way the board's paints of a benchmark's timed part went, as its label: the paints
// written straight into the image's pixels, those whose cells came from tiles, the symbols
// that went through the painter, and the moves the pixel rows were written with. A paint off
// its fast path shows here, not only in its time. Paints outside the timed part (a position
// set up again) are left out: Start before the timed paints, Stop after them.
class BoardPaintWay {
public:
    void Start() { started = BoardPaintsSoFar(); }
    void Stop() {
        const BoardPaintCounts& now = BoardPaintsSoFar();
        timed.paints += now.paints - started.paints;
        timed.direct += now.direct - started.direct;
        timed.tiled += now.tiled - started.tiled;
        timed.textsThroughPainter += now.textsThroughPainter - started.textsThroughPainter;
    }
    std::string Label() const {
        const std::string paints = std::to_string(timed.paints);
        return "direct " + std::to_string(timed.direct) + "/" + paints + ", tiled " +
               std::to_string(timed.tiled) + "/" + paints + ", symbols through the painter " +
               std::to_string(timed.textsThroughPainter) + ", rows " +
               (board_paint::pixel_rows::UsesWideMoves() ? "avx2" : "plain");
    }

private:
    BoardPaintCounts started;
    BoardPaintCounts timed;
};
