#include "shell/CQuorvelApp.h"

#include "board_view/CQuorvelView.h"
#include "game_play/CQuorvelDoc.h"
#include "resources/Images.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "shell/CAboutDlg.h"
#include "shell/CChildFrame.h"
#include "shell/CMainFrame.h"
#include "shell/DesktopRegistration.h"
#include "shell/framework/DocTemplate.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

CQuorvelApp::CQuorvelApp() {
    QCoreApplication::setApplicationName(resources::LoadString(resources::IDS_APP_TITLE));
    QCoreApplication::setApplicationVersion("4.0");
    QGuiApplication::setDesktopFileName("org.quorvel.Quorvel");
    QApplication::setWindowIcon(resources::LoadIcon(resources::IDR_MAINFRAME));
    MapCommand(resources::ID_APP_ABOUT, [this] { OnAppAbout(); });
    instance = this;
}

CQuorvelApp::~CQuorvelApp() {
    mainFrame.reset();
    InstallMessageSink(nullptr);
    instance = nullptr;
}

GameHistory* CQuorvelApp::GetHistory() const {
    return mainFrame != nullptr ? mainFrame->GetHistory() : nullptr;
}

QString CQuorvelApp::FileArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith('-')) {
            return arguments[i];
        }
    }
    return {};
}

bool CQuorvelApp::InitInstance(const QStringList& arguments) {
    InstallMessageSink(&messageSink);

    mainFrame = std::make_unique<CMainFrame>();
    if (!mainFrame->Create()) {
        return false;
    }
    mainFrame->SetApplicationTarget(this);
    framework::DocManager& documents = mainFrame->Documents();
    documents.SetDocTemplate(framework::DocTemplate::Make<CQuorvelDoc, CChildFrame, CQuorvelView>(
        resources::IDR_QUORVTYPE));

    // Only a convenience for the desktop: whatever fails here, the game starts.
    DesktopRegistration(QCoreApplication::applicationFilePath()).RegisterForUser();

    const QString file = FileArgument(arguments);
    if (file.isEmpty()) {
        if (documents.OnFileNew() == nullptr) {
            return false;
        }
    } else if (documents.OpenDocumentFile(QFileInfo(file).absoluteFilePath()) == nullptr) {
        return false;
    }

    // Placed over the whole work area as well, for desktops without a window manager, which
    // leave maximizing to the program.
    if (const QScreen* screen = mainFrame->screen()) {
        mainFrame->setGeometry(screen->availableGeometry());
    }
    mainFrame->showMaximized();
    return true;
}

void CQuorvelApp::OnAppAbout() {
    CAboutDlg about(mainFrame.get());
    about.DoModal();
}
