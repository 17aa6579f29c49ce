/*
 * Turns five buttons into one number: a click stores its button's index in `behaviour`, which
 * callers set before showing the dialog and read after it is accepted.
 */
#include "board_view/CBehaviourDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "shell/framework/DataExchange.h"

#include <array>

CBehaviourDlg::CBehaviourDlg(QWidget* parent)
    : TemplateDialog(resources::LoadDialog(resources::IDD_BEHAVIOUR), parent) {
    // The buttons in the order of the codes they stand for.
    constexpr std::array<int, 5> buttons = {resources::IDC_AGRESSIVE, resources::IDC_PASSIVE,
                                            resources::IDC_CARELESS, resources::IDC_CRAZY,
                                            resources::IDC_CLASSIC};
    for (std::size_t code = 0; code < buttons.size(); ++code) {
        ConnectClicked(buttons[code], [this, code] { Choose(static_cast<std::int32_t>(code)); });
    }
}

void CBehaviourDlg::DoDataExchange(framework::DataExchange& exchange) {
    exchange.Radio(resources::IDC_AGRESSIVE, behaviour);
}

void CBehaviourDlg::Choose(std::int32_t code) {
    // The field is set before the exchange because UpdateData(false) carries fields to the
    // buttons; reversed, the old choice would stay checked.
    behaviour = code;
    UpdateData(false);
}
