/*
 * Starts the real program on a temporary data folder and checks its main window: menus,
 * accelerator keys, toolbar, status bar, recent files, dropped files, command line, exit and help.
 * A test writes the data files it wants, calls Start, then acts through the window's own actions,
 * widgets or events and reads the outcome from the window, the documents or the files on disk.
 * Modal dialogs block the call that opens them, so a ModalAnswerer has to exist, with its answers
 * queued, before that call. What's This mode belongs to the whole application, so tests that enter
 * it also leave it.
 */
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/ChildFrame.h"
#include "document_windows/Document.h"
#include "document_windows/MessageBox.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "shell/Actions.h"
#include "shell/HelpBrowser.h"
#include "shell/LockKeyIndicators.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWhatsThis>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

// Actions without a menu are skipped, and the texts keep their mnemonic signs, so the expected
// titles are written with them.
QStringList PopupTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr) {
            titles << action->text();
        }
    }
    return titles;
}

// The items of a pop-up as "text" or "-" for a separator; grayed items end with " (gray)".
QStringList Items(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions()) {
        items << (action->isSeparator() ? QString("-")
                                        : action->text() + (action->isEnabled() ? "" : " (gray)"));
    }
    return items;
}

// This is the temporary message, the one that prompts replace, and not the text of the panes
// beside it.
QString StatusText(CMainFrame* frame) {
    return frame->statusBar()->currentMessage();
}

} // namespace

class MainWindow : public AppFixture {};

// No data files are written here, unlike in the other tests, so both reads fail and each one
// brings up its message during the start.
TEST_F(MainWindow, StartUpShowsTheHistoryMessageThenTheConfigurationsBeforeTheWindow) {
    ModalAnswerer answerer;
    std::vector<bool> windowShown;
    // Runs while a message box is open and notes whether a main window is visible at that moment.
    // It searches the top-level widgets because the start is still under way, then accepts the box
    // so that the start can go on.
    const auto okAndNote = [&](QWidget* modal) {
        bool shown = false;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            shown = shown || (qobject_cast<CMainFrame*>(widget) != nullptr && widget->isVisible());
        }
        windowShown.push_back(shown);
        qobject_cast<QDialog*>(modal)->accept();
    };
    answerer.ExpectAction(okAndNote).ExpectAction(okAndNote);
    // The program captions its message boxes itself, whatever caption was set before.
    framework::SetAppTitle("Not the program");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(answerer.Done());
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, "History file cannot be opened for reading");
    EXPECT_EQ(answerer.seen()[1].text, "Configuration file cannot be opened for reading");
    for (const auto& seen : answerer.seen()) {
        EXPECT_EQ(seen.caption, "Quorvel");
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
    }
    // One entry for each message: neither time was the main window on the screen.
    EXPECT_EQ(windowShown, (std::vector<bool>{false, false}));

    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_TRUE(Frame()->windowState() & Qt::WindowMaximized);
    const auto windows = Frame()->MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isMaximized());
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - Quorve1");
    EXPECT_TRUE(Frame()->ShowsDocumentMenu());
}

