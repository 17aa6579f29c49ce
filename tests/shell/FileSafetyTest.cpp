// The real program with files that fail: a save onto a full disk or beyond the file size
// limit keeps the old saved game, a file name that is not valid UTF-8 opens and saves again,
// and data files that are not files let the program start and are left alone at exit.
#include "document_windows/Document.h"
#include "document_windows/NativePath.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/WindowActivation.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using testsupport::AppFixture;
using testsupport::FileNames;
using testsupport::ModalAnswerer;
using testsupport::NotAFile;

namespace {

// The tests reach files through paths made here and not through Qt's file classes, because only a
// native path can hold a name whose bytes Qt cannot represent.
std::filesystem::path Native(const QString& path) {
    return framework::FileSystemPath(path);
}

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string and no
// error, so a save that went to some other name shows up as a failed comparison.
std::string ReadNative(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Bytes that are not valid UTF-8: Qt alone would name another file (with U+FFFD).
const char* const kInvalidName = "game-\xff\xfe\xc3.qvg";

// Answers a file dialog with the name it shows for `bytes` in `folder`.
ModalAnswerer::Action ChooseShownName(const QString& folder, const char* bytes) {
    // The lambda keeps a copy of the pointer, not of the characters, so the caller's string must
    // outlive the answerer's steps; a constant such as kInvalidName does. A failed ASSERT in here
    // leaves only the lambda, not the test that queued it.
    return [folder, bytes](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(folder);
        auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameField, nullptr);
        // The field holds text, not bytes. Decoding loses the invalid bytes, so the program has to
        // find its way back from the shown name to the real file, which is what the dialog tests
        // check.
        nameField->setText(QFile::decodeName(bytes));
        // Later, so that a question the dialog asks is answered by the next step.
        QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
    };
}

class FileSafety : public AppFixture {
protected:
    // QTemporaryDir cannot remove a name that Qt cannot represent.
    void TearDown() override {
        // Removing a name that is not there merely returns false, so tests that never create the
        // file share this clean-up. It comes before the base class's own teardown.
        std::filesystem::remove(Native(root.path()) / kInvalidName);
        AppFixture::TearDown();
    }

    void PressCtrlS() { testsupport::PressInDocument(Frame(), Qt::CTRL | Qt::Key_S); }
};

TEST_F(FileSafety, CtrlSOntoAFullDiskKeepsTheSavedGameAndGivesTheReason) {
    WriteDataFiles();
    const std::filesystem::path folder = Native(root.path()) / "small";
    std::filesystem::create_directory(folder);
    // The file system is mounted before the saved game is written. A game written first would lie
    // in the folder beneath the mount, out of reach.
    testsupport::SmallFileSystem disk(folder);
    // Mounting may not be possible where the tests run; the test is then skipped with the reason
    // instead of failing.
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Failure();
    }
    const QString file = WriteSavedGame("small/game.qvg");
    const std::string old = ReadNative(Native(file));
    ASSERT_TRUE(Start({"quorvel", file}));
    // The disk is filled only after the program has opened the game, so the start has its space
    // and the save is the first step to run out of it.
    disk.Fill();
    ModalAnswerer answerer;
    // The answer is queued before the key is pressed, because the message box is modal and may
    // hold up the key press until it is closed.
    answerer.Expect("OK");
    PressCtrlS();
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(answerer.seen()[0].text,
              QString("Cannot save \"%1\".\nNo space left on device").arg(file));
    EXPECT_EQ(ReadNative(Native(file)), old);
    // The exact list also proves that the failed save leaves no partial or temporary file beside
    // the game. "fill" is the file that used up the space.
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"fill", "game.qvg"}));
}

TEST_F(FileSafety, CtrlSBeyondTheFileSizeLimitKeepsTheSavedGameAndGivesTheReason) {
    WriteDataFiles();
    const QString file = WriteSavedGame("game.qvg");
    const std::string old = ReadNative(Native(file));
    ASSERT_TRUE(Start({"quorvel", file}));
    // The limited action reports through its return value, and the assertion on it stays outside.
    // The answerer lives inside, next to the message it has to answer.
    const int outcome = testsupport::RunUnderFileSizeLimit([this, &file] {
        ModalAnswerer answerer;
        answerer.Expect("OK");
        PressCtrlS();
        if (!answerer.WaitDone()) {
            return 1;
        }
        return answerer.seen()[0].text == QString("Cannot save \"%1\".\nFile too large").arg(file)
                   ? 0
                   : 2;
    });
    EXPECT_EQ(outcome, 0) << "1: no message, 2: another message";
    EXPECT_EQ(ReadNative(Native(file)), old);
    EXPECT_EQ(FileNames(Native(root.path())), (std::vector<std::string>{"Quorvel", "game.qvg"}));
}

TEST_F(FileSafety, AFileNameThatIsNotUtf8OpensFromTheCommandLineAndSavesAgain) {
    WriteDataFiles();
    const std::filesystem::path file = Native(root.path()) / kInvalidName;
    // The fixture writes under a plain name, since a QString cannot carry the invalid bytes. The
    // content is then copied to the real name with a standard stream.
    const std::string saved = ReadNative(Native(WriteSavedGame("plain.qvg")));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program opens it.
    std::ofstream(file, std::ios::binary) << saved;
    const std::string argument = file.string();
    const std::vector<std::string> arguments = {"quorvel", argument};
    ModalAnswerer answerer; // rejects any message, so a failed open cannot hang the test
    ASSERT_TRUE(Start(framework::ArgumentsFromNative(arguments)));
    EXPECT_TRUE(answerer.seen().empty());
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 1);

    // With the file gone, whatever is found under this name afterwards can only come from the
    // save. Had the save used the decoded name, the read would give an empty string and the list
    // below would show a different file.
    std::filesystem::remove(file);
    PressCtrlS();
    EXPECT_EQ(ReadNative(file).substr(0, 24), saved.substr(0, 24));
    EXPECT_EQ(FileNames(Native(root.path())),
              (std::vector<std::string>{"Quorvel", kInvalidName, "plain.qvg"}));
}

