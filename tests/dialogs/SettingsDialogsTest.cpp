// The Settings commands of the view, opened with their keys on the real main window and
// driven with real clicks and typing.
#include "board_view/CQuorvelView.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "document/OpponentChoice.h"
#include "game_session/Game.h"
#include "resources/ResourceIds.h"
#include "settings/ViewConfig.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/GamePosition.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"
#include "tests/support/WindowActivation.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStatusBar>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

using namespace resources;
using testsupport::AppFixture;
using testsupport::AsDialog;
using testsupport::ClickItem;
using testsupport::ClickItemLater;
using testsupport::Item;
using testsupport::ModalAnswerer;
using testsupport::TypeInto;

namespace {

// QAbstractButton serves for the radio buttons and the check box alike. The control is looked up
// by its object name, as in the other helpers.
bool Checked(QDialog* dialog, const char* id) {
    return Item<QAbstractButton>(dialog, id)->isChecked();
}

QString Text(QDialog* dialog, const char* id) {
    return Item<QLineEdit>(dialog, id)->text();
}

// The colour at the centre of a control, as 0x00RRGGBB.
unsigned CentreColour(QDialog* dialog, const char* id) {
    // The geometry of a direct child is in the dialog's coordinates, so it can be used on an image
    // of the whole dialog. Reading a painted pixel tests what the user sees and not a stored
    // property.
    const QRect field = Item(dialog, id)->geometry();
    return testsupport::PixelRgb(testsupport::RenderWidget(*dialog), field.center().x(),
                                 field.center().y());
}

// Starts the program on freshly written data files for each test and keeps the active document. A
// test tells a ModalAnswerer what to do with the coming dialogs, opens the command with Press, and
// then compares Config() and TheGame(), which read the live document.
class SettingsDialogs : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        WriteDataFiles();
        ASSERT_TRUE(Start());
        // The document belongs to the running program, so this pointer has to be fetched again
        // after a test restarts it.
        document = qobject_cast<CQuorvelDoc*>(Frame()->ActiveDocument());
        ASSERT_NE(document, nullptr);
    }

    // Presses the key on the document window; the answerer has been told what to expect.
    void Press(ModalAnswerer& answerer, const QKeySequence& key) {
        // The window that a closed dialog leaves behind is not always active again on the
        // offscreen platform, and the keys belong to the active window.
        ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
        // Passes just the first key combination of the sequence, which is enough for shortcuts
        // such as Ctrl+P. A shortcut made of several strokes would be cut short.
        testsupport::PressInDocument(Frame(), key[0]);
        // The dialog steps run inside this helper, so a test can read the stored values as soon as
        // Press returns.
        EXPECT_TRUE(answerer.WaitDone());
    }

    ViewConfig& Config() const { return document->GetConfig(); }
    const Game& TheGame() const { return document->GetGame(); }

    CQuorvelDoc* document = nullptr;
};

TEST_F(SettingsDialogs, PlayersOpensOnTheDefaultsWithTheColourControlsLocked) {
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        EXPECT_EQ(dialog->windowTitle(), "Settings - Players");
        for (const char* id : {"symbol1X", "symbol2O", "firstPlayer1"}) {
            EXPECT_TRUE(Checked(dialog, id)) << id;
        }
        for (const char* id : {"symbol1O", "symbol2X", "firstPlayer2", "useColors"}) {
            EXPECT_FALSE(Checked(dialog, id)) << id;
        }
        EXPECT_EQ(Text(dialog, "player1Name"), "Player 1");
        EXPECT_EQ(Text(dialog, "player2Name"), "Player 2");
        for (const char* id : {"player1ColorLabel", "player2ColorLabel", "computerColorLabel",
                               "player1Sample", "player2Sample", "computerSample",
                               "changePlayer1Color", "changePlayer2Color", "changeComputerColor"}) {
            EXPECT_FALSE(Item(dialog, id)->isEnabled()) << id;
        }
        // The samples show the three colours, locked or not.
        EXPECT_EQ(CentreColour(dialog, "player1Sample"), 0xFF0000u);
        EXPECT_EQ(CentreColour(dialog, "player2Sample"), 0x008000u);
        EXPECT_EQ(CentreColour(dialog, "computerSample"), 0x0000FFu);

        // Ticked and cleared again, so the controls are seen to follow the box both ways and the
        // dialog is confirmed in the state it opened with.
        ClickItem(dialog, "useColors");
        EXPECT_TRUE(Item(dialog, "changeComputerColor")->isEnabled());
        EXPECT_TRUE(Item(dialog, "player1ColorLabel")->isEnabled());
        ClickItem(dialog, "useColors");
        EXPECT_FALSE(Item(dialog, "changeComputerColor")->isEnabled());
        ClickItem(dialog, "ok");
    });
    Press(answerer, QKeySequence("Ctrl+P"));
    // Colours are stored with red in the lowest byte. 255 is 0x0000FF, pure red, and appears as
    // 0xFF0000 in CentreColour; 32768 is 0x008000, green, the same in both orders; 16711680 is
    // 0xFF0000, pure blue, and appears as 0x0000FF.
    EXPECT_EQ(Config().GetPlayer1Color(), 255);
    EXPECT_EQ(Config().GetPlayer2Color(), 32768);
    EXPECT_EQ(Config().GetComputerColor(), 16711680);
    // 1 stands for X and 2 for O, so these are the symbols that were checked when the dialog
    // opened.
    EXPECT_EQ(Config().GetSymbol1(), 1);
    EXPECT_EQ(Config().GetSymbol2(), 2);
}

