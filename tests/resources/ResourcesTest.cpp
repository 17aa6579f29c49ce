// The resource tables: strings, icons, toolbar images and the document strings.
#include "document_windows/DocTemplate.h"
#include "resources/Images.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace resources;

// Looks up strings, icons and toolbar strips by their integer ids and compares them with what the
// program's windows expect. Strings come either through the framework's ResourceSource interface
// or from LoadString, whose result DocumentStrings::Parse splits into named fields. Pictures are
// loaded as Qt images and judged by size and pixels. The tests share no state and need no order.
TEST(StringTable, HoldsTheFrameStrings) {
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {IDS_IDLE_MESSAGE, "For Help, press F1"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {IDR_MAINFRAME, "Quorvel"},
        {IDS_APP_TITLE, "Quorvel"},
    };
    const framework::ResourceSource& program = ProgramResources();
    for (const Case& test : cases) {
        EXPECT_EQ(program.String(test.id), test.text) << test.id;
    }
}

TEST(StringTable, DocumentStringNamesTheFileType) {
    const auto strings = framework::DocumentStrings::Parse(LoadString(IDR_QUORVTYPE));
    EXPECT_EQ(strings.windowTitle, "");
    EXPECT_EQ(strings.untitledBase, "Quorve");
    EXPECT_EQ(strings.newFileName, "Quorvel");
    EXPECT_EQ(strings.filterName, "Quorvel Files (*.qvg)");
    EXPECT_EQ(strings.extension, ".qvg");
    EXPECT_EQ(strings.fileTypeId, "Quorvel.Document");
    EXPECT_EQ(strings.fileTypeName, "Quorvel Document");
    // A text that stops before the extension field must give an empty extension instead of
    // failing.
    EXPECT_EQ(framework::DocumentStrings::Parse("\nOnly").extension, "");
}

TEST(Images, IconsComeInThreeSizesAndTheToolbarStripHoldsSixButtons) {
    for (const int id : {IDR_MAINFRAME, IDR_QUORVTYPE}) {
        const QIcon icon = LoadIcon(id);
        ASSERT_FALSE(icon.isNull()) << id;
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        // The path opened directly as a QImage yields one picture, and it has to be the 32 x 32
        // one.
        EXPECT_EQ(QImage(IconPath(id)).size(), QSize(32, 32));
    }
    EXPECT_NE(LoadIcon(IDR_MAINFRAME).pixmap(32).toImage(),
              LoadIcon(IDR_QUORVTYPE).pixmap(32).toImage());
    EXPECT_TRUE(LoadIcon(4242).isNull());
    const QImage strip(ToolBarImagePath(IDR_MAINFRAME));
    EXPECT_EQ(strip.size(), QSize(6 * 16, 15));
    // Each button holds a drawing, not one colour all over, and no two are alike.
    for (int first = 0; first < 6; ++first) {
        // Button n covers the columns from n * 16 to n * 16 + 15, so button 2 is cut from columns
        // 32 to 47.
        const QImage button = strip.copy(first * 16, 0, 16, 15);
        QImage plain(button.size(), button.format());
        plain.fill(button.pixelColor(0, 0));
        EXPECT_NE(button, plain) << first;
        // Starting at first + 1 compares each pair once and never a button with itself.
        for (int second = first + 1; second < 6; ++second) {
            EXPECT_NE(button, strip.copy(second * 16, 0, 16, 15)) << first << " " << second;
        }
    }
}