// The pop-ups are reached by their position in the bar, so 3 is Settings and 5 is Help while a
// document is open. Gray items reflect a fresh document without a game: Abort, Take Back and Redo
// have nothing to act on, while Paste Moves is enabled.
TEST_F(MainWindow, ShowsMenu129WithADocumentAnd128WithoutOne) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    QMenuBar* bar = Frame()->menuBar();
    EXPECT_EQ(PopupTitles(bar),
              (QStringList{"&File", "&View", "Play", "&Settings", "&Window", "&Help"}));
    EXPECT_EQ(Items(Frame()->GetSubMenu(0)),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S",
                           "Save &As...", "-", "Recent File (gray)", "-", "E&xit"}));
    EXPECT_EQ(Items(Frame()->GetSubMenu(1)),
              (QStringList{"&Toolbar", "&Status Bar", "-", "&Statistics\tCtrl + H", "-",
                           "&Last Move", "La&rge Symbols", "-", "&Forbidden Cells", "Move &Numbers",
                           "&Coordinates", "-", "Fit to &Window", "Zoom &In	Ctrl++",
                           "Zoom &Out	Ctrl+-", "Nor&mal Size	Ctrl+0 (gray)", "-", "Analysis"}));
    EXPECT_EQ(Items(Frame()->GetSubMenu(2)), (QStringList{"&Single	F2",
                                                          "&Double	F3",
                                                          "&Multiplayer	F4",
                                                          "-",
                                                          "Abort	F5 (gray)",
                                                          "-",
                                                          "&Take Back	Ctrl+Z (gray)",
                                                          "&Hint	F6 (gray)",
                                                          "-",
                                                          "&Redo	Ctrl+Y (gray)",
                                                          "-",
                                                          "&Copy Moves (gray)",
                                                          "&Paste Moves",
                                                          "-",
                                                          "Re&view Last Game (gray)",
                                                          "Step &Back	Alt+Left (gray)",
                                                          "Step &Forward	Alt+Right (gray)",
                                                          "First M&ove	Alt+Home (gray)",
                                                          "Final Pos&ition	Alt+End (gray)",
                                                          "-",
                                                          "Computer vs Computer"}));
    EXPECT_EQ(Items(Frame()->GetSubMenu(3)),
              (QStringList{"&Players\tCtrl+P", "&Table\tCtrl+T", "CPU &behavior\tCtrl+B", "-",
                           "&Rules\tCtrl+R"}));
    EXPECT_EQ(Items(Frame()->GetSubMenu(5)),
              (QStringList{"&Help Topics", "-", "&About Quorvel..."}));

    // Closing the last document swaps the menu bar's contents, so positions 0 and 1 now lead to
    // the shorter File and View menus. Items that need a document are absent there, not grayed.
    Frame()->GetActions().fileClose->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 0);
    EXPECT_FALSE(Frame()->ShowsDocumentMenu());
    EXPECT_EQ(PopupTitles(bar), (QStringList{"&File", "&View", "&Help"}));
    EXPECT_EQ(Items(Frame()->GetSubMenu(0)), (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "-",
                                                          "Recent File (gray)", "-", "E&xit"}));
    EXPECT_EQ(Items(Frame()->GetSubMenu(1)), (QStringList{"&Toolbar", "&Status Bar"}));
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel");
}

// What can be observed from outside after a key. Nothing means no new document, dialog or help; it
// does not mean that the key had no effect, since F2 and F3 start a game.
enum class Effect { Nothing, NewDocument, FileDialog, Dialog, Help, ContextHelp, Note };

// One row of the key table. The test presses just the first combination of the sequence, so a
// shortcut of several strokes would not be tested in full.
struct KeyCase {
    const char* name;
    QKeySequence key;
    Effect effect;
};

class MainWindowKeys : public AppFixture, public ::testing::WithParamInterface<KeyCase> {};

// Every key of the accelerator table, pressed on the real window with a document open.
// Single and Double start a game without a word and Abort asks only during one; the
// settings and statistics keys open their dialogs, which the answerer closes; the
// editing keys change nothing.
TEST_P(MainWindowKeys, DoesWhatTheCommandTableSays) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    ModalAnswerer answerer;
    testsupport::PressInDocument(Frame(), GetParam().key[0]);
    QCoreApplication::processEvents();
    // The result is not asserted, because many keys open no dialog at all. What did appear within
    // the wait is judged below from the list of dialogs seen.
    answerer.WaitDone(200);

    // The emptiness test must come first: for a key that opens no dialog there is no element 0 to
    // read.
    const bool fileDialog =
        !answerer.seen().empty() && answerer.seen()[0].className == "QFileDialog";
    const bool help = Frame()->Help() != nullptr && Frame()->Help()->isVisible();
    EXPECT_EQ(testsupport::DocumentCount(Frame()),
              GetParam().effect == Effect::NewDocument ? 2 : 1);
    EXPECT_EQ(fileDialog, GetParam().effect == Effect::FileDialog);
    const bool note = !answerer.seen().empty() && answerer.seen()[0].caption == "Quorvel Note";
    EXPECT_EQ(note, GetParam().effect == Effect::Note);
    // A file dialog, another dialog and a note each count as one modal window, and any other
    // effect as none. For F4 the list holds one entry captioned "Quorvel Note", so note is true,
    // fileDialog is false and the size is 1.
    const bool oneModal = GetParam().effect == Effect::FileDialog ||
                          GetParam().effect == Effect::Dialog || GetParam().effect == Effect::Note;
    EXPECT_EQ(answerer.seen().size(), oneModal ? 1u : 0u);
    EXPECT_EQ(help, GetParam().effect == Effect::Help);
    if (help) {
        EXPECT_EQ(Frame()->Help()->CurrentPage(), "playing.html");
    }
    // Leaving the mode is harmless when it was not entered. Without it, the Shift+F1 case would
    // hand the mode on to the next test in the same process.
    EXPECT_EQ(QWhatsThis::inWhatsThisMode(), GetParam().effect == Effect::ContextHelp);
    QWhatsThis::leaveWhatsThisMode();
}

