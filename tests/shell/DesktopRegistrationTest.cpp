/*
 * Checks which files the registration writes to the user's data folder, and when it must hold back
 * or clean up. The fixture points the XDG variables into a temporary root, so a test plants files
 * under home or system, calls RegisterForUser and reads the result back from home. A marker line
 * in the menu entry decides several cases: an entry with it may be rewritten or removed, one
 * without it belongs to the user. The escaping of the Exec argument is tested apart from the
 * fixture, with a table of paths.
 */
#include "shell/DesktopRegistration.h"

#include "tests/support/FailingWrites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A missing file reads as empty, so the content checks fail for it without a separate existence
// check.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so a test can plant a file at any depth. A short write counts
// as failure.
bool WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Points the user's and the system's data folders at fresh temporary folders.
class DesktopRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the first assertion, since TearDown also runs after a failed SetUp and
        // writes these values back.
        savedHome = qgetenv("XDG_DATA_HOME");
        savedDirs = qgetenv("XDG_DATA_DIRS");
        ASSERT_TRUE(root.isValid());
        home = root.path() + "/home";
        system = root.path() + "/system";
        QDir().mkpath(home);
        QDir().mkpath(system);
        qputenv("XDG_DATA_HOME", home.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", system.toLocal8Bit());
    }
    void TearDown() override {
        // A variable that was unset comes back as an empty one, which the XDG base directory rules
        // treat like an unset one.
        qputenv("XDG_DATA_HOME", savedHome);
        qputenv("XDG_DATA_DIRS", savedDirs);
    }

    QTemporaryDir root;
    QString home;
    QString system;
    QByteArray savedHome;
    QByteArray savedDirs;
};

} // namespace

TEST_F(DesktopRegistrationTest, WritesTheFileTypeIconsAndMenuEntryForTheUser) {
    ASSERT_TRUE(DesktopRegistration("/opt/games/quorvel").RegisterForUser());

    const QByteArray mime = ReadFile(home + "/mime/packages/quorvel.xml");
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.qvg\"/>"));
    EXPECT_TRUE(mime.contains("<comment>Quorvel Document</comment>"));
    EXPECT_TRUE(mime.contains("type=\"application/x-quorvel-game\""));
    const QByteArray entry = ReadFile(home + "/applications/org.quorvel.Quorvel.desktop");
    // The leading line break ties the match to the start of a line, so the Exec check cannot be
    // met by the TryExec line. Exec carries the path in quotes, TryExec carries it bare.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/games/quorvel\" %F\n"));
    EXPECT_TRUE(entry.contains("\nTryExec=/opt/games/quorvel\n"));
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nX-Quorvel-Registered=true\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-quorvel-game;\n"));
    EXPECT_FALSE(ReadFile(home + "/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg").isEmpty());
    EXPECT_FALSE(ReadFile(home + "/icons/hicolor/scalable/mimetypes/application-x-quorvel-game.svg")
                     .isEmpty());
}

TEST_F(DesktopRegistrationTest, LeavesWhatIsAlreadyPresentAlone) {
    const QString userEntry = home + "/applications/org.quorvel.Quorvel.desktop";
    // This entry lacks the marker, so it must survive byte for byte. The type description is
    // planted in the system folder instead, which must keep a second copy out of home. Both cases
    // still count as success.
    ASSERT_TRUE(WriteFile(userEntry, "[Desktop Entry]\nExec=elsewhere\n"));
    ASSERT_TRUE(WriteFile(system + "/mime/packages/quorvel.xml", "<installed/>"));

    EXPECT_TRUE(DesktopRegistration("/opt/games/quorvel").RegisterForUser());
    EXPECT_EQ(ReadFile(userEntry), "[Desktop Entry]\nExec=elsewhere\n");
    EXPECT_FALSE(QFile::exists(home + "/mime/packages/quorvel.xml"));
}

