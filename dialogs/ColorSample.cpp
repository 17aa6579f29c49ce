/*
 * Paints a field in one colour and keeps its spoken description in step with it. ChooseColor()
 * goes through SetColor(), so stored colour, description and repaint change together.
 */
#include "dialogs/ColorSample.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColorDialog>
#include <QPainter>

namespace {

QAccessibleInterface* SampleAccessible(const QString& className, QObject* object) {
    // Qt asks with class names of other widgets too; null leaves those to their usual interfaces.
    if (className != QLatin1String(ColorSample::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

QString Description(const QColor& color) {
    return QString("red %1, green %2, blue %3")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

} // namespace

ColorSample::ColorSample(QWidget* parent) : QLineEdit(parent) {
    // Before anything that would make Qt build the edit's own interface for this field.
    static const bool installed = [] {
        // Runs with the first sample only, so the factory is installed once for them all.
        QAccessible::installFactory(&SampleAccessible);
        return true;
    }();
    (void)installed;
    setFrame(false);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleDescription(Description(framework::ToQColor(color)));
}

void ColorSample::SetColor(framework::ColorRef value) {
    color = value;
    setAccessibleDescription(Description(framework::ToQColor(color)));
    update();
}

bool ColorSample::ChooseColor() {
    QColorDialog chooser(framework::ToQColor(color), nullptr);
    if (chooser.exec() != QDialog::Accepted) {
        return false;
    }
    SetColor(framework::ToColorRef(chooser.selectedColor()));
    return true;
}

// The edit's own painting is not called, so its text and disabled look never show.
void ColorSample::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), framework::ToQColor(color));
}