// Each case runs on a fresh document with no file and no game, which decides several effects:
// Ctrl+S asks for a file name, and F5 has nothing to abort. The last argument takes the test's
// name from the row, and such names may hold only letters and digits, hence CtrlN without a plus
// sign.
INSTANTIATE_TEST_SUITE_P(
    Accelerators, MainWindowKeys,
    ::testing::Values(KeyCase{"CtrlN", QKeySequence("Ctrl+N"), Effect::NewDocument},
                      KeyCase{"CtrlO", QKeySequence("Ctrl+O"), Effect::FileDialog},
                      KeyCase{"CtrlS", QKeySequence("Ctrl+S"), Effect::FileDialog},
                      KeyCase{"F1", QKeySequence("F1"), Effect::Help},
                      KeyCase{"ShiftF1", QKeySequence("Shift+F1"), Effect::ContextHelp},
                      KeyCase{"CtrlH", QKeySequence("Ctrl+H"), Effect::Dialog},
                      KeyCase{"F2", QKeySequence("F2"), Effect::Nothing},
                      KeyCase{"F3", QKeySequence("F3"), Effect::Nothing},
                      KeyCase{"F4", QKeySequence("F4"), Effect::Note},
                      KeyCase{"F5", QKeySequence("F5"), Effect::Nothing},
                      KeyCase{"CtrlP", QKeySequence("Ctrl+P"), Effect::Dialog},
                      KeyCase{"CtrlT", QKeySequence("Ctrl+T"), Effect::Dialog},
                      KeyCase{"CtrlB", QKeySequence("Ctrl+B"), Effect::Dialog},
                      KeyCase{"CtrlC", QKeySequence("Ctrl+C"), Effect::Nothing},
                      KeyCase{"CtrlInsert", QKeySequence("Ctrl+Ins"), Effect::Nothing},
                      KeyCase{"CtrlX", QKeySequence("Ctrl+X"), Effect::Nothing},
                      KeyCase{"ShiftDelete", QKeySequence("Shift+Del"), Effect::Nothing},
                      KeyCase{"CtrlV", QKeySequence("Ctrl+V"), Effect::Nothing},
                      KeyCase{"ShiftInsert", QKeySequence("Shift+Ins"), Effect::Nothing},
                      KeyCase{"CtrlZ", QKeySequence("Ctrl+Z"), Effect::Nothing},
                      KeyCase{"AltBackspace", QKeySequence("Alt+Backspace"), Effect::Nothing},
                      KeyCase{"F6", QKeySequence("F6"), Effect::Nothing},
                      KeyCase{"ShiftF6", QKeySequence("Shift+F6"), Effect::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, ToolbarHasItsPlacesWithTooltipsAndPromptsAndDocksAnywhere) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    QToolBar* bar = Frame()->ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Frame()->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
    QStringList places;
    for (QAction* action : bar->actions()) {
        places << (action->isSeparator() ? QString("-") : action->toolTip());
    }
    // The separators count as places too. The positions used below follow from this list: 0 is
    // New, 1 is Open, 2 is Save and 5 is Help. A button added in front of one of them shifts these
    // numbers.
    EXPECT_EQ(places, (QStringList{"New", "Open", "Save", "-", "About", "Help", "-", "Take Back"}));

    EXPECT_EQ(StatusText(Frame()), "For Help, press F1");
    QWidget* newButton = bar->widgetForAction(bar->actions()[0]);
    // The hover and enter events are sent to the button directly as well, so the prompt does not
    // depend on the platform delivering the pointer's move in time. The leave event must bring the
    // idle text back.
    QTest::mouseMove(newButton);
    QHoverEvent hover(QEvent::HoverEnter, QPointF(4, 4), QPointF(4, 4), QPointF(-1, -1));
    QApplication::sendEvent(newButton, &hover);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(newButton, &enter);
    EXPECT_EQ(StatusText(Frame()), "Create a new document");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(newButton, &leave);
    EXPECT_EQ(StatusText(Frame()), "For Help, press F1");

    QTest::mouseClick(newButton, Qt::LeftButton);
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 2);
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - Quorve2");

    ModalAnswerer answerer;
    // Both answers are queued before the first click, and each click returns when its dialog has
    // been cancelled. Save opens a file dialog here because Quorve2 was just created and has no
    // file yet.
    answerer.Expect("Cancel").Expect("Cancel");
    QTest::mouseClick(bar->widgetForAction(bar->actions()[1]), Qt::LeftButton);
    QTest::mouseClick(bar->widgetForAction(bar->actions()[2]), Qt::LeftButton);
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(answerer.seen()[0].className, "QFileDialog");
    EXPECT_EQ(answerer.seen()[1].className, "QFileDialog");

    QTest::mouseClick(bar->widgetForAction(bar->actions()[5]), Qt::LeftButton);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
}

