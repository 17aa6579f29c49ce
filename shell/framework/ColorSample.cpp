/*
 * Shows a colour on a dialog field by laying a child widget over it, and lets the user choose a
 * colour. Attach creates the overlay hidden, Paint colours and shows it, and an event filter keeps
 * it the size of the field. The field owns the overlay as its Qt parent, while ColorSample follows
 * both through QPointer, so either side may be destroyed first.
 */
#include "shell/framework/ColorSample.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColorDialog>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace framework {

namespace {

// Covers the field it sits on with one colour and follows the field's size.
class SampleSurface : public QWidget {
public:
    explicit SampleSurface(QWidget* field) : QWidget(field) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(field->rect());
        // No layout manages the surface, so the field's resize events are its cue to change size.
        field->installEventFilter(this);
    }

    void SetColor(const QColor& value) {
        color = value;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), color);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == parentWidget()) {
            setGeometry(parentWidget()->rect());
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QColor color;
};

QAccessibleInterface* SampleFieldAccessible(const QString& className, QObject* object) {
    // Returning nullptr leaves the other classes to the remaining factories, so a plain QLineEdit
    // keeps its usual interface.
    if (className != QLatin1String(ColorSampleField::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

QString ColorDescription(const QColor& color) {
    return QString("red %1, green %2, blue %3")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

} // namespace

ColorSampleField::ColorSampleField(QWidget* parent) : QLineEdit(parent) {
    // A picture to look at, not a field to type or read in: Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    // The static initialiser runs once per process, so further fields do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&SampleFieldAccessible);
        return true;
    }();
    (void)installed;
}

ColorSample::~ColorSample() {
    delete surface.data();
}

void ColorSample::Attach(QWidget* newField) {
    // The surface test lets a field whose surface is gone get a new one.
    if (newField == field && surface != nullptr) {
        return;
    }
    delete surface.data();
    field = newField;
    if (field == nullptr) {
        return;
    }
    auto* created = new SampleSurface(field);
    created->hide();
    surface = created;
}

void ColorSample::Paint(ColorRef color) {
    // The surface is null before Attach and after the field has been destroyed; Paint then does
    // nothing. A live surface implies a live field, its parent, which is why field is used
    // unchecked below.
    if (auto* sampleSurface = static_cast<SampleSurface*>(surface.data())) {
        sampleSurface->SetColor(ToQColor(color));
        // Painted again every second: the description changes only with the colour.
        const QString description = ColorDescription(ToQColor(color));
        if (field->accessibleDescription() != description) {
            field->setAccessibleDescription(description);
        }
        sampleSurface->raise();
        sampleSurface->show();
    }
}

bool ColorSample::ChooseColor(ColorRef& value) {
    QColorDialog dialog(ToQColor(value), nullptr);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    value = ToColorRef(dialog.selectedColor());
    return true;
}

} // namespace framework
