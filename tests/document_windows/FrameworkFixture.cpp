/*
 * Builds a fresh main window with its own File and Window menus and a LineDocument type for each
 * test, and takes it down again. Menus and the recent file place are handed to the frame before it
 * loads, and the document template is set before the window is shown. Stored settings and the
 * static counters of LineDocument outlive a test, so SetUp resets them and TearDown checks that no
 * document is left.
 */
#include "tests/document_windows/FrameworkFixture.h"

#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>
#include <QTest>

namespace frameworktest {

void FrameFixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    // Clears what earlier tests stored, such as recent files, before the frame can read it.
    QSettings("Local AppWizard-Generated Applications", "Quorvel").clear();
    LineDocument::alive = 0;
    LineDocument::refuseNew = false;
    frame = new framework::MdiFrame(resources::ProgramResources());
    fileMenu = new QMenu("&File", frame);
    fileMenu->addSeparator();
    recentPlace = fileMenu->addAction("Recent File");
    recentPlace->setEnabled(false);
    recentPlace->setStatusTip("Open this document");
    recentPlace->setWhatsThis("Opens this file again.");
    fileMenu->addSeparator();
    windowMenu = new QMenu("&Window", frame);
    for (const char* item : {"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}) {
        windowMenu->addAction(item);
    }
    frame->SetMenus({fileMenu}, {fileMenu, windowMenu});
    frame->SetWindowMenu(windowMenu);
    frame->SetRecentFilePlace(recentPlace);
    frame->LoadFrame(resources::IDR_MAINFRAME);
    frame->Documents().SetDocTemplate(
        framework::DocTemplate::Make<LineDocument, framework::ChildFrame, CountingView>(
            resources::ProgramResources(), resources::IDR_QUORVTYPE));
    frame->resize(800, 600);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ActivateMain();
}

void FrameFixture::TearDown() {
    delete frame;
    Settle();
    EXPECT_EQ(LineDocument::alive, 0);
}

void FrameFixture::Settle() {
    // Deferred deletes are sent explicitly because processEvents alone does not deliver them
    // outside a running event loop. Several rounds are made since one deletion can post further
    // events.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString FrameFixture::WriteFile(const QString& name, const QByteArray& content) const {
    const QString path = FilePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

QList<QMdiSubWindow*> FrameFixture::Windows() const {
    return frame->MdiArea()->subWindowList();
}

void FrameFixture::ActivateMain() {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
}

} // namespace frameworktest