TEST_F(MainWindow, MenuItemPromptShowsInTheStatusBarWhileHighlighted) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    QMenu* play = Frame()->GetSubMenu(2);
    QMenuBar* bar = Frame()->menuBar();
    // The menu is opened by a click on its title, so it is a real pop-up when the item is
    // highlighted.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(play->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(play));
    QAction* single = Frame()->GetActions().playSingle;
    QTest::mouseMove(play, play->actionGeometry(single).center());
    // Makes the item the active one even if the simulated mouse move did not highlight it; the
    // highlight is what brings up the prompt.
    play->setActiveAction(single);
    EXPECT_EQ(StatusText(Frame()), "Game betwenn a human player and the computer");
    // Closes the pop-up, which would otherwise still be open and hold the input when the window is
    // torn down.
    QTest::keyClick(play, Qt::Key_Escape);
}

TEST_F(MainWindow, AboutBoxShowsTheVersionAndTheIconAndClosesWithOk) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    ModalAnswerer answerer;
    QStringList labels;
    bool icon = false;
    // The labels and the icon are gathered while the box is open, since its widgets cannot be
    // counted on once it has closed. The OK button is really clicked, so the test also covers its
    // connection; if no such button were found, the box would not be closed here.
    answerer.ExpectAction([&](QWidget* modal) {
        for (auto* label : modal->findChildren<QLabel*>()) {
            labels << label->text();
            icon = icon || !label->pixmap().isNull();
        }
        for (auto* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == "OK") {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    Frame()->GetActions().appAbout->trigger();
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(answerer.seen()[0].caption, "About Quorvel");
    EXPECT_TRUE(labels.contains("Quorvel Version 4.0"));
    EXPECT_TRUE(icon);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindow, RecentFileListKeepsTheFiveNewestFilesOpened) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    QStringList files;
    // Seven files go through a list of five: game7, the newest, ends up first, game3 is fifth, and
    // game1 and game2 have dropped out.
    for (int i = 1; i <= 7; ++i) {
        files << WriteSavedGame(QString("game%1.qvg").arg(i));
        ASSERT_NE(Frame()->Documents().OpenDocumentFile(files.back()), nullptr);
    }
    QStringList recent;
    for (QAction* action : Frame()->GetSubMenu(0)->actions()) {
        // Entries of the list are known by their number, as in "&1 name". Hidden actions are left
        // out, because an action can stay in the menu without being shown.
        if (action->isVisible() && action->text().contains(QRegularExpression("^&[1-9] "))) {
            recent << action->text();
        }
    }
    ASSERT_EQ(recent.size(), 5);
    EXPECT_TRUE(recent[0].startsWith("&1 ") && recent[0].endsWith("game7.qvg"));
    EXPECT_TRUE(recent[4].startsWith("&5 ") && recent[4].endsWith("game3.qvg"));
}

TEST_F(MainWindow, OpensAFileDroppedOnIt) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const QString file = WriteSavedGame("dropped.qvg");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at(200, 200);
    // The events are sent straight to the frame in the order of a real drag: the enter event must
    // be accepted for a window to be offered the drop. Both use the same data object, which has to
    // outlive them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Lets the event loop run, so that anything the drop put off is done before the documents are
    // counted: the one from the start and the dropped one.
    QTest::qWait(50);
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 2);
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - dropped.qvg");
}

