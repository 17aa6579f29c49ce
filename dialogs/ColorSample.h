#pragma once

#include "document_windows/ColorRef.h"

#include <QLineEdit>

// A field of a settings dialog painted in one colour, which a "Change" button beside it
// changes. It is the read-only edit without a border that such a field has always been (with
// that edit's menu), covered by its colour; assistive technology sees a picture named after
// the colour it sets (its accessible name) and described by the colour it shows ("red 255,
// green 0, blue 0"). Tab passes it by.
class ColorSample : public QLineEdit {
    Q_OBJECT

public:
    explicit ColorSample(QWidget* parent = nullptr);

    framework::ColorRef Color() const { return color; }
    void SetColor(framework::ColorRef value);

    // Opens the colour chooser (no parent, all its parts shown) on the colour; a colour chosen
    // with OK replaces it. True when one was.
    bool ChooseColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    framework::ColorRef color = 0;
};
