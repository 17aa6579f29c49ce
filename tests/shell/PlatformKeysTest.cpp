// The keys Linux users expect beyond the accelerator table, pressed on the real windows:
// Ctrl+Q quits as File > Exit does, Ctrl+W and Escape close the help window.
#include "document_windows/Document.h"
#include "shell/Actions.h"
#include "shell/HelpBrowser.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WindowActivation.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextBrowser>
#include <functional>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

// One parameter of the Quitting tests. The name becomes the suffix of the test's name, so
// GoogleTest needs it unique and made of letters, digits or underscores.
struct QuitWay {
    const char* name;
    std::function<void(CMainFrame*)> quit;
};

// A failed assertion here returns from this helper only; the calling test goes on.
void PressInDocumentWindow(CMainFrame* frame, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ASSERT_TRUE(testsupport::ActivateAndWait(frame));
    testsupport::PressInDocument(frame, modifiers | key);
}

const QuitWay kQuitWays[] = {
    {"FileExit",
     [](CMainFrame* frame) {
         QMenu* file = frame->GetSubMenu(0);
         // popup() returns at once, where exec() would block, so the key below can still be sent
         // to the open menu.
         file->popup(frame->mapToGlobal(QPoint(10, 10)));
         ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
         QTest::keyClick(file, Qt::Key_X);
     }},
    {"CtrlQ",
     [](CMainFrame* frame) { PressInDocumentWindow(frame, Qt::Key_Q, Qt::ControlModifier); }},
};

class Quitting : public AppFixture, public ::testing::WithParamInterface<QuitWay> {};

TEST_P(Quitting, AsksAboutChangesThenClosesTheDocumentsAndWritesTheFiles) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    Frame()->ActiveDocument()->SetModifiedFlag(true);
    // With both files gone, finding them again below shows that quitting wrote them.
    QFile::remove(dataFolder + "/quorvel.ini");
    QFile::remove(dataFolder + "/history.nfo");

    {
        // Polling has to be running before the quit opens its question. The block ends this
        // answerer before the second quit: with its queue used up, it would reject the next
        // question.
        ModalAnswerer cancel;
        cancel.Expect("Cancel");
        GetParam().quit(Frame());
        ASSERT_TRUE(cancel.WaitDone());
        EXPECT_EQ(cancel.seen()[0].text, "Save changes to Quorve1?");
        EXPECT_TRUE(Frame()->isVisible());
        EXPECT_EQ(testsupport::DocumentCount(Frame()), 1);
    }
    ModalAnswerer dontSave;
    dontSave.Expect("No");
    GetParam().quit(Frame());
    ASSERT_TRUE(dontSave.WaitDone());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 0);
    EXPECT_EQ(ReadData("quorvel.ini"), DefaultConfiguration());
    // The history is read only after the application object is gone, while the configuration was
    // already checked with it alive.
    app.reset();
    EXPECT_TRUE(ReadData("history.nfo").startsWith("[singleplayer]\ngames = 3\n"));
}

INSTANTIATE_TEST_SUITE_P(Ways, Quitting, ::testing::ValuesIn(kQuitWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppFixture, PlatformKeysAreNotTakenByTheCommandTable) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const Actions& commands = Frame()->GetActions();
    for (const QAction* action : commands.All()) {
        // The File > Exit action is the one exception, recognised by its pointer; every other
        // action must leave all three keys free.
        if (action == commands.quit) {
            continue;
        }
        for (const QKeySequence& key :
             {QKeySequence("Ctrl+Q"), QKeySequence("Ctrl+W"), QKeySequence(Qt::Key_Escape)}) {
            EXPECT_FALSE(action->shortcuts().contains(key))
                << action->text().toStdString() << " " << key.toString().toStdString();
        }
    }
}

// Each parameter is the key and the modifiers held with it, in the order keyClick() takes them.
class HelpWindowKeys
    : public AppFixture,
      public ::testing::WithParamInterface<std::pair<Qt::Key, Qt::KeyboardModifiers>> {};

TEST_P(HelpWindowKeys, CloseTheHelpWindowAndNothingElse) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    PressInDocumentWindow(Frame(), Qt::Key_F1, Qt::NoModifier);
    HelpBrowser* help = Frame()->Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(testsupport::ActivateAndWait(help));
    // The key goes to the text browser inside the window, so the test covers a press made while
    // reading the text.
    QTest::keyClick(help->Browser(), GetParam().first, GetParam().second);
    // The same pointer is used after F1 is pressed again, so closing must hide the window and not
    // delete it.
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 1);

    // Opened again, it shows once more.
    PressInDocumentWindow(Frame(), Qt::Key_F1, Qt::NoModifier);
    EXPECT_TRUE(help->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpWindowKeys,
                         ::testing::Values(std::pair{Qt::Key_W,
                                                     Qt::KeyboardModifiers(Qt::ControlModifier)},
                                           std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()}),
                         [](const auto& info) {
                             // Any key but W is named Escape, so a third parameter needs a name of
                             // its own: GoogleTest refuses duplicates.
                             return std::string(info.param.first == Qt::Key_W ? "CtrlW" : "Escape");
                         });

} // namespace
