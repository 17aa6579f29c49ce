/*
 * Gives each test a real main window whose documents are LineDocuments shown in CountingViews.
 * SetUp() first clears the stored settings and the static members of LineDocument, since both
 * outlive a test, then loads the frame and sets its template before showing it. TearDown() deletes
 * the frame and lets Settle() finish pending deletions before it checks that no document is left
 * alive.
 */
#include "tests/framework/FrameworkFixture.h"

#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QSettings>
#include <QTest>

namespace frameworktest {

void FrameFixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    QSettings("Local AppWizard-Generated Applications", "Quorvel").clear();
    LineDocument::alive = 0;
    LineDocument::refuseNew = false;
    frame = new framework::MdiFrame(resources::ProgramResources());
    frame->LoadFrame(resources::IDR_MAINFRAME, resources::IDR_QUORVTYPE);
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
    // Handling one round can post further events or deferred deletes, so three rounds let short
    // chains of them finish.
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
