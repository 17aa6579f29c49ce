/*
 * Turns a dialog template into a QDialog with live controls. Construction creates the widgets in
 * template order and then widens the layout until their texts fit. Showing the dialog runs
 * OnInitDialog, which fills the controls through DoDataExchange; the OK and Cancel paths meet in
 * OnOK and OnCancel and close through EndDialog. The lists tabOrder and tabOrderStyles run
 * parallel to the template's controls, and grouping, focus movement and layout rely on equal
 * indexes.
 */
#include "shell/framework/TemplateDialog.h"

#include "shell/framework/ColorSample.h"
#include "shell/framework/ControlText.h"
#include "shell/framework/DataExchange.h"
#include "shell/framework/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace framework {

namespace {

constexpr int kIconPixels = 32;

// A radio button or check box that the program checks, not the click.
template <class Button>
class ManualButton : public Button {
public:
    using Button::Button;

protected:
    // A click still emits clicked but leaves the check mark alone, so the handler decides what is
    // checked.
    void nextCheckState() override {}
};

template <class Button>
QAbstractButton* MakeButton(const QString& text, unsigned style) {
    if ((style & StyleAuto) != 0) {
        return new Button(text);
    }
    return new ManualButton<Button>(text);
}

} // namespace

// The units of 1 by 1 are only a starting value, replaced when Build fits the layout. OnInitDialog
// is not called from here, because a derived class's override could not run yet; it waits for
// setVisible.
TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), units(1, 1) {
    Build(dialogTemplate);
}

TemplateDialog::~TemplateDialog() = default;

QWidget* TemplateDialog::GetDlgItem(int id) const {
    return controls.value(id, nullptr);
}

// Collects the radio buttons from the given control up to the next one with StyleGroup. With
// radios 10 (group), 11 and 12 followed by a button 13 (group), RadioGroup(10) gives 10, 11 and
// 12. An unknown id gives an empty list.
QList<QWidget*> TemplateDialog::RadioGroup(int firstId) const {
    QList<QWidget*> group;
    QWidget* first = GetDlgItem(firstId);
    std::size_t index = 0;
    while (index < tabOrder.size() && tabOrder[index] != first) {
        ++index;
    }
    for (std::size_t at = index; at < tabOrder.size(); ++at) {
        // The first control usually carries StyleGroup itself, so its own flag must not end the
        // search.
        if (at != index && (tabOrderStyles[at] & StyleGroup) != 0) {
            break;
        }
        if (qobject_cast<QRadioButton*>(tabOrder[at]) != nullptr) {
            group.append(tabOrder[at]);
        }
    }
    return group;
}

