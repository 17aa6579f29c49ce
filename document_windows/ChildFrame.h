#pragma once

#include <QMdiSubWindow>

namespace framework {

class Document;
class View;

// The frame of one document window inside the main window's QMdiArea. Its title is the
// document's, with ":n" added while the document has several windows. Closing the last
// window of a document closes the document (after asking to save changes if it is modified).
class ChildFrame : public QMdiSubWindow {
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
    // Keeps QMdiSubWindow from writing "<title> - [<window>]" into the main window's title on
    // every change of it: the main window makes its own title.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace framework