TEST_F(SettingsDialogs, PlayersSymbolClicksGiveTheOtherSideTheOtherSymbolAndKeepTypedNames) {
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
        TypeInto(dialog, "player1Name", "Ann");
        // Clicking a symbol for one player has to move the other player to the remaining one. It
        // is tried from both sides: this click gives player 2 the X, and the later click on
        // symbol2O gives player 1 the X back.
        ClickItem(dialog, "symbol1O");
        EXPECT_TRUE(Checked(dialog, "symbol1O"));
        EXPECT_TRUE(Checked(dialog, "symbol2X"));
        EXPECT_EQ(Text(dialog, "player1Name"), "Ann");
        TypeInto(dialog, "player2Name", "Bob");
        ClickItem(dialog, "firstPlayer2");
        EXPECT_EQ(Text(dialog, "player2Name"), "Bob");
        EXPECT_TRUE(Checked(dialog, "firstPlayer2"));
        ClickItem(dialog, "symbol2O");
        EXPECT_TRUE(Checked(dialog, "symbol2O"));
        EXPECT_TRUE(Checked(dialog, "symbol1X"));
        // Swaps once more, so the dialog is confirmed with O for player 1 and X for player 2. The
        // end state differs from the defaults, which makes the stored values 2 and 1 below a real
        // proof of storing.
        ClickItem(dialog, "symbol2X");
        ClickItem(dialog, "ok");
    });
    Press(answerer, QKeySequence("Ctrl+P"));
    EXPECT_EQ(Config().GetSymbol1(), 2);
    EXPECT_EQ(Config().GetSymbol2(), 1);
    // The move setting is 0 when player 1 begins and 1 when player 2 does.
    EXPECT_EQ(Config().GetMove(), 1);
    EXPECT_EQ(TheGame().GetPlayers().player1Name, "Ann");
    EXPECT_EQ(TheGame().GetPlayers().player2Name, "Bob");
}

TEST_F(SettingsDialogs, PlayersCancelStoresNothing) {
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
        // A name, a symbol and the first player are all changed before Cancel, because they end up
        // in two places: the name in the game, the other two in the configuration.
        TypeInto(dialog, "player1Name", "Ann");
        ClickItem(dialog, "symbol1O");
        ClickItem(dialog, "firstPlayer2");
        ClickItem(dialog, "cancel");
    });
    Press(answerer, QKeySequence("Ctrl+P"));
    EXPECT_EQ(Config().GetSymbol1(), 1);
    EXPECT_EQ(Config().GetSymbol2(), 2);
    EXPECT_EQ(Config().GetMove(), 0);
    EXPECT_EQ(TheGame().GetPlayers().player1Name, "Player 1");
}

TEST_F(SettingsDialogs, PlayersWithOneSymbolForBothOpensWithPlayer1Unchosen) {
    // The setters store each symbol on its own, so both sides can end up on one symbol.
    const std::int32_t symbols[][2] = {{2, 2}, {1, 1}};
    for (const auto& pair : symbols) {
        Config().SetSymbol1(pair[0]);
        Config().SetSymbol2(pair[1]);
        ModalAnswerer answerer;
        answerer.ExpectAction([&pair](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            EXPECT_FALSE(Checked(dialog, "symbol1X")) << pair[0] << " " << pair[1];
            EXPECT_FALSE(Checked(dialog, "symbol1O")) << pair[0] << " " << pair[1];
            // Player 2's buttons follow the stored symbol: for the pair {2, 2} O is checked, for
            // {1, 1} X is. Player 1 gives way and has neither button checked.
            EXPECT_EQ(Checked(dialog, "symbol2X"), pair[1] == 1);
            EXPECT_EQ(Checked(dialog, "symbol2O"), pair[1] != 1);
            ClickItem(dialog, "ok");
        });
        Press(answerer, QKeySequence("Ctrl+P"));
        // No choice for player 1: the configuration keeps what it had.
        EXPECT_EQ(Config().GetSymbol1(), pair[0]);
    }
}

