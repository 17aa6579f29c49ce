/*
 * Lets the user choose the rule for the next games from four radio buttons. A rule is handled
 * purely as its button's position in the group, both when the dialog opens and when Chosen reads
 * it back, so no table translates between the two.
 */
#include "dialogs/CRulesDlg.h"

#include "dialogs/DialogControls.h"
#include "dialogs/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// The order of these rows does not set the rule numbers; the list given to RadioGroup does.
constexpr DialogControl kControls[] = {
    {ControlKind::Frame, "", QT_TRANSLATE_NOOP("CRulesDlg", "Play the next games by the rule"), 7,
     7, 196, 80},
    {ControlKind::Radio, "freestyle",
     QT_TRANSLATE_NOOP("CRulesDlg", "Free-style: five or more wins"), 16, 22, 180, 10},
    {ControlKind::Radio, "standard", QT_TRANSLATE_NOOP("CRulesDlg", "Standard: exactly five"), 16,
     38, 180, 10},
    {ControlKind::Radio, "renju",
     QT_TRANSLATE_NOOP("CRulesDlg", "Renju: the first player has forbidden moves"), 16, 54, 180,
     10},
    {ControlKind::Radio, "caro",
     QT_TRANSLATE_NOOP("CRulesDlg", "Caro: a blocked five does not win"), 16, 70, 180, 10},
    {ControlKind::DefaultButton, "ok", QT_TRANSLATE_NOOP("CRulesDlg", "OK"), 44, 94, 50, 14},
    {ControlKind::Button, "cancel", QT_TRANSLATE_NOOP("CRulesDlg", "Cancel"), 116, 94, 50, 14},
};

} // namespace

CRulesDlg::CRulesDlg(std::int32_t rule, QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, QT_TRANSLATE_NOOP("CRulesDlg", "Rules"), QSize(210, 115), kControls);
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Find<QPushButton>(*this, "cancel"), &QPushButton::clicked, this, &QDialog::reject);
    // In the order of the rules.
    rules = new RadioGroup({Find<QRadioButton>(*this, "freestyle"),
                            Find<QRadioButton>(*this, "standard"),
                            Find<QRadioButton>(*this, "renju"), Find<QRadioButton>(*this, "caro")},
                           this);
    // Free-style is 0, standard 1, Renju 2 and Caro 3, so a rule of 2 opens with Renju checked.
    rules->Check(rule);
}

// Reads the group as it stands, so the caller has to look at the dialog's result to tell OK from
// Cancel.
std::int32_t CRulesDlg::Chosen() const {
    return rules->Index();
}
