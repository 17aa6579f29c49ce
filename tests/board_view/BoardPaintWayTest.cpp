// The board's paint keeps to its fast ways wherever they give the same pixels (the other
// drawing tests check the pixels): onto a plain image it writes the pixels itself, a paint of
// many cells copies them from tiles, and no symbol goes through the painter.
#include "board_view/BoardDrawing.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// What one paint of a 39 x 24 single game in progress, a stone on every third cell, onto an
// image of the format and scale, within the clip, was counted as.
BoardPaintCounts PaintOnce(QImage::Format format, qreal scale, const QRect& clip) {
    GameTable table;
    table.SetColumns(39);
    table.SetLines(24);
    for (int line = 0; line < 24; ++line) {
        for (int column = 0; column < 39; ++column) {
            if ((line + column) % 3 == 0) {
                table.Place(line, column, 1 + (line + column) % 2);
            }
        }
    }
    ViewConfig config;
    config.SetColumns(39);
    config.SetLines(24);
    BoardGameState game;
    game.mode = GameMode::Single;
    QImage image(QSize(900, 600) * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    const BoardPaintCounts before = BoardPaintsSoFar();
    QPainter painter(&image);
    painter.setFont(QApplication::font());
    painter.setClipRect(clip);
    {
        board_paint::DrawingContext dc(painter);
        DrawBoard(dc, table, config, game, QSize(900, 600));
    }
    painter.end();
    const BoardPaintCounts& after = BoardPaintsSoFar();
    return {after.paints - before.paints, after.direct - before.direct, after.tiled - before.tiled,
            after.textsThroughPainter - before.textsThroughPainter};
}

} // namespace

TEST(BoardPaintWay, PlainImagesAreWrittenDirectlyAndLargePaintsComeFromTiles) {
    struct Case {
        const char* name;
        QImage::Format format;
        qreal scale;
        QRect clip;
        bool direct;
        bool tiled;
    };
    const Case cases[] = {
        {"the whole board", QImage::Format_RGB32, 1, QRect(0, 0, 900, 600), true, true},
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, 1, QRect(0, 0, 900, 600), true,
         true},
        {"one cell", QImage::Format_RGB32, 1, QRect(68, 70, 21, 21), true, false},
        {"a scaled screen", QImage::Format_RGB32, 2, QRect(0, 0, 900, 600), false, false},
        {"sixteen bits", QImage::Format_RGB16, 1, QRect(0, 0, 900, 600), false, false},
    };
    for (const Case& test : cases) {
        const BoardPaintCounts counts = PaintOnce(test.format, test.scale, test.clip);
        EXPECT_EQ(counts.paints, 1u) << test.name;
        EXPECT_EQ(counts.direct, test.direct ? 1u : 0u) << test.name;
        EXPECT_EQ(counts.tiled, test.tiled ? 1u : 0u) << test.name;
        if (test.direct) {
            EXPECT_EQ(counts.textsThroughPainter, 0u) << test.name;
        } else {
            EXPECT_GT(counts.textsThroughPainter, 0u) << test.name;
        }
    }
}