// The symbols are drawn from ink kept from one paint to the next: a colour changed in the
// Players dialog shows on the board at once, with nothing left in the colour before it.
TEST_F(SettingsDialogs, PlayersChangedColourShowsOnTheBoardAtOnce) {
    auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    ASSERT_NE(view, nullptr);
    // Counts the pixels of the painted board that have exactly this colour. Blended pixels at the
    // edge of a stroke are not counted, so a result of 0 says that no pixel has the pure colour.
    const auto inkOf = [view](unsigned rgb) {
        const QImage image = testsupport::RenderWidget(*view->viewport());
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += testsupport::PixelRgb(image, x, y) == rgb ? 1 : 0;
            }
        }
        return count;
    };
    // A game of two with a stone of each side; player 1 plays X.
    const auto playTwoStones = [this, view] {
        ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
        testsupport::PressInDocument(Frame(), Qt::Key_F3);
        ASSERT_TRUE(document->IsGameInProgress());
        for (const TableCell cell : {TableCell{2, 3}, TableCell{5, 7}}) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              QPoint(8 + cell.column * 20 + 10, 10 + cell.line * 20 + 10));
        }
        // One cell must hold 1 and the other 2, in either order. An empty cell would make the
        // product 0, and two stones of one side 1 or 4.
        ASSERT_EQ(TheGame().Board().GetCell(2, 3) * TheGame().Board().GetCell(5, 7), 2);
    };
    // The colour checks below look for player 1's colour as that of the X, so the symbols must
    // still be the default ones.
    ASSERT_EQ(Config().GetSymbol1(), 1);
    playTwoStones();
    EXPECT_GT(inkOf(0xFF0000u), 0) << "X in player 1's first colour";

    {
        ModalAnswerer abort; // while it lives, it would also close the next dialog
        // The game has to be ended first, since the Players command is not available while one is
        // in progress. Aborting shows two boxes in turn, a question and then a message.
        abort.Expect("Yes").Expect("OK");
        Press(abort, QKeySequence(Qt::Key_F5));
    }
    ModalAnswerer players;
    players
        .ExpectAction([](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            ClickItem(dialog, "useColors");
            // The click opens another modal dialog. It is put off so that this step can end first
            // and the answerer is free to handle the colour dialog as its next step.
            ClickItemLater(dialog, "changePlayer1Color");
        })
        .ExpectAction([](QWidget* modal) {
            auto* chooser = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
            chooser->accept();
        })
        .ExpectAction([](QWidget* modal) { ClickItem(AsDialog(modal), "ok"); });
    Press(players, QKeySequence("Ctrl+P"));
    // Red 0x12 is in the lowest byte and blue 0x56 in the highest, which turns the chosen 0x123456
    // around.
    ASSERT_EQ(Config().GetPlayer1Color(), 0x563412);

    playTwoStones();
    EXPECT_GT(inkOf(0x123456u), 0) << "X in player 1's new colour";
    // Player 1 is the side that was drawn in red, so a single red pixel here would come from ink
    // kept from before the change.
    EXPECT_EQ(inkOf(0xFF0000u), 0) << "nothing in the colour before";
}

TEST_F(SettingsDialogs, PlayersChangedColourIsShownAndStoredOnOk) {
    ModalAnswerer answerer;
    answerer
        .ExpectAction([](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            ClickItem(dialog, "useColors");
            ClickItemLater(dialog, "changeComputerColor");
        })
        .ExpectAction([](QWidget* modal) {
            auto* chooser = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            // The colour dialog has to open on the colour in use, here the default blue of the
            // computer, and not on a fixed one.
            EXPECT_EQ(chooser->currentColor(), QColor(0, 0, 255));
            chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
            chooser->accept();
        })
        .ExpectAction([](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            // The sample is repainted when the colour dialog closes, before OK stores anything.
            EXPECT_EQ(CentreColour(dialog, "computerSample"), 0x123456u);
            ClickItem(dialog, "ok");
        });
    Press(answerer, QKeySequence("Ctrl+P"));
    EXPECT_EQ(Config().GetComputerColor(), 0x563412);
}

