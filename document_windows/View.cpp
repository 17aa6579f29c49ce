/*
 * Links a view to its widget, its frame and its document, and repaints it on updates.
 */
#include "document_windows/View.h"

#include "document_windows/ChildFrame.h"
#include "document_windows/Document.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace framework {

View::~View() {
    if (document != nullptr) {
        document->RemoveView(this);
    }
}

QWidget* View::Widget() const {
    // A cross-cast from View to the widget side of the same object; it gives null once destruction
    // has reached ~View.
    return dynamic_cast<QWidget*>(const_cast<View*>(this));
}

ChildFrame* View::GetParentFrame() const {
    for (QWidget* widget = Widget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<ChildFrame*>(widget)) {
            return frame;
        }
    }
    return nullptr;
}

void View::OnInitialUpdate() {
    OnUpdate(nullptr);
}

void View::OnUpdate(View* /*sender*/) {
    QWidget* widget = Widget();
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget)) {
        // A scroll area paints its content on the viewport, so that is the widget to repaint.
        scrollArea->viewport()->update();
    } else if (widget != nullptr) {
        widget->update();
    }
}

} // namespace framework
