/*
 * Shows the outcome of a game by binding five prepared texts to the controls of the results
 * template; nothing is computed here, so the wording is entirely up to the caller.
 */
#include "dialogs/CResultsDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "shell/framework/DataExchange.h"

CResultsDlg::CResultsDlg(QWidget* parent)
    : framework::TemplateDialog(resources::LoadDialog(resources::IDD_RESULTS), parent) {}

void CResultsDlg::DoDataExchange(framework::DataExchange& exchange) {
    exchange.Text(resources::IDC_RESULT_PLAYER1, player1Text);
    exchange.Text(resources::IDC_RESULT_PLAYER2, player2Text);
    exchange.Text(resources::IDC_RESULT_WINNER, winnerText);
    exchange.Text(resources::IDC_RESULT_MOVES, movesText);
    exchange.Text(resources::IDC_RESULT_TIME, timeText);
}