TEST_F(SettingsDialogs, TableArrowsStepWithinTheirRanges) {
    struct Arrow {
        const char* spin;
        const char* field;
        int start;
        // The sign chooses the arrow, upper for positive and lower for negative, and the amount is
        // the number of clicks.
        int steps;
        QString shown;
    };
    // Columns 39 and lines 24 step to the table's ends 99 and 1; the size 20 cannot go lower.
    const Arrow arrows[] = {{"columnsArrows", "columns", 39, 70, "99"},
                            {"linesArrows", "lines", 24, 80, "99"},
                            {"linesArrows", "lines", 24, -30, "1"},
                            {"sizeArrows", "size", 20, -3, "20"},
                            {"sizeArrows", "size", 20, 40, "50"}};
    // The clicks go past the end on purpose: 39 + 70 would be 109 and stops at 99, 24 + 80 would
    // be 104 and stops at 99, 24 - 30 would be -6 and stops at 1, and 20 + 40 would be 60 and
    // stops at 50.
    for (const Arrow& arrow : arrows) {
        ModalAnswerer answerer;
        answerer.ExpectAction([&arrow](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            EXPECT_EQ(Text(dialog, arrow.field), QString::number(arrow.start));
            QWidget* spin = Item(dialog, arrow.spin);
            // The upper arrow in the upper half, the lower one in the lower half.
            const QPoint at(spin->width() / 2, arrow.steps > 0 ? 2 : spin->height() - 3);
            for (int step = 0; step < std::abs(arrow.steps); ++step) {
                QTest::mouseClick(spin, Qt::LeftButton, {}, at);
            }
            EXPECT_EQ(Text(dialog, arrow.field), arrow.shown);
            // Cancel keeps the configuration as it was, so the next round opens on the same start
            // values.
            ClickItem(dialog, "cancel");
        });
        Press(answerer, QKeySequence("Ctrl+T"));
    }
    EXPECT_EQ(Config().GetColumns(), 39);
}

TEST_F(SettingsDialogs, TableStoresTypedNumbersWithinTheTableAndResizesTheView) {
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        EXPECT_EQ(dialog->windowTitle(), "Settings - Table");
        ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
        TypeInto(dialog, "columns", "99");
        TypeInto(dialog, "lines", "1");
        // The field takes digits only, so the x is dropped and 5 remains. It also shows that the
        // arrows' lower end of 20 does not bind a typed size.
        TypeInto(dialog, "size", "5x");
        ClickItem(dialog, "ok");
    });
    Press(answerer, QKeySequence("Ctrl+T"));
    EXPECT_EQ(Config().GetColumns(), 99);
    EXPECT_EQ(Config().GetLines(), 1);
    EXPECT_EQ(Config().GetSize(), 5);
    auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    ASSERT_NE(view, nullptr);
    // The view's size follows from the new table: the cells plus 8 pixels on the left and right
    // and 10 above and below. That is 99 * 5 + 16 = 511 wide and 1 * 5 + 20 = 25 high.
    EXPECT_EQ(view->GetTotalSize(), QSize(99 * 5 + 16, 1 * 5 + 20));
}

// Columns or lines that no table can have are refused with the range, the field that holds
// them gets the focus, the dialog stays open and nothing is stored until they are mended.
TEST_F(SettingsDialogs, TableRefusesDimensionsBeyondTheTableAndStaysOpen) {
    struct Refused {
        const char* field;
        QString typed;
    };
    const Refused cases[] = {
        {"columns", "150"}, {"columns", "100"}, {"lines", "100"}, {"lines", "0"}, {"columns", "0"}};
    for (const Refused& refused : cases) {
        ModalAnswerer answerer;
        answerer
            .ExpectAction([&refused](QWidget* modal) {
                auto* dialog = AsDialog(modal);
                ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
                // A size that is valid on its own. It must not be stored either, which shows that
                // a refused field holds back the whole dialog and not just its own value.
                TypeInto(dialog, "size", "30");
                TypeInto(dialog, refused.field, refused.typed);
                // This OK leads to a message box instead of closing the dialog, so the click is
                // put off until the step has ended. The answerer then meets three windows: the
                // dialog, the box, and the dialog again.
                ClickItemLater(dialog, "ok");
            })
            .Expect("OK")
            .ExpectAction([&refused](QWidget* modal) {
                auto* dialog = AsDialog(modal);
                ASSERT_NE(dialog, nullptr);
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(dialog->focusWidget(), Item(dialog, refused.field));
                EXPECT_EQ(Text(dialog, refused.field), refused.typed);
                ClickItem(dialog, "cancel");
            });
        Press(answerer, QKeySequence("Ctrl+T"));
        ASSERT_EQ(answerer.seen().size(), 3u) << refused.typed.toStdString();
        // Entry 1 is the message box, between the two sightings of the dialog.
        EXPECT_EQ(answerer.seen()[1].text, "Please enter an integer between 1 and 99.");
        EXPECT_EQ(Config().GetColumns(), 39);
        EXPECT_EQ(Config().GetLines(), 24);
        EXPECT_EQ(Config().GetSize(), 20);
    }
}

