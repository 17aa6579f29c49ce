// The view's Settings commands.
#include "board_view/CQuorvelView.h"
#include "board_view/ViewChoices.h"
#include "dialogs/CBehaviourDlg.h"
#include "dialogs/CPlayersDlg.h"
#include "dialogs/CRulesDlg.h"
#include "dialogs/CTableDlg.h"
#include "document/CQuorvelDoc.h"
#include "document/OpponentChoice.h"
#include "document_windows/MessageBox.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"

#include <algorithm>

namespace {
std::int32_t AsStored(framework::ColorRef color) {
    // Reverses the cast made when a dialog is filled, so a colour the user leaves alone returns to
    // the configuration with its old value.
    return static_cast<std::int32_t>(color);
}
} // namespace

bool CQuorvelView::RefuseDuringGame() const {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr || !document->IsGameInProgress()) {
        return document == nullptr;
    }
    framework::AppMessageBox(
        tr("This option is not available during a game.\nYou have to abort this game first."));
    return true;
}

void CQuorvelView::OnSettingsPlayers() {
    if (RefuseDuringGame()) {
        return;
    }
    CQuorvelDoc& document = *GetDocument();
    const Players& players = document.GetGame().GetPlayers();
    const ViewConfig& config = document.GetConfig();
    CPlayersDlg::Values shown;
    shown.player1Name = QString::fromStdString(players.player1Name);
    shown.player2Name = QString::fromStdString(players.player2Name);
    shown.player1Color = static_cast<framework::ColorRef>(config.GetPlayer1Color());
    shown.player2Color = static_cast<framework::ColorRef>(config.GetPlayer2Color());
    shown.computerColor = static_cast<framework::ColorRef>(config.GetComputerColor());
    // Symbols are 1 and 2, buttons 0 and 1. The subtraction is done in 64 bits so that no
    // stored value can overflow; an index below 0 checks no button.
    const auto index = [](std::int32_t symbol) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{symbol} - 1, -1, 1));
    };
    shown.symbol1Index = index(config.GetSymbol1());
    shown.symbol2Index = index(config.GetSymbol2());
    // Both sides on the same symbol: player 1's buttons open unchecked, so the user has to
    // choose again.
    if (shown.symbol1Index == shown.symbol2Index) {
        shown.symbol1Index = 2;
    }
    shown.firstMover = config.GetMove();
    CPlayersDlg dialog(shown, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const CPlayersDlg::Values chosen = dialog.Chosen();
    document.ApplyPlayers({chosen.player1Name.toStdString(), chosen.player2Name.toStdString(),
                           AsStored(chosen.player1Color), AsStored(chosen.player2Color),
                           AsStored(chosen.computerColor), chosen.symbol1Index + 1,
                           chosen.symbol2Index + 1, chosen.firstMover});
}

void CQuorvelView::OnSettingsTable() {
    if (RefuseDuringGame()) {
        return;
    }
    const ViewConfig& config = GetDocument()->GetConfig();
    CTableDlg dialog({config.GetColumns(), config.GetLines(), config.GetSize(),
                      static_cast<framework::ColorRef>(config.GetBackground()),
                      static_cast<framework::ColorRef>(config.GetLineColor())},
                     this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const CTableDlg::Values& chosen = dialog.Chosen();
    GetDocument()->ApplyTable({chosen.columns, chosen.lines, chosen.size,
                               AsStored(chosen.background), AsStored(chosen.lineColor)});
}

void CQuorvelView::OnSettingsBehaviour() {
    if (RefuseDuringGame()) {
        return;
    }
    const OpponentChoice::Values& opponent = OpponentChoice::Shared().Get();
    CBehaviourDlg dialog(GetDocument()->GetConfig().GetBehaviour(), this,
                         {opponent.otherProgram, opponent.path, opponent.moveMilliseconds});
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const CBehaviourDlg::OtherProgram other = dialog.Other();
    // The behaviour code keeps its meaning when the other program is chosen.
    if (!other.chosen) {
        GetDocument()->ApplyBehaviour(dialog.Chosen());
    }
    OpponentChoice::Shared().Set({other.chosen, other.path, other.moveMilliseconds});
}

// The rule is the program's, kept in its profile: the next game of every window takes it.
void CQuorvelView::OnSettingsRules() {
    if (RefuseDuringGame()) {
        return;
    }
    // The buttons stand in the order of the rules.
    CRulesDlg dialog(static_cast<std::int32_t>(ViewChoices::Shared().GameRule()), this);
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen() < 0) {
        return;
    }
    ViewChoices::Shared().SetGameRule(static_cast<Rule>(dialog.Chosen()));
}
