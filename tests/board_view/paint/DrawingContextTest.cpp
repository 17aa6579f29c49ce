/*
 * Draws through a DrawingContext into small images and checks the resulting pixels against literal
 * coordinates, a plain QPainter drawing, or a second run that makes other calls for the same
 * picture. The plain cases go through Paint, which supplies a white canvas, and through Inked,
 * which turns the image into a list of coordinates; cases that need a clip or a translation set up
 * their own painter. Colours go in with red in the lowest byte and are read back as RRGGBB, so a
 * pen of 0x000000FF is expected as 0xFF0000. The context borrows the painter and has to end before
 * it.
 */
#include "board_view/paint/DrawingContext.h"

#include "tests/support/WidgetImage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

constexpr unsigned kWhite = 0xFFFFFFu;
// Green sits in the middle byte, so this value reads the same in the context's colour order and in
// PixelRgb's.
constexpr framework::ColorRef kGreen = 0x0000FF00u;

// Paints on a white 40 x 30 image through a context and returns the image.
QImage Paint(const std::function<void(board_paint::DrawingContext&)>& draw) {
    QImage image(40, 30, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without this fill Inked would report noise.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Set explicitly so that tests can measure with QApplication::font() and expect the same
    // metrics.
    painter.setFont(QApplication::font());
    {
        board_paint::DrawingContext dc(painter);
        draw(dc);
    }
    painter.end();
    return image;
}

// The painted pixels of the image as (x, y), in scanline order.
std::vector<std::pair<int, int>> Inked(const QImage& image, unsigned canvas = kWhite) {
    std::vector<std::pair<int, int>> pixels;
    // Rows form the outer loop, so expected lists must be sorted by y and then x: the line from
    // (4, 1) to (1, 4) is listed as (4, 1), (3, 2), (2, 3).
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (testsupport::PixelRgb(image, x, y) != canvas) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

} // namespace

struct LineCase {
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> pixels;
};

class DrawingContextLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DrawingContextLine, LeavesTheEndPointUnpainted) {
    const LineCase& line = GetParam();
    const QImage image = Paint([&](board_paint::DrawingContext& dc) {
        dc.SelectPen(0x00FF0000u);
        dc.MoveTo(line.x1, line.y1);
        dc.LineTo(line.x2, line.y2);
    });
    EXPECT_EQ(Inked(image), line.pixels);
    for (const auto& [x, y] : line.pixels) {
        EXPECT_EQ(testsupport::PixelRgb(image, x, y), 0x0000FFu);
    }
}

// The same segments run both ways because the missing pixel changes sides: (2, 3) to (5, 3) leaves
// out x = 5, the reverse leaves out x = 2. A line of no length paints nothing.
INSTANTIATE_TEST_SUITE_P(Lines, DrawingContextLine,
                         ::testing::Values(LineCase{2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}}},
                                           LineCase{5, 3, 2, 3, {{3, 3}, {4, 3}, {5, 3}}},
                                           LineCase{7, 1, 7, 4, {{7, 1}, {7, 2}, {7, 3}}},
                                           LineCase{7, 4, 7, 1, {{7, 2}, {7, 3}, {7, 4}}},
                                           LineCase{1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
                                           LineCase{4, 1, 1, 4, {{4, 1}, {3, 2}, {2, 3}}},
                                           LineCase{3, 3, 3, 3, {}}));

TEST(DrawingContext, LineToMovesTheCurrentPositionAndSelectPenReturnsThePrevious) {
    // Both start at a value that neither check expects, so a result that was never assigned fails.
    framework::ColorRef first = 1;
    framework::ColorRef second = 1;
    const QImage image = Paint([&](board_paint::DrawingContext& dc) {
        first = dc.SelectPen(0x000000FFu);
        dc.MoveTo(1, 1);
        dc.LineTo(3, 1);
        // Starts at (3, 1), which the first line left out as its end, so the corner is painted by
        // this call and (3, 3) stays white.
        dc.LineTo(3, 3);
        second = dc.SelectPen(0);
    });
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 0x000000FFu);
    const std::vector<std::pair<int, int>> expected{{1, 1}, {2, 1}, {3, 1}, {3, 2}};
    EXPECT_EQ(Inked(image), expected);
    EXPECT_EQ(testsupport::PixelRgb(image, 3, 2), 0xFF0000u);
}