TEST_F(SettingsDialogs, TableEmptyNumberIsRefusedAndTheDialogStaysOpen) {
    ModalAnswerer answerer;
    answerer
        .ExpectAction([](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
            TypeInto(dialog, "lines", "");
            // A good value next to the empty field, so that the check of the columns at the end
            // can tell whether anything was stored before the refusal.
            TypeInto(dialog, "columns", "77");
            ClickItemLater(dialog, "ok");
        })
        .Expect("OK")
        .ExpectAction([](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible());
            ClickItem(dialog, "cancel");
        });
    Press(answerer, QKeySequence("Ctrl+T"));
    ASSERT_EQ(answerer.seen().size(), 3u);
    // An empty field gets a message of its own, without the range that a number beyond the limits
    // gets.
    EXPECT_EQ(answerer.seen()[1].text, "Please enter an integer.");
    EXPECT_EQ(Config().GetColumns(), 39);
}

TEST_F(SettingsDialogs, TableSamplesShowTheColoursAndAChosenOneIsStoredOnlyOnOk) {
    // Given with blue in the highest byte and red in the lowest, so 0x00CCBBAA has to show as
    // 0xAABBCC on the sample. All three bytes differ, so a mix-up of any two would be noticed.
    Config().SetBackground(0x00CCBBAA);
    Config().SetLineColor(0x00332211);
    // Cancel comes first because it leaves the line colour alone. After OK the second round would
    // open on the new colour and the check of the sample at its start would fail.
    for (const bool confirm : {false, true}) {
        ModalAnswerer answerer;
        answerer
            .ExpectAction([](QWidget* modal) {
                auto* dialog = AsDialog(modal);
                EXPECT_EQ(CentreColour(dialog, "backgroundSample"), 0xAABBCCu);
                EXPECT_EQ(CentreColour(dialog, "lineColorSample"), 0x112233u);
                ClickItemLater(dialog, "changeLineColor");
            })
            .ExpectAction([](QWidget* modal) {
                auto* chooser = qobject_cast<QColorDialog*>(modal);
                ASSERT_NE(chooser, nullptr);
                chooser->setCurrentColor(QColor(0x40, 0x50, 0x60));
                chooser->accept();
            })
            .ExpectAction([confirm](QWidget* modal) {
                auto* dialog = AsDialog(modal);
                EXPECT_EQ(CentreColour(dialog, "lineColorSample"), 0x405060u);
                ClickItem(dialog, confirm ? "ok" : "cancel");
            });
        Press(answerer, QKeySequence("Ctrl+T"));
        // The chosen 0x405060 is stored as 0x00605040 with OK; after Cancel the value set at the
        // top remains. The background was not touched and stays the same in both rounds.
        EXPECT_EQ(Config().GetLineColor(), confirm ? 0x00605040 : 0x00332211);
        EXPECT_EQ(Config().GetBackground(), 0x00CCBBAA);
    }
}

TEST_F(SettingsDialogs, BehaviourOpensOnTheCodeAndStoresTheClickedOneInBoth) {
    struct Step {
        const char* checkedAtOpen;
        const char* clicked;
        const char* closedWith;
        std::int32_t stored;
    };
    // Classic with OK stores 4 in both; the next dialog opens on it, and Cancel keeps it.
    // Master, the sixth button, stores 5 and is checked when the dialog opens again.
    const Step steps[] = {{"agressive", "classic", "ok", 4},
                          {"classic", "crazy", "cancel", 4},
                          {"classic", "master", "ok", 5},
                          {"master", "passive", "cancel", 5}};
    // The steps build on each other, as each dialog opens on what the one before left behind, so
    // their order matters. The codes count the buttons from 0: agressive is 0, crazy 3, classic 4
    // and master 5.
    for (const Step& step : steps) {
        ModalAnswerer answerer;
        answerer.ExpectAction([&step](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            EXPECT_EQ(dialog->windowTitle(), "Computer behaviour");
            EXPECT_TRUE(Checked(dialog, step.checkedAtOpen));
            ClickItem(dialog, step.clicked);
            EXPECT_TRUE(Checked(dialog, step.clicked));
            // The buttons form one exclusive group, so the click must also clear the one checked
            // at the opening.
            EXPECT_FALSE(Checked(dialog, step.checkedAtOpen));
            ClickItem(dialog, step.closedWith);
        });
        Press(answerer, QKeySequence("Ctrl+B"));
        EXPECT_EQ(Config().GetBehaviour(), step.stored);
        // The code lives in two places, the configuration and the computer player of the game, and
        // they must agree after OK as well as after Cancel.
        EXPECT_EQ(TheGame().Computer().GetBehaviour(), step.stored);
    }
}