TEST_F(MainWindow, OpensTheSavedGameNamedOnTheCommandLineAndDrawsIt) {
    WriteDataFiles();
    const QString file = WriteSavedGame("start.qvg");
    ASSERT_TRUE(Start({"quorvel", file}));
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 1);
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - start.qvg");
    auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTotalSize(), QSize(796, 500));
    const QImage image = testsupport::RenderWidget(*view->viewport());
    // The table starts at 8, 10 and a cell is 20 pixels wide and high. So 8, 10 is the corner of
    // the grid, x = 28 is the next vertical line, and 15, 15 lies inside the first cell, where the
    // background shows.
    EXPECT_EQ(testsupport::PixelRgb(image, 8, 10), 0u);
    EXPECT_EQ(testsupport::PixelRgb(image, 28, 15), 0u);
    EXPECT_EQ(testsupport::PixelRgb(image, 15, 15), 0xFFFFFFu);
    // Red X of player 1 in line 3, blue O of the computer in line 5.
    const auto inkIn = [&](int line, int column, unsigned colour) {
        int ink = 0;
        for (int y = 11 + line * 20; y < 30 + line * 20; ++y) {
            for (int x = 9 + column * 20; x < 28 + column * 20; ++x) {
                ink += testsupport::PixelRgb(image, x, y) == colour ? 1 : 0;
            }
        }
        return ink;
    };
    // Ten pixels are enough to tell that a symbol is there without fixing its exact shape. The
    // empty cell beside the O must have none, which shows that the count does not pick up a
    // neighbour's ink.
    for (int column = 4; column <= 8; ++column) {
        EXPECT_GE(inkIn(3, column, 0xFF0000u), 10) << column;
    }
    EXPECT_GE(inkIn(5, 10, 0x0000FFu), 10);
    EXPECT_EQ(inkIn(5, 11, 0x0000FFu), 0);
}

TEST_F(MainWindow, OpensEverySavedGameNamedOnTheCommandLineInOrder) {
    WriteDataFiles();
    // Named like an option: the command line has already told files from options.
    const QString first = WriteSavedGame("-odd-name.qvg");
    const QString second = WriteSavedGame("second.qvg");
    ASSERT_TRUE(Start({"quorvel", first, second}));
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 2);
    // The documents are listed in the order of the arguments, and the one opened last is the
    // active one that the title names.
    EXPECT_EQ(Frame()->Documents().Documents()[0]->GetPathName(), first);
    EXPECT_EQ(Frame()->Documents().Documents()[1]->GetPathName(), second);
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - second.qvg");
}

TEST_F(MainWindow, AFileThatCannotBeOpenedEndsTheStartWithAMessage) {
    WriteDataFiles();
    ModalAnswerer answerer;
    answerer.Expect("OK");
    // Start reports failure, yet the frame exists and can be asked; it was just not shown. The
    // message must name the file, so that the user knows which one failed.
    EXPECT_FALSE(Start({"quorvel", root.path() + "/missing.qvg"}));
    ASSERT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.seen()[0].text.contains("missing.qvg"));
    EXPECT_FALSE(Frame()->isVisible());
}