TEST(DrawingContext, FillRectExcludesTheRightAndBottomEdges) {
    const QImage image = Paint([](board_paint::DrawingContext& dc) {
        dc.FillRect(2, 3, 6, 5, 0x0000FF00u);
        dc.FillRect(10, 10, 10, 20, 0); // empty
        dc.FillRect(20, 10, 15, 20, 0); // inverted: nothing, as an empty rectangle
    });
    const auto inked = Inked(image);
    // Stops the test on a wrong count, since front() and back() are undefined on an empty vector.
    // Columns 2 to 5 times rows 3 and 4 make 8 pixels.
    ASSERT_EQ(inked.size(), 8u);
    EXPECT_EQ(inked.front(), std::make_pair(2, 3));
    EXPECT_EQ(inked.back(), std::make_pair(5, 4));
    EXPECT_EQ(testsupport::PixelRgb(image, 5, 4), 0x00FF00u);
}

TEST(DrawingContext, TextIsPlacedByItsTopLeftCornerWithInkOfTheTextColourOnly) {
    const QImage image = Paint([](board_paint::DrawingContext& dc) {
        dc.SetBackgroundMode(board_paint::DrawingContext::BackgroundMode::Transparent);
        dc.SetTextColor(0x000000FFu);
        dc.TextOut(10, 5, "X");
    });
    const auto inked = Inked(image);
    ASSERT_FALSE(inked.empty());
    // Both start beyond the 40 x 30 image, so the first inked pixel lowers them.
    int top = 100;
    int left = 100;
    for (const auto& [x, y] : inked) {
        // An exact match for each inked pixel also rules out the blended edge colours of
        // antialiased text.
        EXPECT_EQ(testsupport::PixelRgb(image, x, y), 0xFF0000u) << x << "," << y;
        top = std::min(top, y);
        left = std::min(left, x);
    }
    // The default font's capitals start two pixels below the top of the text cell.
    EXPECT_EQ(top, 5 + 2);
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 11);
}

TEST(DrawingContext, OpaqueTextFillsItsCellInWhite) {
    const QImage image = Paint([](board_paint::DrawingContext& dc) {
        // White on white would prove nothing, so the canvas is green first. No background mode is
        // set, which makes this a check of the context's default as well.
        dc.FillRect(0, 0, 40, 30, kGreen);
        dc.SetTextColor(0);
        dc.TextOut(4, 2, "O");
    });
    const QFontMetrics metrics(QApplication::font());
    EXPECT_EQ(testsupport::PixelRgb(image, 4, 2), kWhite);
    // The cell is as wide as the advance and as high as the font, counted from (4, 2). Its last
    // pixel is therefore one less in both directions, and the two checks that follow take the
    // first pixel past each edge, which must still be green.
    EXPECT_EQ(testsupport::PixelRgb(image, 4 + metrics.horizontalAdvance("O") - 1,
                                    2 + metrics.height() - 1),
              kWhite);
    EXPECT_EQ(testsupport::PixelRgb(image, 4 + metrics.horizontalAdvance("O"), 2), 0x00FF00u);
    EXPECT_EQ(testsupport::PixelRgb(image, 4, 2 + metrics.height()), 0x00FF00u);
}

TEST(DrawingContext, RestoresThePainterWhenItEnds) {
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    { board_paint::DrawingContext dc(painter); }
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    // Text from the context matches a NoAntialias font, and that strategy must not remain on the
    // caller's painter.
    EXPECT_EQ(painter.font().styleStrategy(), QApplication::font().styleStrategy());
}

