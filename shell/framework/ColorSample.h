#pragma once

#include "shell/framework/ColorRef.h"

#include <QPointer>

class QWidget;

namespace framework {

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

    void Paint(ColorRef color);

    // Opens the colour chooser (no parent, all its parts shown) on the colour; true with the
    // chosen colour stored in it when the user pressed OK.
    static bool ChooseColor(ColorRef& color);

private:
    QPointer<QWidget> field;
    QPointer<QWidget> surface;
};

} // namespace framework
