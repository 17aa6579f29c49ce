#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace framework {

// The kinds of control a dialog template can hold, and the widgets TemplateDialog makes of them.
enum class ControlKind {
    PushButton,    // QPushButton
    Edit,          // QLineEdit
    Label,         // QLabel, text left-aligned
    CenteredLabel, // QLabel, text centred
    GroupBox,      // QGroupBox, behind the other controls
    RadioButton,   // QRadioButton, grouped from the control that starts a group
    CheckBox,      // QCheckBox
    UpDown,        // framework::UpDown
    Tab,           // QTabWidget, behind the other controls
    Icon,          // QLabel with the icon of the image path given as text
};

// Style flags of a control.
enum ControlStyle : unsigned {
    StyleGroup = 1u << 0,       // starts a group (of radio buttons)
    StyleDefault = 1u << 1,     // the default push button
    StyleReadOnly = 1u << 2,    // edit: read-only
    StyleDigitsOnly = 1u << 3,  // edit: only digits can be typed
    StyleAuto = 1u << 4,        // radio button or check box: checks itself when clicked
    StyleNoBorder = 1u << 5,    // edit: no frame
    StyleMultiLine = 1u << 6,   // edit: declared multi-line (holds no text in this program)
    StyleDisabled = 1u << 7,    // created disabled
    StyleAutoHScroll = 1u << 8, // edit: scrolls horizontally
    StyleColorSample = 1u << 9, // edit: shows a colour (ColorSampleField), never text
};

// One control: identifier (-1 for those never addressed), kind, text, place and size in dialog
// units, style flags, for a field that the program fills while the dialog is open the
// widest texts it can put there, one a line, which the dialog makes room for, and the name
// that assistive technology reads for a control whose own text does not say what it sets
// (empty: the control's text). The name is never shown.
struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::Label;
    QString text;
    QRect rect;
    unsigned style = 0;
    QString widestValue;
    QString accessibleName;
};

// A dialog: caption, client size in dialog units, font, and the controls in tab order.
struct DialogTemplate {
    int id = 0;
    QString caption;
    QSize size;
    QString fontName;
    int fontPointSize = 8;
    std::vector<ControlTemplate> controls;
};

} // namespace framework