TEST(DrawingContext, RepeatedTextGivesThePixelsOfTextDrawnDirectly) {
    const QImage drawn = Paint([](board_paint::DrawingContext& dc) {
        dc.SetBackgroundMode(board_paint::DrawingContext::BackgroundMode::Transparent);
        // The same letters return at a second place and then in a second colour, so nothing kept
        // from an earlier drawing may carry over its position or its colour.
        for (const auto& [x, y, color] :
             {std::tuple{1, 1, 0x000000FFu}, {12, 3, 0x000000FFu}, {24, 14, 0x00FF0000u}}) {
            dc.SetTextColor(color);
            dc.TextOut(x, y, "X");
            dc.TextOut(x + 5, y + 2, "O");
        }
    });
    QImage expected(40, 30, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    // drawText takes the baseline while TextOut takes the top of the cell, hence the ascent added
    // to y.
    const int ascent = QFontMetrics(font).ascent();
    for (const auto& [x, y, color] : {std::tuple{1, 1, QColor(255, 0, 0)},
                                      {12, 3, QColor(255, 0, 0)},
                                      {24, 14, QColor(0, 0, 255)}}) {
        painter.setPen(color);
        painter.drawText(QPoint(x, y + ascent), "X");
        painter.drawText(QPoint(x + 5, y + 2 + ascent), "O");
    }
    painter.end();
    EXPECT_EQ(drawn, expected);
}

// The context writes the pixels itself wherever the clip in force is one rectangle, and hands
// a clip of several rectangles to the painter; its ClipRects are the rectangles one at a time.
// The limit works alike on both.
class DrawingContextLimit : public ::testing::TestWithParam<QRegion> {};

TEST_P(DrawingContextLimit, ConfinesEveryKindOfPaintingWithinTheStartingClipUntilRemoved) {
    const QRegion start = GetParam();
    // Covers x 10 to 29 and y 5 to 14. With either starting clip the part left to paint is x 10 to
    // 24, because the first rectangle ends at 24 and the second starts at 30.
    const QRect limit(10, 5, 20, 10);
    QRect limitedBox;
    QRect restoredBox;
    bool direct = false;
    std::vector<QRect> parts;
    // Runs the same drawing with and without the limit; the unlimited image supplies the expected
    // colour of each pixel that should show.
    const auto paint = [&](bool limited) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QApplication::font());
        painter.setClipRegion(start);
        {
            board_paint::DrawingContext dc(painter);
            direct = dc.WritesDirectly();
            parts = dc.ClipRects();
            dc.SetBackgroundMode(board_paint::DrawingContext::BackgroundMode::Transparent);
            if (limited) {
                dc.LimitTo(limit);
                limitedBox = dc.ClipBox();
            }
            dc.FillRect(0, 0, 40, 30, 0x000000FFu); // wide: the engine's own fill
            dc.SelectPen(0x0000FF00u);
            dc.MoveTo(12, 0);
            dc.LineTo(12, 30);
            dc.SetTextColor(0);
            dc.TextOut(7, 3, "X"); // cut by the limit's corner
            if (limited) {
                dc.RemoveLimit();
                restoredBox = dc.ClipBox();
            }
            // Drawn after the limit is gone, so this blue line must reach the full height of the
            // starting clip at x = 15.
            dc.SelectPen(0x00FF0000u);
            dc.MoveTo(15, 0);
            dc.LineTo(15, 30);
        }
        painter.end();
        return image;
    };
    const QImage limited = paint(true);
    const QImage full = paint(false);
    // Holds for the clip of several rectangles too, so WritesDirectly does not tell whether the
    // clip in force is a single rectangle.
    EXPECT_TRUE(direct);
    EXPECT_EQ(parts, std::vector<QRect>(start.begin(), start.end()));
    // The box is the bounding rectangle cut by the limit, not the bounds of the cut region: for
    // the clip of several rectangles it reaches x = 29 although nothing beyond x = 24 can be
    // painted.
    EXPECT_EQ(limitedBox, start.boundingRect() & limit);
    EXPECT_EQ(restoredBox, start.boundingRect());
    int inked = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Two sources of ink: the line drawn after RemoveLimit, anywhere in the starting clip,
            // and everything else, only inside clip and limit together. All other pixels must have
            // stayed white.
            const bool shown = (x == 15 && start.contains(QPoint(x, y))) ||
                               (start.intersected(limit).contains(QPoint(x, y)));
            const unsigned expected = shown ? testsupport::PixelRgb(full, x, y) : kWhite;
            ASSERT_EQ(testsupport::PixelRgb(limited, x, y), expected) << x << "," << y;
            inked += testsupport::PixelRgb(limited, x, y) == 0u ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0) << "some of the text shows";
}