TEST_F(DesktopRegistrationTest, RewritesItsOwnEntryWhenTheProgramMovedOrGotALauncher) {
    const QString userEntry = home + "/applications/org.quorvel.Quorvel.desktop";
    ASSERT_TRUE(DesktopRegistration("/old/place/quorvel").RegisterForUser());
    ASSERT_TRUE(ReadFile(userEntry).contains("\nExec=\"/old/place/quorvel\" %F\n"));

    // A build folder holds the launcher beside the program: the entry starts the launcher.
    const QString bin = root.path() + "/new place/bin";
    // The folder name holds a space, so the quoted Exec and the unquoted TryExec are both checked
    // with one.
    ASSERT_TRUE(WriteFile(bin + "/quorvel-launcher", "#!/bin/sh\n"));
    ASSERT_TRUE(QFile::setPermissions(bin + "/quorvel-launcher",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(DesktopRegistration(bin + "/quorvel").RegisterForUser());
    const QByteArray entry = ReadFile(userEntry);
    EXPECT_TRUE(entry.contains(("\nExec=\"" + bin + "/quorvel-launcher\" %F\n").toUtf8()));
    EXPECT_TRUE(entry.contains(("\nTryExec=" + bin + "/quorvel-launcher\n").toUtf8()));
    // A count of one shows that the old entry was replaced, not appended to.
    EXPECT_EQ(entry.count("X-Quorvel-Registered=true"), 1);
}

// An installed entry in the system's data folders takes over: the user's entry written by the
// program would hide it and goes; one the user made stays; none is written.
TEST_F(DesktopRegistrationTest, GivesWayToASystemWideEntry) {
    const QString userEntry = home + "/applications/org.quorvel.Quorvel.desktop";
    ASSERT_TRUE(WriteFile(system + "/applications/org.quorvel.Quorvel.desktop", "[installed]\n"));

    EXPECT_TRUE(DesktopRegistration("/opt/games/quorvel").RegisterForUser());
    EXPECT_FALSE(QFile::exists(userEntry));

    // The marker makes this entry the program's own, so it is removed; the one planted next has no
    // marker and stays.
    ASSERT_TRUE(WriteFile(userEntry, "[Desktop Entry]\nX-Quorvel-Registered=true\nExec=old\n"));
    EXPECT_TRUE(DesktopRegistration("/opt/games/quorvel").RegisterForUser());
    EXPECT_FALSE(QFile::exists(userEntry));

    ASSERT_TRUE(WriteFile(userEntry, "[Desktop Entry]\nExec=mine\n"));
    EXPECT_TRUE(DesktopRegistration("/opt/games/quorvel").RegisterForUser());
    EXPECT_EQ(ReadFile(userEntry), "[Desktop Entry]\nExec=mine\n");
}

TEST_F(DesktopRegistrationTest, AnUnwritableDataFolderOnlyFailsTheRegistration) {
    // With a plain file in place of the folder, no subfolder can be created below it, whatever
    // rights the test runs with.
    QDir(home).removeRecursively();
    ASSERT_TRUE(WriteFile(home, "a file, not a folder"));
    EXPECT_FALSE(DesktopRegistration("/opt/games/quorvel").RegisterForUser());
    EXPECT_EQ(ReadFile(home), "a file, not a folder");
}

// An empty file left by a full disk would count as installed and never be written again.
TEST_F(DesktopRegistrationTest, AFullDiskLeavesNoEmptyFileBehind) {
    testsupport::SmallFileSystem disk(home.toStdString());
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Failure();
    }
    // The folders exist before the disk is filled, so the failure comes from writing the files and
    // not from creating their folders.
    QDir().mkpath(home + "/applications");
    QDir().mkpath(home + "/icons/hicolor/scalable/apps");
    disk.Fill();
    EXPECT_FALSE(DesktopRegistration("/opt/games/quorvel").RegisterForUser());
    EXPECT_FALSE(QFile::exists(home + "/applications/org.quorvel.Quorvel.desktop"));
    EXPECT_FALSE(QFile::exists(home + "/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg"));
}

// Desktop entries are read line by line, so the text after the break would become an Exec key of
// its own.
TEST_F(DesktopRegistrationTest, APathWithALineBreakGetsNoMenuEntry) {
    EXPECT_FALSE(DesktopRegistration("/tmp/evil\nExec=rm -rf ~").RegisterForUser());
    EXPECT_FALSE(QFile::exists(home + "/applications/org.quorvel.Quorvel.desktop"));
}

struct ExecCase {
    const char* path;
    const char* argument;
};

class DesktopExecArgument : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExecArgument, QuotesAndEscapesThePath) {
    EXPECT_EQ(DesktopRegistration::ExecArgument(GetParam().path), GetParam().argument);
}

// Two layers of escaping add up: the quoting of the argument and the string escapes of the desktop
// file. A quote, dollar sign or backtick therefore gets two backslashes, one backslash becomes
// four, and a percent sign is doubled because it would start a field code. A space needs only the
// surrounding quotes.
INSTANTIATE_TEST_SUITE_P(Paths, DesktopExecArgument,
                         ::testing::Values(ExecCase{"/usr/bin/quorvel", R"("/usr/bin/quorvel")"},
                                           ExecCase{"/home/a b/quorvel", R"("/home/a b/quorvel")"},
                                           ExecCase{R"(/x/"$(rm)`/q)", R"("/x/\\"\\$(rm)\\`/q")"},
                                           ExecCase{R"(/x\y/100%/q)", R"("/x\\\\y/100%%/q")"}));
