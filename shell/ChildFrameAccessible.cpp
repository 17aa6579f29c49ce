/*
 * Gives Qt an accessible interface of its own for document windows, made by a factory that Qt asks
 * by class name.
 */
#include "shell/ChildFrameAccessible.h"

#include "shell/CChildFrame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMdiArea>

namespace {

class ChildFrameAccessible : public QAccessibleWidget {
public:
    explicit ChildFrameAccessible(QMdiSubWindow* frame)
        : QAccessibleWidget(frame, QAccessible::Window) {}

    QAccessibleInterface* parent() const override {
        // A frame outside any document area falls back to the parent Qt reports.
        QMdiArea* area = Frame()->mdiArea();
        return area != nullptr ? QAccessible::queryAccessibleInterface(area)
                               : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            QString title = Frame()->windowTitle();
            // "[*]" is Qt's placeholder for the modified mark in a window title and is not meant
            // to be read out.
            return title.remove(QStringLiteral("[*]"));
        }
        return QAccessibleWidget::text(kind);
    }

private:
    QMdiSubWindow* Frame() const { return static_cast<QMdiSubWindow*>(widget()); }
};

QAccessibleInterface* ChildFrameFactory(const QString& className, QObject* object) {
    // Null leaves other classes to Qt's remaining factories.
    return className == QLatin1String(CChildFrame::staticMetaObject.className())
               ? new ChildFrameAccessible(static_cast<QMdiSubWindow*>(object))
               : nullptr;
}

} // namespace

void InstallChildFrameAccessible() {
    // The static's initializer runs once, so repeated calls install a single factory.
    static const bool installed = (QAccessible::installFactory(&ChildFrameFactory), true);
    (void)installed;
}