// A game saved on a larger table than the one configured opens with every one of its cells,
// and saving it again keeps them; the configuration stays as it was.
TEST_F(MainWindow, AnOpenedGameKeepsTheTableItWasSavedWith) {
    // The table is cut to 19 by 19, smaller than the saved one, and the stones below lie outside
    // it at columns 30 and 31. The replacement changes nothing if its text is not found, so these
    // strings must match the default configuration; the check of 19 columns further down would
    // notice.
    WriteDataFiles(QByteArray(DefaultConfiguration())
                       .replace("column = 39", "column = 19")
                       .replace("lines = 24", "lines = 19"));
    // Eleven header lines come before the cells, and the seventh, "39 24", gives the columns and
    // lines of the table. Then each line of the table is one line of text, with a digit and a
    // space for each cell.
    std::string text = "[quorvel]\n1\nAnn\n1\nBob\n2\n39 24\n1\n1 1\n3000\n0\n";
    for (int line = 0; line < 24; ++line) {
        for (int column = 0; column < 39; ++column) {
            text += line == 2 && column == 30 ? "1 " : (line == 20 && column == 31 ? "2 " : "0 ");
        }
        text += "\n";
    }
    const QString file = root.path() + "/wide.qvg";
    {
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write(text.c_str());
    }
    ASSERT_TRUE(Start({"quorvel", file}));
    auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    ASSERT_NE(view, nullptr);
    CQuorvelDoc* document = view->GetDocument();
    const GameTable& table = document->GetGame().Board();
    EXPECT_EQ(table.GetColumns(), 39);
    EXPECT_EQ(table.GetLines(), 24);
    EXPECT_EQ(table.GetCell(2, 30), 1);
    EXPECT_EQ(table.GetCell(20, 31), 2);
    EXPECT_EQ(view->GetTotalSize(), QSize(39 * 20 + 16, 24 * 20 + 20));
    // The size comes from the file for this game alone; the document's configuration still holds
    // the user's own choice.
    EXPECT_EQ(document->GetConfig().GetColumns(), 19);

    const QString again = root.path() + "/again.qvg";
    ASSERT_TRUE(document->OnSaveDocument(again));
    QFile written(again);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    // Eleven header lines and 24 table lines make 35, so the indexes below are in range once this
    // holds.
    ASSERT_GE(lines.size(), 35);
    EXPECT_EQ(lines[6], "39 24");
    // A cell takes two characters, so column 30 starts at character 60 and column 31 at 62. A full
    // line of 39 cells is 78 characters, which shows that no column was cut off on saving.
    EXPECT_EQ(lines[11 + 2].mid(60, 2), "1 ");
    EXPECT_EQ(lines[11 + 20].mid(62, 2), "2 ");
    EXPECT_EQ(lines[11 + 23].size(), 78);
}

// A configuration holding more columns than a table can have is read as the default, so
// the game opened with it is drawn as it is played and the view has nothing to report.
TEST_F(MainWindow, ColumnsBeyondTheTableInTheSettingsAreNotDrawn) {
    WriteDataFiles(QByteArray(DefaultConfiguration()).replace("column = 39", "column = 120"));
    const QString file = WriteSavedGame("wide.qvg");
    ModalAnswerer answerer;
    ASSERT_TRUE(Start({"quorvel", file}));
    auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    ASSERT_NE(view, nullptr);
    auto* document = qobject_cast<CQuorvelDoc*>(Frame()->ActiveDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetConfig().GetColumns(), 39);
    // Paints at once instead of waiting for the next paint event, and the wait after it gives a
    // message caused by the drawing time to appear and be seen.
    view->viewport()->repaint();
    QTest::qWait(50);
    EXPECT_TRUE(answerer.seen().empty());
}

// A dock or a task bar matches the window with its menu entry: on Wayland by the desktop
// file name, on X11 by the window class (Qt's is the application's name) that the entry names
// as its StartupWMClass. The entry is the one built in, which is the one installed.
TEST_F(MainWindow, NamesTheMenuEntryItIsShownWith) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const QDir packaged(":/packaging");
    const QStringList entries = packaged.entryList({"*.desktop"});
    // Comparing the whole list also demands that exactly one menu entry is built in.
    ASSERT_EQ(entries, QStringList{QGuiApplication::desktopFileName() + ".desktop"});
    QFile entry(packaged.filePath(entries[0]));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QStringList windowClasses;
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass=")) {
            // The size of the literal counts its closing zero, hence the 1 taken off: 16 - 1 = 15
            // characters are skipped and the class name remains.
            windowClasses << QString::fromUtf8(line.mid(int(sizeof "StartupWMClass=") - 1));
        }
    }
    EXPECT_EQ(windowClasses, QStringList{QCoreApplication::applicationName()});
    EXPECT_EQ(QCoreApplication::applicationName(), "Quorvel");
}

