#include "shell/CQuorvelApp.h"

#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "resources/Images.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "shell/CAboutDlg.h"
#include "shell/CChildFrame.h"
#include "shell/CMainFrame.h"
#include "shell/DesktopRegistration.h"
#include "shell/framework/DocTemplate.h"
#include "shell/framework/MessageBox.h"

#include <QApplication>
#include <QScreen>

CQuorvelApp::CQuorvelApp() {
    const QString title = resources::LoadString(resources::IDS_APP_TITLE);
    QCoreApplication::setApplicationName(title);
    framework::SetAppTitle(title);
    QCoreApplication::setApplicationVersion("4.0");
    // So that docks and task bars show the window with its menu entry's name and icon.
    QGuiApplication::setDesktopFileName(DesktopRegistration::kEntryId);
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

bool CQuorvelApp::InitInstance(const QStringList& arguments) {
    InstallMessageSink(&messageSink);

    mainFrame = std::make_unique<CMainFrame>();
    if (!mainFrame->Create()) {
        return false;
    }
    mainFrame->SetApplicationTarget(this);
    framework::DocManager& documents = mainFrame->Documents();
    documents.SetDocTemplate(framework::DocTemplate::Make<CQuorvelDoc, CChildFrame, CQuorvelView>(
        resources::ProgramResources(), resources::IDR_QUORVTYPE));

    // Only a convenience for the desktop: whatever fails here, the game starts.
    DesktopRegistration(QCoreApplication::applicationFilePath()).RegisterForUser();

    const QStringList files = arguments.mid(1);
    if (files.isEmpty() && documents.OnFileNew() == nullptr) {
        return false;
    }
    for (const QString& file : files) {
        if (documents.OpenDocumentFile(file) == nullptr) {
            return false;
        }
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