INSTANTIATE_TEST_SUITE_P(Clips, DrawingContextLimit,
                         ::testing::Values(QRegion(0, 0, 25, 30),
                                           QRegion(0, 0, 25, 30) + QRegion(30, 0, 10, 8)));

// A clip of separate rectangles painted one rectangle at a time, each limited to its own
// rectangle and so written into the image directly, gives the pixels of painting it all at once
// through the painter; nothing lands outside the clip.
TEST(DrawingContext, PaintingTheClipRectsOneByOneGivesThePixelsOfOnePaint) {
    // The two areas share rows 9 to 20. QRegion keeps its rectangles in horizontal bands, so each
    // area is cut in two and the loop over the parts runs four times.
    const QRegion start = QRegion(2, 1, 14, 20) + QRegion(22, 9, 15, 18);
    const auto paint = [&](bool byParts) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QApplication::font());
        painter.setClipRegion(start);
        // Image (2, 1) is (6, -2) for the context, so the parts only fit if ClipRects and LimitTo
        // use the same coordinates.
        painter.translate(-4, 3); // the context's coordinates are not the image's
        board_paint::DrawingContext dc(painter);
        const auto layers = [&dc] {
            dc.SetBackgroundMode(board_paint::DrawingContext::BackgroundMode::Transparent);
            dc.FillRect(0, 0, 40, 30, 0x00C0E0FFu);
            dc.FillRect(5, 4, 30, 12, 0x000000FFu);
            dc.SelectPen(0x0000FF00u);
            // These land on image columns 3, 14, 25 and 36: two in each area, the last on the
            // right edge of the second.
            const int xs[] = {7, 18, 29, 40};
            dc.VerticalLines(xs, 0, 30);
            dc.MoveTo(0, 11);
            dc.LineTo(40, 11);
            dc.SetTextColor(0x00FF0000u);
            dc.TextOut(9, 6, "X");
            dc.TextOut(20, 14, "O");
        };
        if (byParts) {
            // Every part gets all the layers again. The limits follow each other without
            // RemoveLimit in between, so a new one must replace the last; if they were
            // intersected, the second part would already be empty.
            for (const QRect& part : dc.ClipRects()) {
                dc.LimitTo(part);
                layers();
            }
            dc.RemoveLimit();
        } else {
            layers();
        }
        return image;
    };
    const QImage parts = paint(true);
    const QImage whole = paint(false);
    int inked = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(testsupport::PixelRgb(parts, x, y), testsupport::PixelRgb(whole, x, y))
                << x << "," << y;
            if (!start.contains(QPoint(x, y))) {
                ASSERT_EQ(testsupport::PixelRgb(parts, x, y), kWhite) << x << "," << y;
            }
            inked += testsupport::PixelRgb(parts, x, y) == 0x0000FFu ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0) << "some of the texts show";
}

