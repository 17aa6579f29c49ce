/*
 * Builds the computer behaviour dialog from a control table, lets the user pick a way of playing
 * or another program, and holds the dialog open until the entries can be used. Seven radio buttons
 * form one group whose positions double as behaviour codes, so the group, Chosen and Other all
 * depend on the same button order. The constructor fills the fields; accept reads them back
 * through Other, and after closing a caller takes the result from Chosen and Other together.
 */
#include "dialogs/CBehaviourDlg.h"

#include "dialogs/DialogControls.h"
#include "dialogs/RadioGroup.h"
#include "document_windows/FileDialog.h"
#include "document_windows/MessageBox.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

// The place of the other program's button in the group, after the six behaviours.
constexpr int kOtherIndex = 6;
// The same limits appear in accept as 100 and 60000 milliseconds and in its message text, so a
// change here has to be made there too.
constexpr double kMinSeconds = 0.1;
constexpr double kMaxSeconds = 60.0;

// Five behaviours in rows 16 units apart and Master in a sixth row below them. The frame
// round OK and Cancel comes between Crazy and Classic in the Tab order, as it always has; the
// six buttons are one group all the same. The other program, its path and its time per move
// are at the right, its button in the same group.
constexpr DialogControl kControls[] = {
    {ControlKind::DefaultButton, "ok", QT_TRANSLATE_NOOP("CBehaviourDlg", "OK"), 13, 135, 50, 14},
    {ControlKind::Button, "cancel", QT_TRANSLATE_NOOP("CBehaviourDlg", "Cancel"), 85, 135, 50, 14},
    {ControlKind::Frame, "", QT_TRANSLATE_NOOP("CBehaviourDlg", "Set the computer behaviour as"), 7,
     7, 134, 116},
    {ControlKind::Radio, "agressive", QT_TRANSLATE_NOOP("CBehaviourDlg", "Agressive"), 50, 25, 47,
     10},
    {ControlKind::Radio, "passive", QT_TRANSLATE_NOOP("CBehaviourDlg", "Passive"), 50, 41, 47, 10},
    {ControlKind::Radio, "careless", QT_TRANSLATE_NOOP("CBehaviourDlg", "Careless"), 50, 57, 47,
     10},
    {ControlKind::Radio, "crazy", QT_TRANSLATE_NOOP("CBehaviourDlg", "Crazy"), 50, 73, 47, 10},
    {ControlKind::Frame, "", "", 7, 126, 134, 29},
    {ControlKind::Radio, "classic", QT_TRANSLATE_NOOP("CBehaviourDlg", "Classic"), 50, 89, 38, 10},
    {ControlKind::Radio, "master", QT_TRANSLATE_NOOP("CBehaviourDlg", "Master"), 50, 105, 38, 10},
    {ControlKind::Frame, "", "", 148, 7, 134, 116},
    {ControlKind::Radio, "other", QT_TRANSLATE_NOOP("CBehaviourDlg", "Other program:"), 155, 25, 70,
     10},
    {ControlKind::Edit, "path", "", 155, 41, 120, 12,
     QT_TRANSLATE_NOOP("CBehaviourDlg", "Other program")},
    {ControlKind::Button, "browse", QT_TRANSLATE_NOOP("CBehaviourDlg", "Browse..."), 225, 57, 50,
     14},
    {ControlKind::Label, "", QT_TRANSLATE_NOOP("CBehaviourDlg", "Time per move (seconds):"), 155,
     83, 84, 8},
    {ControlKind::Edit, "seconds", "", 241, 81, 34, 12,
     QT_TRANSLATE_NOOP("CBehaviourDlg", "Time per move (seconds)")},
};

} // namespace

CBehaviourDlg::CBehaviourDlg(std::int32_t behaviour, QWidget* parent, const OtherProgram& other)
    : QDialog(parent) {
    // The controls must exist before Find can look them up by the names in the table.
    BuildDialog(*this, tr("Computer behaviour"), QSize(289, 162), kControls);
    // The signal goes to the virtual accept, so OK runs the checks in this class's override before
    // the dialog can close.
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Find<QPushButton>(*this, "cancel"), &QPushButton::clicked, this, &QDialog::reject);
    connect(Find<QPushButton>(*this, "browse"), &QPushButton::clicked, this,
            &CBehaviourDlg::Browse);
    // In the order of the codes, then the other program.
    behaviours =
        new RadioGroup({Find<QRadioButton>(*this, "agressive"),
                        Find<QRadioButton>(*this, "passive"), Find<QRadioButton>(*this, "careless"),
                        Find<QRadioButton>(*this, "crazy"), Find<QRadioButton>(*this, "classic"),
                        Find<QRadioButton>(*this, "master"), Find<QRadioButton>(*this, "other")},
                       this);
    path = Find<QLineEdit>(*this, "path");
    seconds = Find<QLineEdit>(*this, "seconds");
    // The validator only filters typing: unfinished entries such as an empty field can still be
    // there when OK is pressed, which is why accept checks the range again. The field is its
    // parent and deletes it.
    auto* validator = new QDoubleValidator(kMinSeconds, kMaxSeconds, 1, seconds);
    validator->setNotation(QDoubleValidator::StandardNotation);
    seconds->setValidator(validator);
    path->setText(other.path);
    // Three significant digits are shown, so 2500 becomes 2.5, while 12345 becomes 12.3 and reads
    // back as 12300.
    seconds->setText(QLocale().toString(other.moveMilliseconds / 1000.0, 'g', 3));
    // A behaviour of 6 is turned into -1, because as an index it would check the other program's
    // button although other.chosen is false.
    behaviours->Check(other.chosen ? kOtherIndex : (behaviour == kOtherIndex ? -1 : behaviour));
}

// Returns -1 both for no checked button and for the other program; Other().chosen tells the two
// apart.
std::int32_t CBehaviourDlg::Chosen() const {
    const int index = behaviours->Index();
    return index == kOtherIndex ? -1 : index;
}

CBehaviourDlg::OtherProgram CBehaviourDlg::Other() const {
    OtherProgram other;
    other.chosen = behaviours->Index() == kOtherIndex;
    other.path = path->text().trimmed();
    bool read = false;
    const double value = QLocale().toDouble(seconds->text(), &read);
    // Text that is not a number in the user's locale gives 0, which accept refuses as below 100;
    // 2.5 gives 2500.
    other.moveMilliseconds = read ? static_cast<int>(std::lround(value * 1000.0)) : 0;
    return other;
}

// Returning without calling QDialog::accept keeps the dialog open, with the focus on the field to
// correct.
void CBehaviourDlg::accept() {
    const OtherProgram other = Other();
    // The path matters only when the other program is checked, and one made of blanks counts as
    // empty because Other trims it. The time below is checked whichever button is chosen.
    if (other.chosen && other.path.isEmpty()) {
        framework::OwnedMessageBox(this, tr("Choose the program to play against."), windowTitle(),
                                   QMessageBox::Ok, QMessageBox::Warning);
        path->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (other.moveMilliseconds < 100 || other.moveMilliseconds > 60000) {
        framework::OwnedMessageBox(this, tr("The time per move is from 0.1 to 60 seconds."),
                                   windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
        seconds->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

void CBehaviourDlg::Browse() {
    framework::FileDialog dialog(this, tr("Other program"), path->text());
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    path->setText(dialog.ChosenPath());
    // Picking a file also selects the other program; a cancelled file dialog returns earlier and
    // changes neither the path nor the checked button.
    behaviours->Check(kOtherIndex);
}
