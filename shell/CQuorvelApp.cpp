#include "shell/CQuorvelApp.h"

#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/ChildFrame.h"
#include "document_windows/DocTemplate.h"
#include "document_windows/MessageBox.h"
#include "resources/Images.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "shell/CChildFrame.h"
#include "shell/CMainFrame.h"
#include "shell/DesktopRegistration.h"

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
}

CQuorvelApp::~CQuorvelApp() {
    mainFrame.reset();
    InstallMessageSink(nullptr);
}

bool CQuorvelApp::InitInstance(const QStringList& arguments, const std::optional<QString>& moves) {
    InstallMessageSink(&messageSink);

    mainFrame = std::make_unique<CMainFrame>();
    if (!mainFrame->Create()) {
        return false;
    }
    framework::DocManager& documents = mainFrame->Documents();
    // Every document counts its finished games in the main window's statistics.
    framework::DocTemplate::Factories factories =
        framework::DocTemplate::FactoriesOf<CQuorvelDoc, CChildFrame, CQuorvelView>();
    factories.document = [history = mainFrame->GetHistory()]() -> framework::Document* {
        return new CQuorvelDoc(history);
    };
    auto docTemplate = std::make_unique<framework::DocTemplate>(
        resources::ProgramResources(), resources::IDR_QUORVTYPE, std::move(factories));
    docTemplate->AddFileType({QObject::tr("Gomocup game (*.psq)"), ".psq"});
    documents.SetDocTemplate(std::move(docTemplate));

    // Only a convenience for the desktop: whatever fails here, the game starts.
    DesktopRegistration(QCoreApplication::applicationFilePath()).RegisterForUser();

    const QStringList files = arguments.mid(1);
    if (files.isEmpty() && !moves && documents.OnFileNew() == nullptr) {
        return false;
    }
    for (const QString& file : files) {
        if (documents.OpenDocumentFile(file) == nullptr) {
            return false;
        }
    }
    if (moves) {
        auto* document = qobject_cast<CQuorvelDoc*>(documents.OnFileNew());
        const QList<framework::ChildFrame*> frames =
            document != nullptr ? document->GetFrames() : QList<framework::ChildFrame*>{};
        if (frames.isEmpty() ||
            !document->PasteMoves(frames.first()->GetActiveView(), moves->toStdString())) {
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
