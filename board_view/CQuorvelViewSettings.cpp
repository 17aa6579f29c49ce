// The view's Settings commands.
#include "board_view/CQuorvelView.h"
#include "dialogs/CBehaviourDlg.h"
#include "dialogs/CPlayersDlg.h"
#include "dialogs/CTableDlg.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"
#include "shell/framework/MessageBox.h"

#include <algorithm>

namespace {
std::int32_t AsStored(framework::ColorRef color) {
    return static_cast<std::int32_t>(color);
}
} // namespace

bool CQuorvelView::RefuseDuringGame() const {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr || !document->IsGameInProgress()) {
        return document == nullptr;
    }
    framework::AppMessageBox(
        "This option is not available during a game.\nYou have to abort this game first.");
    return true;
}

void CQuorvelView::OnSettingsPlayers() {
    if (RefuseDuringGame()) {
        return;
    }
    CQuorvelDoc& document = *GetDocument();
    const Players& players = document.GetGame().GetPlayers();
    const ViewConfig& config = document.GetConfig();
    CPlayersDlg dialog(this);
    dialog.player1Name = QString::fromStdString(players.player1Name);
    dialog.player2Name = QString::fromStdString(players.player2Name);
    dialog.player1Color = static_cast<framework::ColorRef>(config.GetPlayer1Color());
    dialog.player2Color = static_cast<framework::ColorRef>(config.GetPlayer2Color());
    dialog.computerColor = static_cast<framework::ColorRef>(config.GetComputerColor());
    // Symbols are 1 and 2, buttons 0 and 1. The subtraction is done in 64 bits so that no
    // stored value can overflow; an index below 0 checks no button.
    const auto index = [](std::int32_t symbol) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{symbol} - 1, -1, 1));
    };
    dialog.symbol1Index = index(config.GetSymbol1());
    dialog.symbol2Index = index(config.GetSymbol2());
    // Both sides on the same symbol: player 1's buttons open unchecked, so the user has to
    // choose again.
    if (dialog.symbol1Index == dialog.symbol2Index) {
        dialog.symbol1Index = 2;
    }
    dialog.firstMover = config.GetMove();
    if (dialog.DoModal() != QDialog::Accepted) {
        return;
    }
    document.ApplyPlayers({dialog.player1Name.toStdString(), dialog.player2Name.toStdString(),
                           AsStored(dialog.player1Color), AsStored(dialog.player2Color),
                           AsStored(dialog.computerColor), dialog.symbol1Index + 1,
                           dialog.symbol2Index + 1, dialog.firstMover});
}

void CQuorvelView::OnSettingsTable() {
    if (RefuseDuringGame()) {
        return;
    }
    const ViewConfig& config = GetDocument()->GetConfig();
    CTableDlg dialog(this);
    dialog.columns = config.GetColumns();
    dialog.lines = config.GetLines();
    dialog.size = config.GetSize();
    dialog.background = static_cast<framework::ColorRef>(config.GetBackground());
    dialog.lineColor = static_cast<framework::ColorRef>(config.GetLineColor());
    if (dialog.DoModal() != QDialog::Accepted) {
        return;
    }
    GetDocument()->ApplyTable({dialog.columns, dialog.lines, dialog.size,
                               AsStored(dialog.background), AsStored(dialog.lineColor)});
}

void CQuorvelView::OnSettingsBehaviour() {
    if (RefuseDuringGame()) {
        return;
    }
    CBehaviourDlg dialog(this);
    dialog.behaviour = GetDocument()->GetConfig().GetBehaviour();
    if (dialog.DoModal() != QDialog::Accepted) {
        return;
    }
    GetDocument()->ApplyBehaviour(dialog.behaviour);
}
