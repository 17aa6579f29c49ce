#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <span>

// The kinds of control a dialog's table lists.
enum class ControlKind {
    Button,        // QPushButton
    DefaultButton, // QPushButton that Enter presses
    Edit,          // QLineEdit
    NumberField,   // QLineEdit that takes digits only
    ColorSample,   // ColorSample, disabled until the dialog enables it
    Label,         // QLabel, text left-aligned
    CentredLabel,  // QLabel, text centred
    Frame,         // QGroupBox, behind the controls it surrounds and letting their clicks through
    Radio,         // QRadioButton, grouped by the dialog (RadioGroup)
    Check,         // QCheckBox
    Arrows,        // UpDown, attached to its field by the dialog
    Tabs,          // QTabWidget, behind the controls that lie on it
    Icon,          // QLabel given a 32 by 32 picture by the dialog, whatever its size in units
};

// One control of a dialog: its kind; the name the dialog's code finds it by (empty for one it
// never addresses); its text, marked QT_TRANSLATE_NOOP("<the dialog's class>", "text"); its place
// and size in dialog units; the name assistive technology reads where the text does not say what
// the control sets (marked alike); and, for a field the program fills, the widest texts it puts
// there, one a line, which the dialog makes room for.
struct DialogControl {
    ControlKind kind;
    const char* name;
    const char* text;
    int x;
    int y;
    int width;
    int height;
    const char* accessibleName = nullptr;
    const char* widest = nullptr;
};

// Gives the dialog its caption (translated by the caller), the font "MS Sans Serif" 8 and its
// controls in the order of the table, which is the order Tab visits them, their texts translated in
// the context of the dialog's class, each placed in dialog units: a horizontal unit is a quarter of
// the font's average character width, a vertical one an eighth of its height. The dialogs were laid
// out for a narrower font than this platform may have, so where a text would be cut the horizontal
// unit grows until every text fits: the whole dialog widens evenly and each control keeps its place
// in units. The dialog's size (in units) is fixed.
void BuildDialog(QDialog& dialog, const QString& caption, QSize size,
                 std::span<const DialogControl> controls);

// The control of the dialog with the name given in its table.
template <class Control>
Control* Find(const QDialog& dialog, const char* name) {
    return dialog.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}