// The other program is a button of the same group: chosen with its path and time, it is kept
// in the profile and the behaviour code stays; a time outside 0.1 to 60 seconds is refused with
// the dialog left open; choosing a behaviour again keeps the path for next time.
TEST_F(SettingsDialogs, BehaviourOtherProgramIsKeptInTheProfileAndTheCodeKeepsItsMeaning) {
    // Kept for comparison, since choosing another program must leave the behaviour code alone.
    const std::int32_t code = Config().GetBehaviour();
    {
        // In a block of its own so that this answerer is gone before the next one is made; a
        // living one would also act on the second dialog.
        ModalAnswerer answerer;
        answerer
            .ExpectAction([](QWidget* modal) {
                auto* dialog = AsDialog(modal);
                ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
                EXPECT_FALSE(Checked(dialog, "other"));
                EXPECT_EQ(Text(dialog, "seconds"), "1");
                ClickItem(dialog, "other");
                TypeInto(dialog, "path", "/opt/brains/pbrain-test");
                TypeInto(dialog, "seconds", "70");
                ClickItemLater(dialog, "ok");
            })
            .Expect("OK")
            .ExpectAction([](QWidget* modal) {
                auto* dialog = AsDialog(modal);
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(dialog->focusWidget(), Item(dialog, "seconds"));
                // Typed into the dialog that stayed open. The path and the choice made before the
                // refusal are not entered again, so the values checked below show that they
                // survived it.
                TypeInto(dialog, "seconds", "2.5");
                ClickItem(dialog, "ok");
            });
        Press(answerer, QKeySequence("Ctrl+B"));
        ASSERT_EQ(answerer.seen().size(), 3u);
        EXPECT_EQ(answerer.seen()[1].text, "The time per move is from 0.1 to 60 seconds.");
    }
    const OpponentChoice::Values chosen = OpponentChoice::Shared().Get();
    EXPECT_TRUE(chosen.otherProgram);
    EXPECT_EQ(chosen.path, "/opt/brains/pbrain-test");
    // The field is in seconds and the value kept is in milliseconds: 2.5 * 1000 = 2500.
    EXPECT_EQ(chosen.moveMilliseconds, 2500);
    EXPECT_EQ(Config().GetBehaviour(), code);
    // Read through a separate QSettings object, which shows that the path reached the profile and
    // not just the shared object in memory.
    EXPECT_EQ(QSettings("Local AppWizard-Generated Applications", "Quorvel")
                  .value("Other Program/Path")
                  .toString(),
              "/opt/brains/pbrain-test");

    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        EXPECT_TRUE(Checked(dialog, "other"));
        EXPECT_EQ(Text(dialog, "path"), "/opt/brains/pbrain-test");
        EXPECT_EQ(Text(dialog, "seconds"), "2.5");
        ClickItem(dialog, "master");
        EXPECT_FALSE(Checked(dialog, "other"));
        ClickItem(dialog, "ok");
    });
    Press(answerer, QKeySequence("Ctrl+B"));
    // Choosing a behaviour switches the other program off but does not clear its path, so the user
    // finds it again later.
    EXPECT_FALSE(OpponentChoice::Shared().Get().otherProgram);
    EXPECT_EQ(OpponentChoice::Shared().Get().path, "/opt/brains/pbrain-test");
    EXPECT_EQ(Config().GetBehaviour(), 5);
}

// The dialogs' outcome by how they are closed: OK and Enter store the changes, Cancel,
// Escape and the close box store nothing.
using testsupport::Closing;

// One settings dialog for the closing tests. The name goes into the test's name, the key opens the
// dialog, and change fills it in but must leave it open, because the test closes it in the way
// under test.
struct Edit {
    const char* name;
    const char* key;
    std::function<void(QDialog*)> change;
    // What the document holds afterwards: the changed values or the old ones.
    std::function<void(ViewConfig&, const Game&, bool changed)> expect;
};

