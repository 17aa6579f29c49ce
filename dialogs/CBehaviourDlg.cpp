#include "dialogs/CBehaviourDlg.h"

#include "dialogs/DialogControls.h"
#include "dialogs/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// Five behaviours in rows 16 units apart and Master in a sixth row below them. The frame
// round OK and Cancel comes between Crazy and Classic in the Tab order, as it always has; the
// six buttons are one group all the same.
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
};

} // namespace

CBehaviourDlg::CBehaviourDlg(std::int32_t behaviour, QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, tr("Computer behaviour"), QSize(148, 162), kControls);
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Find<QPushButton>(*this, "cancel"), &QPushButton::clicked, this, &QDialog::reject);
    // In the order of the codes.
    behaviours = new RadioGroup(
        {Find<QRadioButton>(*this, "agressive"), Find<QRadioButton>(*this, "passive"),
         Find<QRadioButton>(*this, "careless"), Find<QRadioButton>(*this, "crazy"),
         Find<QRadioButton>(*this, "classic"), Find<QRadioButton>(*this, "master")},
        this);
    behaviours->Check(behaviour);
}

std::int32_t CBehaviourDlg::Chosen() const {
    return behaviours->Index();
}
