/*
 * Checks the test tools themselves, so that a failure in the other tests can be put down to the
 * program. One part shows that the answerer presses the expected button, records the texts and
 * rejects a modal nobody expected. The other renders a widget of known content and compares single
 * pixels, then makes sure that text really is drawn.
 */
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(TestHarness, AnswersMessageBoxAndRecordsItsTexts) {
    testsupport::ModalAnswerer answerer;
    // Queued first, because question() does not return until the box is closed.
    answerer.Expect("No");
    const auto result = QMessageBox::question(nullptr, "Caption", "Sure?");
    ASSERT_TRUE(answerer.Done());
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].caption, "Caption");
    EXPECT_EQ(answerer.seen()[0].text, "Sure?");
    EXPECT_TRUE(answerer.seen()[0].pressed);
    EXPECT_EQ(result, QMessageBox::No);
}

TEST(TestHarness, RejectsAnUnexpectedModalInsteadOfHanging) {
    testsupport::ModalAnswerer answerer;
    QMessageBox box(QMessageBox::Information, "Note", "Unexpected", QMessageBox::Ok);
    box.exec();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_FALSE(answerer.seen()[0].pressed);
    EXPECT_EQ(answerer.seen()[0].text, "Unexpected");
}

// A widget with known content: the renderer must give its exact pixels, text included.
class Swatch : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Covers x 2 to 5 and y 3 to 7. The test therefore probes (2,3) and (5,7) as the blue
        // corners, and (6,7) and (5,8) as the first white pixels beyond them.
        painter.fillRect(QRect(2, 3, 4, 5), QColor(0, 0, 255));
        painter.setPen(Qt::black);
        painter.drawText(QRect(20, 0, 40, 20), Qt::AlignLeft | Qt::AlignTop, "X");
    }
};

TEST(TestHarness, RendersWidgetPixelsExactlyAndDrawsText) {
    Swatch swatch;
    swatch.resize(60, 20);
    const QImage image = testsupport::RenderWidget(swatch);
    ASSERT_EQ(image.size(), QSize(60, 20));
    EXPECT_EQ(testsupport::PixelRgb(image, 2, 3), 0x0000FFu);
    EXPECT_EQ(testsupport::PixelRgb(image, 5, 7), 0x0000FFu);
    EXPECT_EQ(testsupport::PixelRgb(image, 6, 7), 0xFFFFFFu);
    EXPECT_EQ(testsupport::PixelRgb(image, 5, 8), 0xFFFFFFu);
    // The glyph leaves ink inside its box: a missing font would leave it blank or hollow.
    int inked = 0;
    // Counts the pixels that are not pure white, so the gray edges of a smoothed glyph count as
    // ink too.
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x) {
            inked += testsupport::PixelRgb(image, x, y) != 0xFFFFFFu ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 10);
    EXPECT_TRUE(QFontMetrics(QApplication::font()).inFont(QChar('X')));
}
