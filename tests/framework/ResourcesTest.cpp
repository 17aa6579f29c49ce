// The resource tables: strings, icons, toolbar images and the document strings.
#include "resources/Images.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "shell/framework/DocTemplate.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace resources;

// Looks up each id twice, once for its prompt and once for its tip. The texts are compared letter
// for letter, so a change of wording in the string table has to be made here as well. An empty
// text in a row is an expectation too: ID_VIEW_STATISTICS must give neither prompt nor tip, and
// ID_PLAY_ABORT a prompt alone.
TEST(StringTable, HoldsThePromptsAndTipsOfTheCommands) {
    struct Case {
        int id;
        const char* prompt;
        const char* tip;
    };
    const Case cases[] = {
        {ID_SETTINGS_PLAYERS, "Settings for the two players", ""},
        {ID_SETTINGS_TABLE, "Set the look of the table", ""},
        {ID_PLAY_SINGLE, "Game betwenn a human player and the computer", ""},
        {ID_PLAY_DOUBLE, "Game between two human players", ""},
        {ID_PLAY_MULTIPLAYER, "Game between two human players throw network", ""},
        {ID_PLAY_ABORT, "Abort the current game", ""},
        {ID_FILE_NEW, "Create a new document", "New"},
        {ID_FILE_OPEN, "Open an existing document", "Open"},
        {ID_FILE_CLOSE, "Close the active document", "Close"},
        {ID_FILE_SAVE, "Save the active document", "Save"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name", "Save As"},
        {ID_FILE_MRU_FILE1, "Open this document", ""},
        {ID_FILE_MRU_LAST, "Open this document", ""},
        {ID_WINDOW_NEW, "Open another window for the active document", "New Window"},
        {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window", "Arrange Icons"},
        {ID_WINDOW_CASCADE, "Arrange windows so they overlap", "Cascade Windows"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles", "Tile Windows"},
        {ID_APP_ABOUT, "Display program information, version number and copyright", "About"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents", "Exit"},
        {ID_HELP_FINDER, "List Help topics", "Help Topics"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows", "Help"},
        {ID_HELP, "Display help for current task or command", "Help"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar", "Toggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar", "Toggle StatusBar"},
        {IDS_IDLE_MESSAGE, "For Help, press F1", ""},
        {ID_INDICATOR_CAPS, "CAP", ""},
        {ID_INDICATOR_NUM, "NUM", ""},
        {ID_INDICATOR_SCRL, "SCRL", ""},
        {IDR_MAINFRAME, "Quorvel", ""},
        {IDS_APP_TITLE, "Quorvel", ""},
        {ID_VIEW_STATISTICS, "", ""},
        {ID_SETTINGS_BEHAVIOUR, "", ""},
        {ID_VIEW_LAST_MOVE, "Show or hide the mark on the last symbol placed", "Last Move"},
        {ID_VIEW_LARGE_SYMBOLS, "Draw the symbols large, in the middle of their cells",
         "Large Symbols"},
        {ID_PLAY_TAKE_BACK, "Take back the last move of the game", "Take Back"},
        {ID_PLAY_HINT, "Show the cell the computer would play for the side to move", "Hint"},
    };
    // Asked through the base class, the same interface by which the framework is handed its
    // resources.
    const framework::ResourceSource& program = ProgramResources();
    for (const Case& test : cases) {
        // The id goes into the failure message because some rows expect the same text, such as the
        // first and last entries of the recent files, and the text alone would not tell them
        // apart.
        EXPECT_EQ(program.CommandPrompt(test.id), test.prompt) << test.id;
        EXPECT_EQ(program.CommandTip(test.id), test.tip) << test.id;
    }
}

// Parse hands out the fields of one string by their position, so a field added or dropped in the
// table would shift those after it and show up here.
TEST(StringTable, DocumentStringNamesTheFileType) {
    const auto strings = framework::DocumentStrings::Parse(LoadString(IDR_QUORVTYPE));
    EXPECT_EQ(strings.windowTitle, "");
    // The base for untitled documents and the name for new files are separate fields. They differ
    // by one letter, Quorve and Quorvel, which is enough to show a swap.
    EXPECT_EQ(strings.untitledBase, "Quorve");
    EXPECT_EQ(strings.newFileName, "Quorvel");
    EXPECT_EQ(strings.filterName, "Quorvel Files (*.qvg)");
    EXPECT_EQ(strings.extension, ".qvg");
    EXPECT_EQ(strings.fileTypeId, "Quorvel.Document");
    EXPECT_EQ(strings.fileTypeName, "Quorvel Document");
    // Only two fields: an empty first one and Only as the second. The string ends before the
    // extension, which must then be empty.
    EXPECT_EQ(framework::DocumentStrings::Parse("\nOnly").extension, "");
}

TEST(Images, IconsComeInThreeSizesAndTheToolbarStripHoldsSixButtons) {
    for (const int id : {IDR_MAINFRAME, IDR_QUORVTYPE}) {
        const QIcon icon = LoadIcon(id);
        ASSERT_FALSE(icon.isNull()) << id;
        // Compared as a list, so the order from small to large counts as well as the sizes.
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        // Opened as a plain image instead of an icon, the same resource must give its 32 by 32
        // picture.
        EXPECT_EQ(QImage(IconPath(id)).size(), QSize(32, 32));
    }
    // Two ids leading to the same drawing would pass the checks in the loop, so the pictures
    // themselves are compared.
    EXPECT_NE(LoadIcon(IDR_MAINFRAME).pixmap(32).toImage(),
              LoadIcon(IDR_QUORVTYPE).pixmap(32).toImage());
    EXPECT_TRUE(LoadIcon(4242).isNull());
    const QImage strip(ToolBarImagePath(IDR_MAINFRAME));
    // Six buttons of 16 by 15 pixels side by side, which makes 96 by 15.
    EXPECT_EQ(strip.size(), QSize(6 * 16, 15));
    // Each button holds a drawing, not one colour all over, and no two are alike.
    for (int first = 0; first < 6; ++first) {
        // Cuts out one button; the one with index 2 covers columns 32 to 47 of the strip.
        const QImage button = strip.copy(first * 16, 0, 16, 15);
        // Takes the button's format as well as its size, since images of different formats compare
        // as unequal and a blank button would then pass.
        QImage plain(button.size(), button.format());
        plain.fill(button.pixelColor(0, 0));
        EXPECT_NE(button, plain) << first;
        // Starts after first, so that each pair is compared once: 5 + 4 + 3 + 2 + 1, or 15 pairs.
        for (int second = first + 1; second < 6; ++second) {
            EXPECT_NE(button, strip.copy(second * 16, 0, 16, 15)) << first << " " << second;
        }
    }
}