// One DoDataExchange serves both directions: true takes the values from the controls and checks
// them, false puts them into the controls. The result is false when the exchange failed.
bool TemplateDialog::UpdateData(bool saveAndValidate) {
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

void TemplateDialog::ConnectClicked(int id, std::function<void()> handler) {
    // An id without a button is ignored. A second call for the same id adds another handler and
    // keeps the first.
    if (auto* button = Item<QAbstractButton>(id)) {
        connect(button, &QAbstractButton::clicked, this,
                [handler = std::move(handler)] { handler(); });
    }
}

void TemplateDialog::SetTimer(unsigned id, int milliseconds) {
    // The reference into the map lets the new timer be stored by plain assignment. Setting an id
    // again restarts its one timer with the new interval.
    QTimer*& timer = timers[id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(milliseconds);
}

void TemplateDialog::KillTimer(unsigned id) {
    if (const auto found = timers.find(id); found != timers.end()) {
        // The timer stays in the map, stopped, so that SetTimer can start it again; RunningTimers
        // therefore has to test isActive.
        found->second->stop();
    }
}

std::map<unsigned, int> TemplateDialog::RunningTimers() const {
    std::map<unsigned, int> running;
    for (const auto& [id, timer] : timers) {
        if (timer->isActive()) {
            running.emplace(id, timer->interval());
        }
    }
    return running;
}

// QDialog's own ways of closing, such as Escape arriving in reject, are sent through the same
// handlers as the buttons. An OnOK or OnCancel override must close with EndDialog, since calling
// accept or reject there would recurse.
void TemplateDialog::accept() {
    OnOK();
}

void TemplateDialog::reject() {
    OnCancel();
}

void TemplateDialog::setVisible(bool visible) {
    // Initialisation runs at each change from hidden to shown, before the window appears. A
    // repeated show of a visible dialog skips it, which keeps what the user has typed.
    if (visible && !isVisible()) {
        // True asks for the focus to go to the first enabled Tab stop in template order; false
        // leaves the focus where OnInitDialog put it.
        if (OnInitDialog()) {
            for (QWidget* control : tabOrder) {
                if (control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) != 0) {
                    control->setFocus(Qt::OtherFocusReason);
                    break;
                }
            }
        }
    }
    QDialog::setVisible(visible);
}

bool TemplateDialog::focusNextPrevChild(bool next) {
    const QWidget* focus = focusWidget();
    // The focus may sit on a child inside a control, so the control's descendants count as the
    // control.
    const auto holdsFocus = [focus](const QWidget* control) {
        return focus != nullptr && (control == focus || control->isAncestorOf(focus));
    };
    const auto found = std::find_if(tabOrder.begin(), tabOrder.end(), holdsFocus);
    if (found == tabOrder.end()) {
        return QDialog::focusNextPrevChild(next);
    }
    const auto count = static_cast<std::ptrdiff_t>(tabOrder.size());
    const std::ptrdiff_t at = found - tabOrder.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        // Adding count before the second remainder keeps the index from going negative: with five
        // controls, one step back from index 0 gives (-1 + 5) % 5 = 4. The loop ends before it
        // comes round to the starting control.
        QWidget* control = tabOrder[static_cast<std::size_t>(
            ((next ? at + step : at - step) % count + count) % count)];
        // A radio button that gets the focus takes Tab focus from the others of its group;
        // here they stay stops of their own.
        const Qt::FocusPolicy policy = control->focusPolicy();
        const bool stop =
            (policy & Qt::TabFocus) != 0 ||
            (qobject_cast<QRadioButton*>(control) != nullptr && policy != Qt::NoFocus);
        if (control->isEnabled() && control->isVisibleTo(this) && stop) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool TemplateDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void TemplateDialog::DoDataExchange(DataExchange& /*exchange*/) {}

void TemplateDialog::OnOK() {
    // When validation fails the dialog stays open.
    if (UpdateData(true)) {
        EndDialog(QDialog::Accepted);
    }
}

void TemplateDialog::OnCancel() {
    EndDialog(QDialog::Rejected);
}

void TemplateDialog::OnTimer(unsigned /*id*/) {}

void TemplateDialog::EndDialog(int result) {
    // The dialog object can outlive its closing, and a running timer would go on calling OnTimer
    // on the hidden dialog.
    for (auto& entry : timers) {
        entry.second->stop();
    }
    done(result);
}

void TemplateDialog::Build(const DialogTemplate& dialogTemplate) {
    setWindowTitle(dialogTemplate.caption);
    QFont dialogFont(dialogTemplate.fontName.isEmpty() ? font().family() : dialogTemplate.fontName);
    dialogFont.setPointSize(dialogTemplate.fontPointSize > 0 ? dialogTemplate.fontPointSize : 8);
    dialogFont.setStyleHint(QFont::SansSerif);
    setFont(dialogFont);

    QButtonGroup* radioGroup = nullptr;
    QWidget* previousFocusable = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control);
        // The parent has to be set before setTabOrder below, which needs both widgets in the same
        // window.
        widget->setParent(this);
        if ((control.style & StyleDisabled) != 0) {
            widget->setEnabled(false);
        }
        // An id of -1 marks a control that cannot be looked up. It still enters the lists below,
        // or their indexes would drift from the template's.
        if (control.id != -1) {
            controls.insert(control.id, widget);
        }
        tabOrder.push_back(widget);
        tabOrderStyles.push_back(control.style);

        // A group runs from the control that starts it up to the next one that does.
        if ((control.style & StyleGroup) != 0) {
            // The next radio button then opens a new button group, so that checking it does not
            // clear one in the group before.
            radioGroup = nullptr;
        }
        if (!control.accessibleName.isEmpty()) {
            widget->setAccessibleName(control.accessibleName);
        }
        // The button group makes its buttons exclusive; they stay auto-exclusive as well,
        // which is what has them report themselves as radio buttons, not check boxes.
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (radioGroup == nullptr) {
                radioGroup = new QButtonGroup(this);
            }
            radioGroup->addButton(radio);
        }
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            if (previousFocusable != nullptr) {
                setTabOrder(previousFocusable, widget);
            }
            previousFocusable = widget;
        }
        // The ids 1 and 2 get their handlers here, so a derived class overrides OnOK or OnCancel
        // and needs no ConnectClicked for them.
        if (control.id == 1 || control.id == 2) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                const bool ok = control.id == 1;
                connect(button, &QAbstractButton::clicked, this, [this, ok] {
                    if (ok) {
                        OnOK();
                    } else {
                        OnCancel();
                    }
                });
            }
        }
    }
    // Frames and tab controls lie behind the controls they surround.
    for (QWidget* widget : tabOrder) {
        if (qobject_cast<QGroupBox*>(widget) != nullptr ||
            qobject_cast<QTabWidget*>(widget) != nullptr) {
            widget->lower();
        }
    }
    // This comes last because measuring needs the dialog font and all the controls in place.
    FitUnits(dialogTemplate);
}

// Sets the dialog's size and each control's geometry from the current units; FitUnits repeats it
// for every width it tries. The template must be the one Build used, since controls are matched by
// index.
void TemplateDialog::Place(const DialogTemplate& dialogTemplate) {
    setFixedSize(units.ToPixels(QRect(QPoint(), dialogTemplate.size)).size());
    for (std::size_t at = 0; at < tabOrder.size(); ++at) {
        const ControlTemplate& control = dialogTemplate.controls[at];
        QRect place = units.ToPixels(control.rect);
        if (control.kind == ControlKind::Icon) {
            // Icons keep a fixed pixel size and do not stretch with the units; only their position
            // follows them.
            place.setSize(QSize(kIconPixels, kIconPixels));
        }
        tabOrder[at]->setGeometry(place);
    }
}

