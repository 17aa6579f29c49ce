// The recent-file list: five entries kept in the program's settings and shown in the File menu.
#include "document_windows/RecentFileList.h"

#include "document_windows/NativePath.h"
#include "tests/document_windows/FrameworkFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>

using framework::RecentFileList;
using frameworktest::FrameFixture;
using frameworktest::LineDocument;

namespace {

QStringList Stored() {
    QSettings settings("Local AppWizard-Generated Applications", "Quorvel");
    settings.beginGroup("Recent File List");
    QStringList stored;
    for (const QString& key : settings.childKeys()) {
        stored << key + "=" + settings.value(key).toString();
    }
    return stored;
}

// The visible entries of the File menu between its two separators around the recent files.
QStringList RecentEntries(QMenu* fileMenu) {
    QStringList texts;
    bool inside = false;
    for (QAction* action : fileMenu->actions()) {
        if (!action->isVisible()) {
            continue;
        }
        if (action->isSeparator()) {
            if (inside) {
                break;
            }
            inside = true;
            continue;
        }
        if (inside) {
            texts << action->text() + (action->isEnabled() ? "" : " (grayed)");
        }
    }
    return texts;
}

// The entry of the newest file: the first visible item after the first separator.
QAction* FirstRecentEntry(QMenu* fileMenu) {
    const QList<QAction*> actions = fileMenu->actions();
    for (int index = 0; index + 1 < actions.size(); ++index) {
        if (actions[index]->isSeparator()) {
            for (QAction* entry : actions.mid(index + 1)) {
                if (entry->isVisible()) {
                    return entry;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

TEST_F(FrameFixture, RecentListKeepsTheFiveNewestFirstInTheSettings) {
    RecentFileList& recent = Docs().RecentFiles();
    for (int index = 1; index <= 7; ++index) {
        recent.Add(FilePath(QString("game%1.qvg").arg(index)));
    }
    recent.Add(FilePath("game5.qvg")); // again: moves to the front, not listed twice
    const QStringList expected{FilePath("game5.qvg"), FilePath("game7.qvg"), FilePath("game6.qvg"),
                               FilePath("game4.qvg"), FilePath("game3.qvg")};
    EXPECT_EQ(recent.Entries(), expected);
    EXPECT_EQ(Stored(),
              (QStringList{"File1=" + expected[0], "File2=" + expected[1], "File3=" + expected[2],
                           "File4=" + expected[3], "File5=" + expected[4]}));

    // A list made anew, as at the next start, reads the same entries back.
    RecentFileList later;
    later.Load();
    EXPECT_EQ(later.Entries(), expected);
}

// The settings file would turn a byte that is not UTF-8 into U+FFFD: such a path is stored as
// its bytes and comes back whole at the next start.
TEST_F(FrameFixture, RecentListKeepsANameThatIsNotUtf8) {
    const QString name = framework::PathFromNative(QFile::encodeName(FilePath("")) + "g\xff.qvg");
    const QString plain = FilePath("plain.qvg");
    Docs().RecentFiles().Add(plain);
    Docs().RecentFiles().Add(name);
    // Read from a copy of the settings file, as the next start reads it: a settings object
    // on the file itself would answer from this process's cache.
    QSettings settings("Local AppWizard-Generated Applications", "Quorvel");
    settings.sync();
    const QString copy = FilePath("copy.conf");
    ASSERT_TRUE(QFile::copy(settings.fileName(), copy));
    QSettings stored(copy, QSettings::IniFormat);
    EXPECT_EQ(stored.value("Recent File List/File1").toByteArray(),
              framework::NativeFromPath(name));
    EXPECT_EQ(stored.value("Recent File List/File2").toString(), plain);
    RecentFileList later;
    later.Load();
    EXPECT_EQ(later.Entries(), (QStringList{name, plain}));
}

TEST_F(FrameFixture, FileMenuShowsTheRecentFilesNumbered) {
    EXPECT_EQ(RecentEntries(frame->GetSubMenu(0)), QStringList{"Recent File (grayed)"});
    EXPECT_TRUE(recentPlace->isVisible());
    Docs().RecentFiles().Add(FilePath("a&b.qvg"));
    Docs().RecentFiles().Add(FilePath("second.qvg"));
    EXPECT_EQ(RecentEntries(frame->GetSubMenu(0)),
              (QStringList{"&1 " + FilePath("second.qvg"), "&2 " + FilePath("a&&b.qvg")}));
    Docs().OnFileNew();
    Settle();
    ASSERT_TRUE(frame->ShowsDocumentMenu());
    EXPECT_EQ(RecentEntries(frame->GetSubMenu(0)).size(), 2);
    // The entries take the prompt and the help of the place they fill.
    EXPECT_FALSE(recentPlace->isVisible());
    EXPECT_EQ(FirstRecentEntry(frame->GetSubMenu(0))->statusTip(), "Open this document");
    EXPECT_EQ(FirstRecentEntry(frame->GetSubMenu(0))->whatsThis(), "Opens this file again.");
}

TEST_F(FrameFixture, OpenedAndSavedFilesJoinTheListAndAnEntryOpens) {
    const QString path = WriteFile("kept.qvg", "kept\n");
    framework::Document* opened = Docs().OpenDocumentFile(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Docs().RecentFiles().Entries(), QStringList{path});
    Docs().OnFileClose(opened);
    Settle();
    ASSERT_EQ(LineDocument::alive, 0);

    FirstRecentEntry(frame->GetSubMenu(0))->trigger();
    Settle();
    ASSERT_EQ(Docs().Documents().size(), 1);
    EXPECT_EQ(Docs().Documents().first()->GetPathName(), path);
}

TEST_F(FrameFixture, AnEntryThatFailsToOpenLeavesTheList) {
    Docs().RecentFiles().Add(FilePath("kept.qvg"));
    WriteFile("kept.qvg", "x\n");
    Docs().RecentFiles().Add(FilePath("gone.qvg"));
    testsupport::ModalAnswerer answerer;
    answerer.Expect("OK");
    FirstRecentEntry(frame->GetSubMenu(0))->trigger();
    ASSERT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.seen()[0].text.contains("does not exist"));
    EXPECT_EQ(Docs().RecentFiles().Entries(), QStringList{FilePath("kept.qvg")});
    EXPECT_EQ(Stored(), QStringList{"File1=" + FilePath("kept.qvg")});
    EXPECT_TRUE(Docs().Documents().isEmpty());
}
