/*
 * Turns a table of control rows into the widgets of a dialog and looks for a layout in which their
 * texts fit. BuildDialog sets the font, makes one widget per row with MakeControl, and then tries
 * wider and wider horizontal units, calling Place and TextsFit for each. The widget list and the
 * rows run in parallel: the same index means the same control in both, and Place and TextsFit rely
 * on it. The widgets are children of the dialog, which deletes them.
 */
#include "dialogs/DialogControls.h"

#include "dialogs/ColorSample.h"
#include "dialogs/UpDown.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <optional>
#include <vector>

namespace {

constexpr int kIconPixels = 32;

// A text of the dialog's table in the user's language: the table marks its texts with
// QT_TRANSLATE_NOOP under the dialog's class, the context tr() translates its other texts in.
QString TableText(const QDialog& dialog, const char* text) {
    if (text == nullptr || *text == '\0') {
        return {};
    }
    // metaObject() is virtual, so during construction it answers for the class whose constructor
    // is running. BuildDialog called from the dialog's own constructor thus gets the right
    // context; called from a base class's, it would look under the base's name.
    return QCoreApplication::translate(dialog.metaObject()->className(), text);
}

QWidget* MakeControl(const DialogControl& row, QDialog& dialog) {
    const QString text = TableText(dialog, row.text);
    switch (row.kind) {
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, &dialog);
        button->setDefault(row.kind == ControlKind::DefaultButton);
        return button;
    }
    case ControlKind::Edit:
    case ControlKind::NumberField: {
        auto* edit = new QLineEdit(text, &dialog);
        if (row.kind == ControlKind::NumberField) {
            // The pattern also matches an empty text, so a dialog still has to check for one when
            // it reads the field.
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        }
        return edit;
    }
    case ControlKind::ColorSample: {
        auto* sample = new ColorSample(&dialog);
        sample->setEnabled(false);
        return sample;
    }
    case ControlKind::Label:
    case ControlKind::CentredLabel: {
        auto* label = new QLabel(text, &dialog);
        label->setAlignment((row.kind == ControlKind::Label ? Qt::AlignLeft : Qt::AlignHCenter) |
                            Qt::AlignTop);
        // Keeps a text with "<" in it from being taken for markup, and matches TextsFit, which
        // measures the characters as they stand.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(text, &dialog);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        return frame;
    }
    case ControlKind::Radio:
        return new QRadioButton(text, &dialog);
    case ControlKind::Check:
        return new QCheckBox(text, &dialog);
    case ControlKind::Arrows:
        return new UpDown(&dialog);
    case ControlKind::Tabs:
        return new QTabWidget(&dialog);
    case ControlKind::Icon:
        return new QLabel(&dialog);
    }
    return new QWidget(&dialog);
}

// The font's units: a quarter of the average width of the 52 Latin letters, rounded, and an
// eighth of the character height.
QSize FontUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // Worked in integers: 338 pixels for the 52 letters give 338 / 26 = 13 and (13 + 1) / 2 = 7,
    // the average of 6.5 rounded up. The size returned holds the whole average width and height;
    // ToPixels divides by 4 and 8.
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

// Units in pixels, rounded to the nearest; a rectangle is converted by its edges, so two
// controls that meet in dialog units meet in pixels too.
QRect ToPixels(QSize base, int x, int y, int width, int height) {
    // With a base width of 6, x 13 and width 50 give (78 + 2) / 4 = 20 and (378 + 2) / 4 = 95.
    // QRect takes its last pixel, hence the 1 less: pixels 20 to 94, and a neighbour at unit 63
    // starts at 95.
    const auto across = [base](int units) { return (units * base.width() + 2) / 4; };
    const auto down = [base](int units) { return (units * base.height() + 4) / 8; };
    return QRect(QPoint(across(x), down(y)), QPoint(across(x + width) - 1, down(y + height) - 1));
}

// The width a label, button or frame leaves for one line of its text, as its style draws it;
// nothing for the other controls, whose texts the program does not measure.
std::optional<int> TextRoom(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->contentsRect().width() - 2 * label->margin();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents =
            qobject_cast<const QRadioButton*>(button) != nullptr ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox*>(button) != nullptr  ? QStyle::SE_CheckBoxContents
                                                                 : QStyle::SE_PushButtonContents;
        return button->style()->subElementRect(contents, &option, button).width();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        // The title starts after the frame's indent and ends before its far side, the same
        // indent in.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        return frame->width() - 2 * title.x();
    }
    return std::nullopt;
}

bool TextsFit(const QDialog& dialog, std::span<const DialogControl> rows,
              const std::vector<QWidget*>& controls) {
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const std::optional<int> room = TextRoom(*controls[at]);
        if (!room) {
            continue;
        }
        const DialogControl& row = rows[at];
        // A null widest adds an empty line, which takes no width. A row with the text "[...]" and
        // the widest "-2147483648" is measured as two separate lines.
        const QStringList texts =
            (TableText(dialog, row.text) + '\n' + QString::fromUtf8(row.widest)).split('\n');
        const QFontMetrics metrics = controls[at]->fontMetrics();
        for (const QString& text : texts) {
            if (metrics.horizontalAdvance(text) > *room) {
                return false;
            }
        }
    }
    return true;
}

void Place(QDialog& dialog, QSize base, QSize size, std::span<const DialogControl> rows,
           const std::vector<QWidget*>& controls) {
    dialog.setFixedSize(ToPixels(base, 0, 0, size.width(), size.height()).size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const DialogControl& row = rows[at];
        QRect place = ToPixels(base, row.x, row.y, row.width, row.height);
        if (row.kind == ControlKind::Icon) {
            place.setSize(QSize(kIconPixels, kIconPixels));
        }
        controls[at]->setGeometry(place);
    }
}

} // namespace

void BuildDialog(QDialog& dialog, const QString& caption, QSize size,
                 std::span<const DialogControl> rows) {
    dialog.setWindowTitle(caption);
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    dialog.setFont(font);

    std::vector<QWidget*> controls;
    for (const DialogControl& row : rows) {
        QWidget* control = MakeControl(row, dialog);
        control->setObjectName(QString::fromUtf8(row.name));
        if (row.accessibleName != nullptr) {
            control->setAccessibleName(TableText(dialog, row.accessibleName));
        }
        controls.push_back(control);
    }
    // Done once all widgets exist, as lower() puts each under its siblings at that moment; of
    // several, the last one in the table ends lowest.
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (rows[at].kind == ControlKind::Frame || rows[at].kind == ControlKind::Tabs) {
            controls[at]->lower();
        }
    }

    const QSize fontUnits = FontUnits(dialog.font());
    // From a font width of 6 this tries 6 to 12 and keeps the first that fits; if none does, the
    // placement at 12 stands.
    for (int width = fontUnits.width(); width <= 2 * fontUnits.width(); ++width) {
        // Place comes first because TextsFit reads the room from the widgets' present size.
        Place(dialog, QSize(width, fontUnits.height()), size, rows, controls);
        if (TextsFit(dialog, rows, controls)) {
            return;
        }
    }
}
