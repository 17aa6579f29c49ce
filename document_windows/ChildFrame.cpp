/*
 * Links an MDI subwindow to the document shown in it. The document is reached through the view
 * that is the frame's widget, so a frame without a view has none, and the title and close code
 * allow for that. The document's list of frames decides both the number in the title and whether
 * closing must ask first.
 */
#include "document_windows/ChildFrame.h"

#include "document_windows/Document.h"
#include "document_windows/View.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace framework {

ChildFrame::ChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    // Closing destroys the frame instead of only hiding it.
    setAttribute(Qt::WA_DeleteOnClose);
}

ChildFrame::~ChildFrame() = default;

View* ChildFrame::GetActiveView() const {
    return dynamic_cast<View*>(widget());
}

Document* ChildFrame::GetDocument() const {
    const View* view = GetActiveView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

void ChildFrame::ActivateFrame() {
    showMaximized();
    if (QMdiArea* area = mdiArea()) {
        area->setActiveSubWindow(this);
    }
}

void ChildFrame::UpdateFrameTitle() {
    const Document* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const QList<ChildFrame*> frames = document->GetFrames();
    QString title = document->GetTitle();
    // The number is the place in the document's list, from 1: with two frames the titles end in
    // ":1" and ":2", and a single frame gets no number. Frames already titled keep their old text
    // until this is called on them again.
    if (frames.size() > 1) {
        title += QString(":%1").arg(frames.indexOf(const_cast<ChildFrame*>(this)) + 1);
    }
    setWindowTitle(title);
}

void ChildFrame::closeEvent(QCloseEvent* event) {
    Document* document = GetDocument();
    // The last window of a modified document asks before the document goes with it.
    if (document != nullptr && document->GetFrames().size() == 1 && !document->SaveModified()) {
        // SaveModified returned false, so the window stays open and the document is kept.
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

} // namespace framework

namespace framework {

bool ChildFrame::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the main window still handle its own title change; only the base
    // class's reaction is skipped.
    if (watched == window() && watched != this && event->type() == QEvent::WindowTitleChange) {
        return false;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace framework