TEST_F(FileSafety, AFileNameThatIsNotUtf8OpensWhenDropped) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const std::filesystem::path file = Native(root.path()) / kInvalidName;
    std::ofstream(file, std::ios::binary) << ReadNative(Native(WriteSavedGame("plain.qvg")));
    QMimeData data;
    // Percent-encoding the native bytes carries them through the URL unchanged: the name becomes
    // game-%FF%FE%C3.qvg. The slash is excluded so that the path keeps its separators.
    data.setUrls({QUrl::fromEncoded(
        "file://" + QByteArray::fromStdString(file.string()).toPercentEncoding("/"))});
    const QPoint at(200, 200);
    ModalAnswerer answerer; // rejects any message, so a failed open cannot hang the test
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &drop);
    // Runs the event loop for a moment, so that work the drop may leave for later is finished
    // before the documents are counted.
    QTest::qWait(50);
    EXPECT_TRUE(answerer.seen().empty());
    // One document from the start and one from the drop.
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 2);
}

class FileSafetyNotAFile : public FileSafety, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(FileSafetyNotAFile, AsBothDataFilesLetsTheProgramStartAndIsLeftAlone) {
    const std::filesystem::path data = Native(dataFolder);
    GetParam().make(data / "quorvel.ini");
    GetParam().make(data / "history.nfo");
    const auto names = FileNames(data);
    ModalAnswerer answerer;
    // Both messages appear while Start() runs, so their answers must be waiting before it is
    // called.
    answerer.Expect("OK").Expect("OK");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(answerer.seen()[0].text, "History file cannot be opened for reading");
    EXPECT_EQ(answerer.seen()[1].text, "Configuration file cannot be opened for reading");
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 1);

    // The list of seen messages goes on growing, so those of the exit are entries 2 and 3. Their
    // order is the reverse of the start: the configuration is written first, then the history.
    answerer.Expect("OK").Expect("OK");
    app.reset();
    ASSERT_TRUE(answerer.Done());
    EXPECT_EQ(answerer.seen()[2].text, "Configuration file cannot be opened for writing");
    EXPECT_EQ(answerer.seen()[3].text, "History file cannot be opened for writing");
    EXPECT_TRUE(GetParam().unchanged(data / "quorvel.ini"));
    EXPECT_TRUE(GetParam().unchanged(data / "history.nfo"));
    EXPECT_EQ(FileNames(data), names);
}

INSTANTIATE_TEST_SUITE_P(DataFiles, FileSafetyNotAFile, ::testing::ValuesIn(testsupport::kNotFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileSafety, AFileNameThatIsNotUtf8OpensFromTheFileDialog) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const std::filesystem::path file = Native(root.path()) / kInvalidName;
    std::ofstream(file, std::ios::binary) << ReadNative(Native(WriteSavedGame("plain.qvg")));
    ModalAnswerer answerer;
    // The dialog shows the name as Qt decodes it; the user picks what is shown.
    answerer.ExpectAction(ChooseShownName(root.path(), kInvalidName));
    QTest::keyClick(Frame(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(answerer.WaitDone());
    QTest::qWait(50);
    // The one entry is the file dialog itself; a second would be an error message about the opened
    // file.
    EXPECT_EQ(answerer.seen().size(), 1U) << "no message after the dialog";
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 2);
    // Compared as a native path, not as text: the name the document keeps must lead back to the
    // same bytes on disk.
    EXPECT_EQ(framework::FileSystemPath(Frame()->Documents().Documents().back()->GetPathName()),
              file);
}

TEST_F(FileSafety, SaveAsOntoANameThatIsNotUtf8AsksBeforeReplacingIt) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const std::filesystem::path file = Native(root.path()) / kInvalidName;
    std::ofstream(file, std::ios::binary) << "kept";
    const QString question = "already exists.\nDo you want to replace it?";

    {
        // No: the file stays and the dialog stays open for another name; it is then cancelled.
        ModalAnswerer refused;
        refused.ExpectAction(ChooseShownName(root.path(), kInvalidName))
            .Expect("No")
            .ExpectAction([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        Frame()->GetActions().fileSaveAs->trigger();
        ASSERT_TRUE(refused.WaitDone());
        ASSERT_GE(refused.seen().size(), 2U);
        EXPECT_TRUE(refused.seen()[1].text.endsWith(question))
            << refused.seen()[1].text.toStdString();
        EXPECT_EQ(ReadNative(file), "kept");
    }
    // After a dialog no window is active; the command goes to the active document.
    ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
    ModalAnswerer replaced;
    replaced.ExpectAction(ChooseShownName(root.path(), kInvalidName)).Expect("Yes");
    Frame()->GetActions().fileSaveAs->trigger();
    ASSERT_TRUE(replaced.WaitDone());
    ASSERT_EQ(replaced.seen().size(), 2U);
    EXPECT_TRUE(replaced.seen()[1].text.endsWith(question));
    EXPECT_EQ(ReadNative(file).substr(0, 9), "[quorvel]");
}