// Every change differs from the default it replaces. Otherwise storing and discarding would give
// the same values and expect could not tell them apart.
const Edit kEdits[] = {
    {"Players", "Ctrl+P",
     [](QDialog* dialog) {
         TypeInto(dialog, "player1Name", "Ann");
         ClickItem(dialog, "symbol1O");
         ClickItem(dialog, "firstPlayer2");
         TypeInto(dialog, "player2Name", "Bob");
     },
     [](ViewConfig& config, const Game& game, bool changed) {
         EXPECT_EQ(game.GetPlayers().player1Name, changed ? "Ann" : "Player 1");
         EXPECT_EQ(game.GetPlayers().player2Name, changed ? "Bob" : "Player 2");
         EXPECT_EQ(config.GetSymbol1(), changed ? 2 : 1);
         EXPECT_EQ(config.GetSymbol2(), changed ? 1 : 2);
         EXPECT_EQ(config.GetMove(), changed ? 1 : 0);
     }},
    {"Table", "Ctrl+T",
     [](QDialog* dialog) {
         TypeInto(dialog, "size", "31");
         TypeInto(dialog, "columns", "50");
     },
     [](ViewConfig& config, const Game&, bool changed) {
         EXPECT_EQ(config.GetColumns(), changed ? 50 : 39);
         EXPECT_EQ(config.GetSize(), changed ? 31 : 20);
         // The lines are not edited, so they must be 24 however the dialog was closed.
         EXPECT_EQ(config.GetLines(), 24);
     }},
    {"Behaviour", "Ctrl+B", [](QDialog* dialog) { ClickItem(dialog, "crazy"); },
     [](ViewConfig& config, const Game& game, bool changed) {
         EXPECT_EQ(config.GetBehaviour(), changed ? 3 : 0);
         EXPECT_EQ(game.Computer().GetBehaviour(), changed ? 3 : 0);
     }},
    {"Rules", "Ctrl+R", [](QDialog* dialog) { ClickItem(dialog, "caro"); },
     [](ViewConfig&, const Game& game, bool changed) {
         EXPECT_EQ(ViewChoices::Shared().GameRule(), changed ? Rule::Caro : Rule::FreeStyle);
         // The rule is kept as a choice for later and is taken over by a game when it starts. No
         // game starts in this test, so the game object still has free-style even after OK.
         EXPECT_EQ(game.RuleOfNextGames(), Rule::FreeStyle); // until a game starts
     }},
};

// Takes the parameter through WithParamInterface because the test base already comes with
// SettingsDialogs; TestWithParam would bring in a second one.
class SettingsClosing : public SettingsDialogs,
                        public ::testing::WithParamInterface<std::tuple<Edit, Closing>> {};

TEST_P(SettingsClosing, StoresTheChangesOnOkAndEnterOnly) {
    const auto& [edit, closing] = GetParam();
    ModalAnswerer answerer;
    answerer.ExpectAction([&edit, closing](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
        edit.change(dialog);
        testsupport::CloseDialog(*dialog, closing);
    });
    Press(answerer, QKeySequence(edit.key));
    // Exactly one window: the dialog itself. No message box may appear, and cancelling must not
    // ask for confirmation.
    ASSERT_EQ(answerer.seen().size(), 1u);
    // The one place that decides which ways of closing count as confirming. The three others,
    // Cancel, Escape and the close box, expect the old values.
    edit.expect(Config(), TheGame(), closing == Closing::OkButton || closing == Closing::EnterKey);
}

// Joins the dialog's name with the way of closing, which is unique because each pair occurs once.
std::string ClosingTestName(const ::testing::TestParamInfo<std::tuple<Edit, Closing>>& info) {
    return std::get<0>(info.param).name + testsupport::ClosingName(std::get<1>(info.param));
}

// Crosses the four dialogs with five ways of closing, which makes 20 tests.
INSTANTIATE_TEST_SUITE_P(Dialogs, SettingsClosing,
                         ::testing::Combine(::testing::ValuesIn(kEdits),
                                            ::testing::Values(Closing::OkButton, Closing::EnterKey,
                                                              Closing::CancelButton,
                                                              Closing::EscapeKey,
                                                              Closing::CloseBox)),
                         ClosingTestName);

