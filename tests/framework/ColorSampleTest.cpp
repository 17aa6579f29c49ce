// The colour sample field and the colour chooser behind the "Change" buttons.
#include "shell/framework/ColorSample.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "shell/framework/ColorRef.h"
#include "shell/framework/TemplateDialog.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QColorDialog>
#include <QTest>
#include <gtest/gtest.h>

using framework::ColorRef;
using framework::ColorSample;
using namespace resources;

TEST(ColorRef, RedIsTheLowestByte) {
    EXPECT_EQ(framework::ToQColor(0x00FF0000u), QColor(0, 0, 255));
    // The lowest byte 0x56 is red, 0x34 green and 0x12 blue, the reverse of the order in which
    // QColor's own RGB value holds them.
    EXPECT_EQ(framework::ToQColor(0x00123456u), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(framework::ToColorRef(QColor(0x56, 0x34, 0x12)), 0x00123456u);
    EXPECT_EQ(framework::ToColorRef(Qt::white), 16777215u);
    EXPECT_EQ(framework::ToQColor(0xFF0000FFu), QColor(255, 0, 0)); // the top byte is ignored
    // Red and blue change places and the top byte becomes FF whatever it was, so 0xAB123456 turns
    // into 0xFF563412.
    EXPECT_EQ(framework::ToOpaquePixel(0xAB123456u), 0xFF563412u);
    EXPECT_EQ(framework::ToOpaquePixel(0x00123456u), framework::ToQColor(0x00123456u).rgb());
}

TEST(ColorSample, PaintsTheWholeFieldInTheColourAndNothingAround) {
    framework::TemplateDialog dialog(LoadDialog(IDD_TABLE));
    ColorSample background;
    ColorSample lines;
    background.Attach(dialog.GetDlgItem(IDC_BACKGROUND_SAMPLE));
    lines.Attach(dialog.GetDlgItem(IDC_LINE_COLOR_SAMPLE));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* backgroundField = dialog.GetDlgItem(IDC_BACKGROUND_SAMPLE);
    const QRect field = backgroundField->geometry();
    // The colour before painting is kept to show at the end that the red came from Paint and was
    // not there already.
    const unsigned before = testsupport::PixelRgb(testsupport::RenderWidget(dialog),
                                                  field.center().x(), field.center().y());

    background.Paint(0x000000FFu); // red
    // Red is 0x20, green 0x40 and blue 0x80, so the rendered pixel read below is 0x204080.
    lines.Paint(0x00804020u);
    const QImage image = testsupport::RenderWidget(dialog);
    // QRect's right and bottom edges are the last pixels inside it, so all five points belong to
    // the field, and one pixel further out is already its surroundings.
    const QPoint inside[] = {field.topLeft(), field.topRight(), field.bottomLeft(),
                             field.bottomRight(), field.center()};
    for (const QPoint& point : inside) {
        EXPECT_EQ(testsupport::PixelRgb(image, point.x(), point.y()), 0xFF0000u);
    }
    EXPECT_NE(testsupport::PixelRgb(image, field.left() - 1, field.center().y()), 0xFF0000u);
    EXPECT_NE(testsupport::PixelRgb(image, field.right() + 1, field.center().y()), 0xFF0000u);
    EXPECT_NE(testsupport::PixelRgb(image, field.center().x(), field.bottom() + 1), 0xFF0000u);
    const QRect other = dialog.GetDlgItem(IDC_LINE_COLOR_SAMPLE)->geometry();
    EXPECT_EQ(testsupport::PixelRgb(image, other.center().x(), other.center().y()), 0x204080u);
    EXPECT_NE(before, 0xFF0000u);

    // Painting again replaces the colour; the field keeps it while it is resized.
    background.Paint(0x0000FF00u);
    // The field grows by 10 pixels to the right. The point checked, right() + 9, lies in the new
    // strip, so the colour must fill the new size and not just the old area.
    backgroundField->resize(field.width() + 10, field.height());
    const QImage repainted = testsupport::RenderWidget(dialog);
    EXPECT_EQ(testsupport::PixelRgb(repainted, field.right() + 9, field.center().y()), 0x00FF00u);
}

TEST(ColorSample, ChooserStartsOnTheColourWithoutParentAndReturnsTheChoice) {
    ColorRef color = 0x00336699u;
    QColor initial;
    testsupport::ModalAnswerer answerer;
    // ChooseColor does not return until its dialog is closed, so the answer has to be registered
    // before the call.
    answerer.ExpectAction([&initial](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->parentWidget(), nullptr);
        initial = chooser->currentColor();
        // Blue 255, green 128 and red 0 come back as 0x00FF8000.
        chooser->setCurrentColor(QColor(0, 128, 255));
        static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_TRUE(ColorSample::ChooseColor(color));
    EXPECT_EQ(initial, QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(color, 0x00FF8000u);

    // A cancelled chooser returns false and leaves the variable with the colour of the first
    // choice.
    answerer.Expect("Cancel");
    EXPECT_FALSE(ColorSample::ChooseColor(color));
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(color, 0x00FF8000u);
}
