// The colour sample field and the colour chooser behind the "Change" buttons.
#include "dialogs/ColorSample.h"

#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QAccessible>
#include <QColorDialog>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

using framework::ColorRef;

// Renders the whole dialog rather than the field alone, so that the pixels just outside the field
// can be checked too.
TEST(ColorSample, PaintsTheWholeFieldInTheColourAndNothingAround) {
    QDialog dialog;
    dialog.resize(300, 100);
    auto* background = new ColorSample(&dialog);
    auto* lines = new ColorSample(&dialog);
    // The fields cover rows 20 to 42 and 50 to 71, so the pixel row below the first belongs to the
    // dialog, not to the second field.
    background->setGeometry(121, 20, 75, 23);
    lines->setGeometry(121, 50, 75, 22);
    // A disabled field must still show its exact colour, not a greyed one.
    background->setEnabled(false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    background->SetColor(0x000000FFu); // red
    // Red is the lowest byte of a colour value: 0x00804020 has red 0x20, green 0x40 and blue 0x80,
    // so it reads back as 0x204080.
    lines->SetColor(0x00804020u);
    const QRect field = background->geometry();
    const QImage image = testsupport::RenderWidget(dialog);
    const QPoint inside[] = {field.topLeft(), field.topRight(), field.bottomLeft(),
                             field.bottomRight(), field.center()};
    for (const QPoint& point : inside) {
        EXPECT_EQ(testsupport::PixelRgb(image, point.x(), point.y()), 0xFF0000u);
    }
    // QRect's right() and bottom() are the last pixels inside, here 195 and 42, so one more is the
    // first pixel outside.
    EXPECT_NE(testsupport::PixelRgb(image, field.left() - 1, field.center().y()), 0xFF0000u);
    EXPECT_NE(testsupport::PixelRgb(image, field.right() + 1, field.center().y()), 0xFF0000u);
    EXPECT_NE(testsupport::PixelRgb(image, field.center().x(), field.bottom() + 1), 0xFF0000u);
    const QRect other = lines->geometry();
    EXPECT_EQ(testsupport::PixelRgb(image, other.center().x(), other.center().y()), 0x204080u);

    // A new colour replaces the old one; the field keeps it while it is resized, and tells
    // assistive technology what it shows.
    background->SetColor(0x0000FF00u);
    background->resize(field.width() + 10, field.height());
    const QImage repainted = testsupport::RenderWidget(dialog);
    // The rectangle copied before the resize still ends at 195; column 204 lies in the ten columns
    // gained.
    EXPECT_EQ(testsupport::PixelRgb(repainted, field.right() + 9, field.center().y()), 0x00FF00u);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(background)->text(QAccessible::Description),
              "red 0, green 255, blue 0");
}

TEST(ColorSample, ChooserStartsOnTheColourWithoutParentAndKeepsOnlyAConfirmedChoice) {
    ColorSample sample;
    sample.SetColor(0x00336699u);
    QColor initial;
    testsupport::ModalAnswerer answerer;
    // Queued before ChooseColor, which does not return until the chooser is closed.
    answerer.ExpectAction([&initial](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->parentWidget(), nullptr);
        initial = chooser->currentColor();
        chooser->setCurrentColor(QColor(0, 128, 255));
        static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_TRUE(sample.ChooseColor());
    EXPECT_EQ(initial, QColor(0x99, 0x66, 0x33));
    // Red 0, green 128 and blue 255 are stored as 0x00FF8000.
    EXPECT_EQ(sample.Color(), 0x00FF8000u);

    answerer.Expect("Cancel");
    EXPECT_FALSE(sample.ChooseColor());
    ASSERT_TRUE(answerer.Done());
    // Cancelling keeps the colour confirmed before, not the one first set.
    EXPECT_EQ(sample.Color(), 0x00FF8000u);
}
