/*
 * Keeps one behaviour code and a group of option buttons in step. A click stores its code in the
 * field, and the exchange then checks the matching button.
 */
#include "dialogs/CBehaviourDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "settings/Behaviour.h"
#include "shell/framework/DataExchange.h"

#include <array>

CBehaviourDlg::CBehaviourDlg(QWidget* parent)
    : TemplateDialog(resources::LoadDialog(resources::IDD_BEHAVIOUR), parent) {
    // The buttons in the order of the behaviours they stand for.
    constexpr std::array<int, kBehaviours.size()> buttons = {
        resources::IDC_AGRESSIVE, resources::IDC_PASSIVE, resources::IDC_CARELESS,
        resources::IDC_CRAZY,     resources::IDC_CLASSIC, resources::IDC_MASTER};
    for (const Behaviour choice : kBehaviours) {
        // The code is used directly as an index into the buttons, so the codes must run from 0
        // without gaps.
        ConnectClicked(buttons[static_cast<std::size_t>(CodeOf(choice))],
                       [this, choice] { Choose(CodeOf(choice)); });
    }
}

void CBehaviourDlg::DoDataExchange(framework::DataExchange& exchange) {
    exchange.Radio(resources::IDC_AGRESSIVE, behaviour);
}

void CBehaviourDlg::Choose(std::int32_t code) {
    behaviour = code;
    UpdateData(false);
}
