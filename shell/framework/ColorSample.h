#pragma once

#include "shell/framework/ColorRef.h"

#include <QLineEdit>
#include <QPointer>

class QWidget;

namespace framework {

// The field a colour sample is painted on. It looks and behaves as the read-only edit it is,
// but assistive technology sees a picture named after the colour it sets (its accessible
// name) and described by the colour painted on it, not an empty editable text.
class ColorSampleField : public QLineEdit {
    Q_OBJECT

public:
    explicit ColorSampleField(QWidget* parent = nullptr);
};

// Paints a field of a dialog (a disabled, read-only edit) in a colour: once attached, Paint
// covers the field's whole area with the colour until the next Paint. Before the first Paint
// the field shows as it is.
class ColorSample {
public:
    ColorSample() = default;
    ColorSample(const ColorSample&) = delete;
    ColorSample& operator=(const ColorSample&) = delete;
    ~ColorSample();

    // Attaches to the field; attaching to the same field again changes nothing.
    void Attach(QWidget* field);

    // Paints the colour, and describes it to assistive technology ("red 255, green 0,
    // blue 0").
    void Paint(ColorRef color);

    // Opens the colour chooser (no parent, all its parts shown) on the colour; true with the
    // chosen colour stored in it when the user pressed OK.
    static bool ChooseColor(ColorRef& color);

private:
    QPointer<QWidget> field;
    QPointer<QWidget> surface;
};

} // namespace framework
