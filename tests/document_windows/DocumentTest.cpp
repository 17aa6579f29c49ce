// Document management on a real main window: File New, Open, Save, Save As and Close, several
// windows on one document, and the failures of opening and saving.
#include "document_windows/DocManager.h"
#include "files/RegularFileReader.h"
#include "resources/ResourceIds.h"
#include "tests/document_windows/FrameworkFixture.h"
#include "tests/support/FileDialogAnswer.h"
#include "tests/support/ModalAnswerer.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <ostream>
#include <unistd.h>

using frameworktest::CountingView;
using frameworktest::FrameFixture;
using frameworktest::LineDocument;
using testsupport::ChooseFile;
using testsupport::ModalAnswerer;
using testsupport::ReadAll;

namespace {

// Gives null for a null document or one of another type, so callers can assert on the result.
LineDocument* AsLine(framework::Document* document) {
    return dynamic_cast<LineDocument*>(document);
}

} // namespace

// Titles count up from Quorve1 and have no path behind them until a save. The main window's title
// follows whichever document window is active.
TEST_F(FrameFixture, NewDocumentsAreNumberedEachInAMaximizedWindow) {
    auto* first = Docs().OnFileNew();
    auto* second = Docs().OnFileNew();
    Settle();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTitle(), "Quorve1");
    EXPECT_EQ(second->GetTitle(), "Quorve2");
    EXPECT_TRUE(first->GetPathName().isEmpty());
    ASSERT_EQ(Windows().size(), 2);
    // As in any multiple-document program, the active window fills the area; the one it
    // replaced comes back maximized when it is activated again.
    EXPECT_TRUE(Windows()[1]->isMaximized());
    EXPECT_EQ(frame->ActiveDocument(), second);
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve2");
    frame->MdiArea()->setActiveSubWindow(Windows()[0]);
    EXPECT_TRUE(Windows()[0]->isMaximized());
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve1");
    // A cast across to the concrete view, which works because View is polymorphic. It gives null
    // if the template made another kind of view.
    auto* view = dynamic_cast<CountingView*>(second->GetFrames().first()->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(view->GetDocument(), second);
}

// Two windows on one document get the suffixes :1 and :2, which disappear when one window is left.
// The document is deleted with the last of them, not with the first to close.
TEST_F(FrameFixture, NewWindowSharesTheDocumentWhichGoesWithItsLastWindow) {
    framework::Document* document = Docs().OnFileNew();
    frame->OnWindowNew();
    Settle();
    ASSERT_EQ(Windows().size(), 2);
    ASSERT_EQ(document->GetFrames().size(), 2);
    EXPECT_EQ(Windows()[0]->windowTitle(), "Quorve1:1");
    EXPECT_EQ(Windows()[1]->windowTitle(), "Quorve1:2");
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve1:2");

    // Every view hears of a change but the one that made it.
    auto* first = dynamic_cast<CountingView*>(document->GetFrames()[0]->GetActiveView());
    auto* second = dynamic_cast<CountingView*>(document->GetFrames()[1]->GetActiveView());
    // Compared as differences, because opening the windows may already have updated the views.
    const int firstBefore = first->updates;
    const int secondBefore = second->updates;
    document->UpdateAllViews(first);
    EXPECT_EQ(first->updates, firstBefore);
    EXPECT_EQ(second->updates, secondBefore + 1);

    // Closing one of two windows must leave the document alive, so alive stays 1 and only the
    // title changes.
    Windows()[1]->close();
    Settle();
    ASSERT_EQ(LineDocument::alive, 1);
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_EQ(Windows()[0]->windowTitle(), "Quorve1");
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve1");

    Windows()[0]->close();
    Settle();
    EXPECT_EQ(LineDocument::alive, 0);
    EXPECT_TRUE(Docs().Documents().isEmpty());
    EXPECT_EQ(frame->windowTitle(), "Quorvel");
}