int TemplateDialog::ArrowsOnField(const DialogTemplate& dialogTemplate, std::size_t field) const {
    // An up-down control at a field's right edge takes its width from the field once it is
    // attached to it as its buddy.
    const QRect place = dialogTemplate.controls[field].rect;
    if (dialogTemplate.controls[field].kind != ControlKind::Edit) {
        return 0;
    }
    for (std::size_t at = 0; at < tabOrder.size(); ++at) {
        const ControlTemplate& arrows = dialogTemplate.controls[at];
        // The arrows belong to the field when they share its top and start within one dialog unit
        // of its right edge: for a field at x 10 and 40 wide, at x 49, 50 or 51.
        if (arrows.kind == ControlKind::UpDown && arrows.rect.y() == place.y() &&
            std::abs(arrows.rect.x() - (place.x() + place.width())) <= 1) {
            // This is the width in pixels, as Place last set it, so Place must run before the
            // texts are measured.
            return tabOrder[at]->width();
        }
    }
    return 0;
}

bool TemplateDialog::TextsFit(const DialogTemplate& dialogTemplate) const {
    for (std::size_t at = 0; at < tabOrder.size(); ++at) {
        const ControlTemplate& control = dialogTemplate.controls[at];
        // An icon shows a picture and an up-down control no text, whatever their templates hold.
        if (control.kind == ControlKind::Icon || control.kind == ControlKind::UpDown) {
            continue;
        }
        const QFontMetrics metrics = tabOrder[at]->fontMetrics();
        const int room = ControlTextRoom(*tabOrder[at]) - ArrowsOnField(dialogTemplate, at);
        // Each line is measured by itself. The widest value the control may later show is checked
        // with its initial text, and an empty one adds a line of width 0.
        for (const QString& text : (control.text + '\n' + control.widestValue).split('\n')) {
            if (metrics.horizontalAdvance(text) > room) {
                return false;
            }
        }
    }
    return true;
}

void TemplateDialog::FitUnits(const DialogTemplate& dialogTemplate) {
    // The templates were laid out for a narrower font than this platform may have: where a
    // text would be cut, the horizontal unit grows until every text fits, so the whole
    // dialog widens evenly and every control keeps its place in dialog units.
    const DialogUnits fontUnits = DialogUnits::ForFont(font());
    // Growth stops at twice the font's own width: a base width of 6 tries 6 to 12. If no width
    // fits, the dialog keeps the widest layout. The vertical unit does not change.
    const int widest = 2 * fontUnits.BaseWidth();
    for (int baseWidth = fontUnits.BaseWidth(); baseWidth <= widest; ++baseWidth) {
        units = DialogUnits(baseWidth, fontUnits.BaseHeight());
        Place(dialogTemplate);
        if (TextsFit(dialogTemplate)) {
            return;
        }
    }
}

// Returns a widget without a parent; Build takes it over with setParent.
QWidget* TemplateDialog::CreateControl(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(control.text);
        if ((control.style & StyleDefault) != 0) {
            button->setDefault(true);
        }
        return button;
    }
    case ControlKind::Edit: {
        // A colour sample field does not receive the template's text.
        QLineEdit* edit = (control.style & StyleColorSample) != 0 ? new ColorSampleField
                                                                  : new QLineEdit(control.text);
        edit->setFrame((control.style & StyleNoBorder) == 0);
        edit->setReadOnly((control.style & StyleReadOnly) != 0);
        if ((control.style & StyleDigitsOnly) != 0) {
            // The pattern also accepts an empty field, so a missing number has to be caught in the
            // data exchange.
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        }
        return edit;
    }
    case ControlKind::Label:
    case ControlKind::CenteredLabel: {
        auto* label = new QLabel(control.text);
        label->setAlignment(
            (control.kind == ControlKind::Label ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
        // Markup characters in a label's text are shown as they are.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(control.text);
        // A group box surrounds other controls, and mouse events on it pass through to what lies
        // beneath.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case ControlKind::RadioButton:
        return MakeButton<QRadioButton>(control.text, control.style);
    case ControlKind::CheckBox:
        return MakeButton<QCheckBox>(control.text, control.style);
    case ControlKind::UpDown:
        return new UpDown;
    case ControlKind::Tab:
        return new QTabWidget;
    case ControlKind::Icon: {
        auto* icon = new QLabel;
        // For an icon the template's text is the image's file name, not a caption.
        icon->setPixmap(QIcon(control.text).pixmap(kIconPixels, kIconPixels));
        return icon;
    }
    }
    // Reached only for a kind without a case above. The plain widget keeps the result non-null,
    // which Build relies on, and keeps the lists aligned.
    return new QWidget;
}

} // namespace framework
