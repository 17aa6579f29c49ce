#pragma once

#include <QString>

class QWidget;

namespace framework {

class ChildFrame;
class Document;

// What a view of a document implements. The view itself is a widget (for the game a
// QAbstractScrollArea subclass) that also derives from View; the document template creates it
// inside a ChildFrame and attaches it to its document. Destroying the view detaches it, and a
// document whose last view goes is closed.
class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View();

    Document* GetDocument() const { return document; }
    // The child frame that holds this view, or nullptr.
    ChildFrame* GetParentFrame() const;
    // This view as a widget (the most derived object is always a QWidget).
    QWidget* Widget() const;

    // Called once when the view is first shown on its document; by default OnUpdate(nullptr).
    virtual void OnInitialUpdate();
    // Called by Document::UpdateAllViews; by default repaints the whole view.
    virtual void OnUpdate(View* sender);
    // The text of the frame's status pane that follows the active window (MdiFrame::
    // OnActiveWindowChanged); none by default.
    virtual QString StatusPaneText() const { return {}; }

private:
    friend class Document;
    Document* document = nullptr;
};

} // namespace framework