TEST_F(FrameFixture, SaveAsAddsTheExtensionThenSaveAndOpenUseTheFile) {
    auto* document = AsLine(Docs().OnFileNew());
    document->line = "first text";
    ModalAnswerer answerer;
    // Queued before the call, because the file dialog is modal and OnFileSaveAs does not return
    // until something answers it.
    answerer.ExpectAction(ChooseFile(FilePath("game")));
    ASSERT_TRUE(Docs().OnFileSaveAs(frame->ActiveDocument()));
    ASSERT_TRUE(answerer.Done());
    const QString saved = FilePath("game.qvg");
    EXPECT_EQ(ReadAll(saved), "first text\n");
    EXPECT_EQ(document->GetPathName(), saved);
    EXPECT_EQ(document->GetTitle(), "game.qvg");
    EXPECT_EQ(frame->windowTitle(), "Quorvel - game.qvg");
    // A successful save puts the full path, with the added extension, among the recent files.
    EXPECT_EQ(Docs().RecentFiles().Entries(), QStringList{saved});

    // Save goes to the document's file without asking.
    document->line = "second text";
    ASSERT_TRUE(Docs().OnFileSave(frame->ActiveDocument()));
    EXPECT_EQ(ReadAll(saved), "second text\n");
    // Still only the dialog from Save As, so the plain save asked nothing.
    EXPECT_TRUE(answerer.seen().size() == 1);

    // The text was assigned directly and nothing called SetModifiedFlag, so closing asks no
    // question, and no answer is queued for one.
    Docs().OnFileClose(frame->ActiveDocument());
    Settle();
    EXPECT_EQ(LineDocument::alive, 0);
    EXPECT_TRUE(Windows().isEmpty());

    auto* reopened = AsLine(Docs().OpenDocumentFile(saved));
    Settle();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->line, "second text");
    EXPECT_EQ(reopened->GetTitle(), "game.qvg");
    EXPECT_EQ(Windows().size(), 1);
    EXPECT_TRUE(Windows()[0]->isMaximized());
}

// The extension is added only to a name without one: "game" became "game.qvg" above, while
// "notes.txt" stays as it is.
TEST_F(FrameFixture, SaveAsKeepsAnExtensionTheUserTyped) {
    Docs().OnFileNew();
    ModalAnswerer answerer;
    answerer.ExpectAction(ChooseFile(FilePath("notes.txt")));
    ASSERT_TRUE(Docs().OnFileSaveAs(frame->ActiveDocument()));
    EXPECT_TRUE(QFile::exists(FilePath("notes.txt")));
    EXPECT_FALSE(QFile::exists(FilePath("notes.txt.qvg")));
}

TEST_F(FrameFixture, FileOpenAsksWithTheDocumentFilter) {
    // Ends in CR LF on purpose: LoadContent cuts at the first CR or LF, so the line read back is
    // "stored line" without a trailing CR.
    const QString path = WriteFile("stored.qvg", "stored line\r\n");
    QStringList filters;
    ModalAnswerer answerer;
    // The action also copies the dialog's name filters into the list, which is checked after the
    // dialog has closed.
    answerer.ExpectAction(ChooseFile(path, {}, &filters));
    Docs().OnFileOpen();
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(filters, (QStringList{"Quorvel Files (*.qvg)", "All Files (*)"}));
    auto* document = AsLine(frame->ActiveDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->line, "stored line");
    EXPECT_EQ(document->GetTitle(), "stored.qvg");
}

TEST_F(FrameFixture, OpeningAFileThatIsOpenActivatesItsWindow) {
    const QString path = WriteFile("once.qvg", "x\n");
    framework::Document* document = Docs().OpenDocumentFile(path);
    Docs().OnFileNew();
    // The same file spelled with an extra "./". Paths have to be compared in a normalized form, or
    // the file would be opened twice and the count below would be 3.
    EXPECT_EQ(Docs().OpenDocumentFile(QDir(folder.path()).filePath("./once.qvg")), document);
    Settle();
    EXPECT_EQ(Docs().Documents().size(), 2);
    EXPECT_EQ(frame->ActiveDocument(), document);
}

// One file that cannot be opened. The cases are built before any fixture has a folder, so prepare
// is a function that receives the folder when the test runs, creates the obstacle and returns its
// path.
struct FailedOpen {
    const char* name;
    QString (*prepare)(const QString& folder);
    const char* reason;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const FailedOpen& value, std::ostream* out) { *out << value.name; }
};

class FailedOpenTest : public FrameFixture, public ::testing::WithParamInterface<FailedOpen> {};

