#pragma once

#include "shell/framework/CommandTarget.h"

#include <QMdiSubWindow>

namespace framework {

class Document;
class View;

// The frame of one document window inside the main window's QMdiArea. Its title is the
// document's, with ":n" added while the document has several windows. Closing the last
// window of a document closes the document (after asking to save changes if it is modified).
class ChildFrame : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT

public:
    explicit ChildFrame(QWidget* parent = nullptr);
    ~ChildFrame() override;

    View* GetActiveView() const;
    Document* GetDocument() const;

    // Shows the frame and makes it the active one; the default shows it maximized inside the
    // main window, whatever state it had.
    virtual void ActivateFrame();

    // Recomputes the window title from the document title and the window number.
    void UpdateFrameTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace framework