TEST_F(SettingsDialogs, BehaviourOutsideTheCodesOpensUncheckedAndOkStoresMinusOneInTheTable) {
    // No button stands for 7, and the dialog cannot produce it, so it is put into the
    // configuration file. The running program has to end first and a new one start, because the
    // file is read at the start.
    QByteArray configuration = DefaultConfiguration();
    configuration.replace("behaviour = 0", "behaviour = 7");
    app.reset();
    WriteDataFiles(configuration);
    ASSERT_TRUE(Start());
    // The old pointer belonged to the program that was ended, so it must be replaced before
    // Config() or TheGame() is used again.
    document = qobject_cast<CQuorvelDoc*>(Frame()->ActiveDocument());
    ASSERT_NE(document, nullptr);
    // Also guards the text replacement above: if the default configuration did not contain that
    // line, the code would still be 0 and the rest would prove nothing.
    ASSERT_EQ(Config().GetBehaviour(), 7);
    // Gives the computer a valid code that differs from both 7 and -1, so that the -1 at the end
    // can only come from the dialog's OK.
    document->GetGame().SetBehaviour(2);
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        for (const char* id : {"agressive", "passive", "careless", "crazy", "classic"}) {
            EXPECT_FALSE(Checked(dialog, id)) << id;
        }
        ClickItem(dialog, "ok");
    });
    Press(answerer, QKeySequence("Ctrl+B"));
    // With no button checked, OK leaves the code in the configuration as it was, while the
    // computer player gets -1 for no choice. The two places differ afterwards.
    EXPECT_EQ(Config().GetBehaviour(), 7);
    EXPECT_EQ(TheGame().Computer().GetBehaviour(), -1);
}

// Rules opens on free-style; the choice is kept in the profile, not in the configuration, and
// the next game is played by it: a renju click on the first player's double three is refused
// with a note in the status bar.
TEST_F(SettingsDialogs, RulesAreKeptInTheProfileAndTheNextGameIsPlayedByThem) {
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        auto* dialog = AsDialog(modal);
        EXPECT_EQ(dialog->windowTitle(), "Rules");
        EXPECT_TRUE(Checked(dialog, "freestyle"));
        ClickItem(dialog, "renju");
        ClickItem(dialog, "ok");
    });
    Press(answerer, QKeySequence("Ctrl+R"));
    // Renju is kept as 2 in the profile. The configuration file, compared below, must not have
    // changed by a single byte.
    EXPECT_EQ(
        QSettings("Local AppWizard-Generated Applications", "Quorvel").value("View Choices/Rule"),
        2);
    EXPECT_EQ(ReadData("quorvel.ini"), DefaultConfiguration());

    ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
    testsupport::PressInDocument(Frame(), Qt::Key_F3);
    Game& game = document->GetGame();
    ASSERT_TRUE(game.IsGameInProgress());
    EXPECT_EQ(game.GameRule().rule, Rule::Renju);
    const TableCell cells[] = {{7, 5}, {20, 0},  {7, 6}, {20, 10},
                               {5, 7}, {20, 20}, {6, 7}, {20, 30}};
    for (const TableCell cell : cells) {
        game.PlayCell(cell);
    }
    game.PlayCell({7, 7});
    EXPECT_EQ(game.Board().GetCell(7, 7), 0);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(),
              "This cell is forbidden to the first player by the renju rule.");
}

// A settings key, and the kind of game in progress: single, double or network.
class SettingsDuringAGame : public SettingsDialogs,
                            public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(SettingsDuringAGame, AreRefusedWithoutOpeningTheDialog) {
    // The second test parameter is an index into this list, so the values given at the
    // instantiation must stay within 0 to 2.
    const GameMode modes[] = {GameMode::Single, GameMode::Double, GameMode::Multi};
    // Loading a prepared position puts a game in progress at once, which also covers the network
    // mode without a second player. The mode is checked afterwards so that each parameter really
    // tests its own kind of game.
    GamePosition position;
    position.mode = modes[std::get<1>(GetParam())];
    ASSERT_TRUE(document->GetGame().Load(position.Text()));
    ASSERT_EQ(document->GetGame().State().mode, position.mode);
    ModalAnswerer answerer;
    // Players and Table are gray during a game, so their keys do nothing; CPU behavior and
    // Rules stay available and refuse.
    const std::string_view key = std::get<0>(GetParam());
    if (key != "Ctrl+B" && key != "Ctrl+R") {
        Press(answerer, QKeySequence(std::get<0>(GetParam())));
        // No answer was arranged, and no window may have appeared.
        EXPECT_TRUE(answerer.seen().empty());
        return;
    }
    answerer.Expect("OK");
    Press(answerer, QKeySequence(std::get<0>(GetParam())));
    // The message box is the only window, which shows that the settings dialog did not open before
    // or after the refusal.
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].className, "QMessageBox");
    EXPECT_EQ(answerer.seen()[0].text,
              "This option is not available during a game.\nYou have to abort this game first.");
    EXPECT_EQ(answerer.seen()[0].buttons, QStringList{"OK"});
}

// Four keys with three kinds of game, which makes 12 tests.
INSTANTIATE_TEST_SUITE_P(Commands, SettingsDuringAGame,
                         ::testing::Combine(::testing::Values("Ctrl+P", "Ctrl+T", "Ctrl+B",
                                                              "Ctrl+R"),
                                            ::testing::Values(0, 1, 2)));

} // namespace