// A refused open shows a single box naming the path and the reason, and leaves the document that
// was already open as the only one. The path must not enter the recent files either.
TEST_P(FailedOpenTest, LeavesNoDocumentAndSaysWhy) {
    const QString path = GetParam().prepare(folder.path());
    Docs().OnFileNew(); // the open must not disturb what is already open
    ModalAnswerer answerer;
    answerer.Expect("OK");
    EXPECT_EQ(Docs().OpenDocumentFile(path), nullptr);
    Settle();
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(answerer.seen()[0].caption, "Quorvel");
    // The box shows the path with the platform's separators, so the expected path is converted the
    // same way.
    EXPECT_TRUE(answerer.seen()[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(answerer.seen()[0].text.contains(GetParam().reason))
        << answerer.seen()[0].text.toStdString();
    EXPECT_EQ(Docs().Documents().size(), 1);
    EXPECT_EQ(Windows().size(), 1);
    EXPECT_EQ(LineDocument::alive, 1);
    EXPECT_TRUE(Docs().RecentFiles().Entries().isEmpty());
}

// The device and the pipe have to be refused by their type, since /dev/zero never reaches an end.
// The last argument turns each case's name into the test's suffix, which must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedOpenTest,
    ::testing::Values(FailedOpen{"Missing", [](const QString& dir) { return dir + "/missing.qvg"; },
                                 "does not exist"},
                      FailedOpen{"Folder",
                                 [](const QString& dir) {
                                     QDir(dir).mkdir("folder.qvg");
                                     return dir + "/folder.qvg";
                                 },
                                 "not a file"},
                      FailedOpen{"TooLarge",
                                 [](const QString& dir) {
                                     QFile file(dir + "/huge.qvg");
                                     file.open(QIODevice::WriteOnly);
                                     // One byte above the constant, so the size alone is the
                                     // reason for the refusal.
                                     file.resize(kMaxReadFileSize + 1); // sparse: no disk used
                                     return file.fileName();
                                 },
                                 "too large"},
                      FailedOpen{"Device", [](const QString&) { return QString("/dev/zero"); },
                                 "not a file"},
                      FailedOpen{"Pipe",
                                 [](const QString& dir) {
                                     // Opening a pipe for reading blocks until a writer appears,
                                     // and none does here. The type must therefore be checked
                                     // before the open, or the test would hang.
                                     const QString pipe = dir + "/pipe.qvg";
                                     ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
                                     return pipe;
                                 },
                                 "not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameFixture, FailedSaveKeepsTheDocumentAsItWasAndSaysWhy) {
    framework::Document* document = Docs().OnFileNew();
    // The parent folders do not exist, so the write fails. DoSave gets the path directly, which
    // leaves the error box as the only dialog to answer.
    const QString target = FilePath("no/such/folder/game.qvg");
    ModalAnswerer answerer;
    answerer.Expect("OK");
    EXPECT_FALSE(Docs().DoSave(document, target));
    ASSERT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.seen()[0].text.startsWith("Cannot save"));
    // Title and path may change only after a successful write; otherwise a later Save would go to
    // a file that was never written.
    EXPECT_EQ(document->GetTitle(), "Quorve1");
    EXPECT_TRUE(document->GetPathName().isEmpty());
    EXPECT_TRUE(Docs().RecentFiles().Entries().isEmpty());
}

// A refusal from OnNewDocument must delete the document, open no window and use up no number, so
// the next new document is still Quorve1.
TEST_F(FrameFixture, RefusedNewDocumentLeavesNothingAndKeepsTheNumbering) {
    LineDocument::refuseNew = true;
    EXPECT_EQ(Docs().OnFileNew(), nullptr);
    Settle();
    EXPECT_EQ(LineDocument::alive, 0);
    EXPECT_TRUE(Windows().isEmpty());
    LineDocument::refuseNew = false;
    EXPECT_EQ(Docs().OnFileNew()->GetTitle(), "Quorve1");
}

TEST_F(FrameFixture, ModifiedDocumentAsksBeforeItsLastWindowCloses) {
    framework::Document* document = Docs().OnFileNew();
    // Without the flag the window would close with no question.
    document->SetModifiedFlag();
    ModalAnswerer answerer;
    // Cancel must stop the close itself, so window and document both survive and can be closed
    // again below.
    answerer.Expect("Cancel");
    Windows()[0]->close();
    Settle();
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(answerer.seen()[0].text, "Save changes to Quorve1?");
    EXPECT_EQ(LineDocument::alive, 1);

    // No discards the change and lets the close go on, which takes the document with it.
    answerer.Expect("No");
    Windows()[0]->close();
    Settle();
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(LineDocument::alive, 0);
}

TEST_F(FrameFixture, ClosingTheMainWindowClosesEveryDocumentOldestFirst) {
    QStringList destroyed;
    for (int count = 0; count < 3; ++count) {
        framework::Document* document = Docs().OnFileNew();
        // The title is captured by value now, because destroyed is emitted from the QObject
        // destructor, when the document's own members are already gone.
        QObject::connect(document, &QObject::destroyed,
                         [&destroyed, title = document->GetTitle()] { destroyed << title; });
    }
    // No Settle follows, so the documents must be destroyed, in order of creation, before close
    // returns.
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(destroyed, (QStringList{"Quorve1", "Quorve2", "Quorve3"}));
    EXPECT_EQ(LineDocument::alive, 0);
}