TEST_F(MainWindow, ExitClosesTheDocumentsWhichSaveTheSettingsThenTheHistoryIsSaved) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    testsupport::PressInDocument(Frame(), Qt::CTRL | Qt::Key_N);
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 2);
    // Both files are removed while the program runs, so whatever is found afterwards must have
    // been written by the exit itself.
    QFile::remove(dataFolder + "/quorvel.ini");
    QFile::remove(dataFolder + "/history.nfo");

    QMenu* file = Frame()->GetSubMenu(0);
    file->popup(Frame()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    // X is the mnemonic of Exit. The menu is shown with popup, which returns at once, so the key
    // can be sent from here.
    QTest::keyClick(file, Qt::Key_X);
    QCoreApplication::processEvents();

    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 0);
    // The order of saving shows here: the settings are on disk as soon as the documents have
    // closed, while the history has no content until the application object is destroyed by the
    // reset below.
    EXPECT_EQ(ReadData("quorvel.ini"), DefaultConfiguration());
    EXPECT_TRUE(ReadData("history.nfo").isEmpty());
    app.reset();
    EXPECT_TRUE(
        ReadData("history.nfo")
            .startsWith(
                "[singleplayer]\ngames = 3\nwins = 2\nlosses = 1\nabort = 0\nlast = 4.5.2026\n\n"));
}

TEST_F(MainWindow, HelpTopicsAndContextHelpOnAButton) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    Frame()->GetActions().helpTopics->trigger();
    ASSERT_NE(Frame()->Help(), nullptr);
    EXPECT_TRUE(Frame()->Help()->isVisible());
    EXPECT_EQ(Frame()->Help()->CurrentPage(), "index.html");
    Frame()->Help()->close();

    // The help window was in front, so the main window is made active again before its buttons are
    // clicked.
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QToolBar* bar = Frame()->ToolBar();
    QTest::mouseClick(bar->widgetForAction(bar->actions()[5]), Qt::LeftButton);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    // In What's This mode a click on New asks for its explanation instead of pressing it, which is
    // why there must still be one document at the end.
    QTest::mouseClick(bar->widgetForAction(bar->actions()[0]), Qt::LeftButton);
    QTest::qWait(20);
    // Qt shows the explanation in a window of a private class, so it can be recognised only by its
    // class name among the top-level widgets.
    bool explained = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        explained = explained || (widget->isVisible() &&
                                  QString(widget->metaObject()->className()) == "QWhatsThat");
    }
    EXPECT_TRUE(explained);
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 1);
    QWhatsThis::hideText();
    QWhatsThis::leaveWhatsThisMode();
}

TEST_F(MainWindow, LockKeyPanesFollowTheStateTheKeysTell) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    LockKeyIndicators* panes = Frame()->Indicators();
    ASSERT_NE(panes, nullptr);
    EXPECT_EQ(panes->CapsPane()->text(), "");
    // An X11 key event carries the lock state from before the key. For an ordinary key such as A
    // that state is shown as it is; for a lock key, its own pane must show the opposite. So 0x02
    // with Caps Lock clears CAP, and 0x00 with Num Lock brings up NUM.
    panes->Show(LockKeyIndicators::FromX11Event(0x12, Qt::Key_A, true));
    EXPECT_EQ(panes->CapsPane()->text(), "CAP");
    EXPECT_EQ(panes->NumPane()->text(), "NUM");
    EXPECT_EQ(panes->ScrollPane()->text(), "");
    panes->Show(LockKeyIndicators::FromX11Event(0x02, Qt::Key_CapsLock, true));
    EXPECT_EQ(panes->CapsPane()->text(), "");
    EXPECT_EQ(panes->NumPane()->text(), "");
    panes->Show(LockKeyIndicators::FromX11Event(0x00, Qt::Key_NumLock, true));
    EXPECT_EQ(panes->NumPane()->text(), "NUM");
}