// The fill with vertical lines gives the pixels of the fill and then the lines, for lines
// that start above and end below the fill, run upwards, are cut by the clip or miss it; a
// second call with other colours or lines on the same context shows them, not the first's.
TEST(DrawingContext, FillWithVerticalLinesGivesThePixelsOfTheFillAndThenTheLines) {
    struct Case {
        QRect fill; // left, top, right (excluded), bottom (excluded) as x, y, width, height
        std::vector<int> xs;
        int top;
        int bottom;
    };
    const std::vector<Case> cases = {
        {QRect(0, 0, 40, 30), {3, 9, 15, 39}, 4, 26},
        {QRect(5, 8, 20, 10), {2, 6, 24, 25, 33}, 0, 30},  // lines beyond the fill
        {QRect(0, 0, 40, 30), {10, 20}, 25, 5},            // upwards: the start left out
        {QRect(-10, -5, 80, 60), {-3, 0, 37, 60}, -9, 40}, // beyond the clip
        {QRect(0, 0, 40, 30), {}, 0, 30},
        {QRect(0, 0, 40, 30), {12}, 7, 7},
    };
    // In the context's coordinates, after the translation below, this is x 1 to 33 and y 3 to 29.
    // A line at 33 thus falls on the last visible column, and one at 39 misses the clip.
    const QRegion clip(2, 1, 33, 27);
    const auto paint = [&](bool combined) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRegion(clip);
        painter.translate(1, -2);
        board_paint::DrawingContext dc(painter);
        std::vector<QImage> shots;
        // Each case three times: then another fill colour, then another pen.
        const std::pair<framework::ColorRef, framework::ColorRef> colours[] = {
            {0x00C0E0FFu, 0x0000FF00u}, {0x00FF00FFu, 0x0000FF00u}, {0x00FF00FFu, 0x00000080u}};
        // One context serves all the cases, so a call also meets whatever the previous one may
        // have left behind.
        for (const Case& c : cases) {
            for (const auto& [fill, pen] : colours) {
                dc.SelectPen(pen);
                const QRect& f = c.fill;
                if (combined) {
                    // Left plus width gives the excluded edge; QRect::right() would be one less
                    // and lose a column.
                    dc.FillWithVerticalLines(f.left(), f.top(), f.left() + f.width(),
                                             f.top() + f.height(), fill, c.xs, c.top, c.bottom);
                } else {
                    dc.FillRect(f.left(), f.top(), f.left() + f.width(), f.top() + f.height(),
                                fill);
                    dc.VerticalLines(c.xs, c.top, c.bottom);
                }
                // Makes the current position visible: if the two ways left it in different places,
                // this line would differ between their images.
                dc.LineTo(0, 0); // from where the lines left the current position
                // A separate copy is needed because the following rounds go on painting over the
                // same image.
                shots.push_back(image.copy());
            }
        }
        return shots;
    };
    const std::vector<QImage> combined = paint(true);
    const std::vector<QImage> separate = paint(false);
    // There are three shots per case, so index 7 is case 2 with the second pair of colours.
    for (std::size_t i = 0; i < combined.size(); ++i) {
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                ASSERT_EQ(testsupport::PixelRgb(combined[i], x, y),
                          testsupport::PixelRgb(separate[i], x, y))
                    << "case " << i / 3 << ", colours " << i % 3 << " at " << x << "," << y;
            }
        }
    }
}

TEST(DrawingContext, TextBoundsHoldEveryPixelTheTextPaints) {
    for (const QString text : {"X", "O", "Wg"}) {
        QRect bounds;
        const QImage image = Paint([&](board_paint::DrawingContext& dc) {
            // The opaque text cell is white, so on green Inked returns the cell along with the
            // letters, and the bounds must hold both.
            dc.FillRect(0, 0, 40, 30, kGreen);
            dc.SetTextColor(0x000000FFu);
            // The bounds are relative to the point given to TextOut, so they are moved by the same
            // (12, 8).
            bounds = dc.TextBounds(text).translated(12, 8);
            dc.TextOut(12, 8, text);
        });
        const auto inked = Inked(image, 0x00FF00u);
        ASSERT_FALSE(inked.empty()) << text.toStdString();
        for (const auto& [x, y] : inked) {
            EXPECT_TRUE(bounds.contains(x, y)) << text.toStdString() << " " << x << "," << y;
        }
    }
}
