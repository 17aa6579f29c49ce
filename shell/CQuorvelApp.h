#pragma once

#include "shell/QtMessageSink.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

class CMainFrame;

// The application: starts the program and owns the main window.
class CQuorvelApp : public QObject {
    Q_OBJECT

public:
    CQuorvelApp();
    // Destroys the main window, which saves the statistics.
    ~CQuorvelApp() override;

    // Start-up, in this order: messages of the core shown in message boxes; the main window
    // made, having read the statistics (so that their message comes first); the document
    // type registered; the saved-game type and the program made known to the desktop; a new
    // document, or each saved game named after the program's name in `arguments`, in order;
    // the main window shown maximized. False when the program must end instead: the main
    // window could not be made, or a file could not be opened (the user has been told why).
    // With `moves`, a game of two people is started from that move string in a new document
    // after the files (a string refused is told, and the program ends).
    bool InitInstance(const QStringList& arguments, const std::optional<QString>& moves = {});

    CMainFrame* MainFrame() const { return mainFrame.get(); }

private:
    QtMessageSink messageSink;
    std::unique_ptr<CMainFrame> mainFrame;
};
