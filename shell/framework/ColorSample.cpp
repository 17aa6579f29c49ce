#include "shell/framework/ColorSample.h"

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

} // namespace

ColorSample::~ColorSample() {
    delete surface.data();
}

void ColorSample::Attach(QWidget* newField) {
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
    if (auto* sampleSurface = static_cast<SampleSurface*>(surface.data())) {
        sampleSurface->SetColor(ToQColor(color));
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
