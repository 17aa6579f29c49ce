/*
 * Edits the player settings in public fields that the exchange copies to and from the controls.
 * Clicks change the fields first and then write all of them back, so the controls always follow
 * the fields. Names are typed straight into their controls, which is why they are read back when
 * the focus leaves them. The sample timer of the base class repaints the three colours.
 */
#include "dialogs/CPlayersDlg.h"

#include "resources/ResourceIds.h"
#include "shell/framework/DataExchange.h"

#include <QEvent>
#include <array>

using namespace resources;

CPlayersDlg::CPlayersDlg(QWidget* parent) : ColorSampleDialog(IDD_PLAYERS, kSampleTimer, parent) {
    ConnectClicked(IDC_USE_COLORS, [this] { OnUseColors(); });
    ConnectClicked(IDC_SYMBOL1_X, [this] { ChooseSymbols(0, 1); });
    // The pair holds the index for player 1 and then for player 2, with 0 for X and 1 for O.
    // Choosing O for player 1 therefore passes 1, 0, the same pair as choosing X for player 2.
    ConnectClicked(IDC_SYMBOL1_O, [this] { ChooseSymbols(1, 0); });
    ConnectClicked(IDC_SYMBOL2_X, [this] { ChooseSymbols(1, 0); });
    ConnectClicked(IDC_SYMBOL2_O, [this] { ChooseSymbols(0, 1); });
    ConnectClicked(IDC_FIRST_PLAYER1, [this] { ChooseFirstMover(0); });
    ConnectClicked(IDC_FIRST_PLAYER2, [this] { ChooseFirstMover(1); });
    ConnectClicked(IDC_CHANGE_PLAYER1_COLOR, [this] { ChangeColor(player1Color, player1Sample); });
    ConnectClicked(IDC_CHANGE_PLAYER2_COLOR, [this] { ChangeColor(player2Color, player2Sample); });
    ConnectClicked(IDC_CHANGE_COMPUTER_COLOR,
                   [this] { ChangeColor(computerColor, computerSample); });
    // The buttons above write every field back into the controls; reading the controls when
    // a name field loses the focus keeps a name typed just before such a click.
    GetDlgItem(IDC_PLAYER1_NAME)->installEventFilter(this);
    GetDlgItem(IDC_PLAYER2_NAME)->installEventFilter(this);
}

CPlayersDlg::~CPlayersDlg() {
    // The name fields outlive this part of the dialog and may lose the focus while they go.
    GetDlgItem(IDC_PLAYER1_NAME)->removeEventFilter(this);
    GetDlgItem(IDC_PLAYER2_NAME)->removeEventFilter(this);
}

void CPlayersDlg::DoDataExchange(framework::DataExchange& exchange) {
    exchange.Control(IDC_PLAYER2_SAMPLE, player2Sample);
    exchange.Control(IDC_COMPUTER_SAMPLE, computerSample);
    exchange.Control(IDC_PLAYER1_SAMPLE, player1Sample);
    exchange.Radio(IDC_SYMBOL1_X, symbol1Index);
    exchange.Radio(IDC_SYMBOL2_X, symbol2Index);
    exchange.Check(IDC_USE_COLORS, useColors);
    exchange.Text(IDC_PLAYER1_NAME, player1Name);
    exchange.Text(IDC_PLAYER2_NAME, player2Name);
    exchange.Radio(IDC_FIRST_PLAYER1, firstMover);
}

bool CPlayersDlg::OnInitDialog() {
    const bool focusFirst = ColorSampleDialog::OnInitDialog();
    // A value set before the dialog opens is dropped here, so the colour controls start locked.
    // The field must be cleared before the two calls below, which show it in the check box and
    // derive the locking from it.
    useColors = 0;
    UpdateData(false);
    EnableColorControls();
    StartSampleTimer(30);
    return focusFirst;
}

void CPlayersDlg::EnableColorControls() {
    constexpr std::array<int, 9> colorControls = {
        IDC_PLAYER1_COLOR_LABEL,  IDC_PLAYER2_COLOR_LABEL,  IDC_COMPUTER_COLOR_LABEL,
        IDC_PLAYER1_SAMPLE,       IDC_PLAYER2_SAMPLE,       IDC_COMPUTER_SAMPLE,
        IDC_CHANGE_PLAYER1_COLOR, IDC_CHANGE_PLAYER2_COLOR, IDC_CHANGE_COMPUTER_COLOR};
    for (int id : colorControls) {
        GetDlgItem(id)->setEnabled(useColors != 0);
    }
}

// Toggles the field instead of reading the check box: from 0 the first click gives 1 and the
// second 0 again. The write-back then makes the box agree with the field.
void CPlayersDlg::OnUseColors() {
    StartSampleTimer(10);
    useColors = useColors == 0 ? 1 : 0;
    UpdateData(false);
    EnableColorControls();
}

void CPlayersDlg::ChooseSymbols(std::int32_t symbol1, std::int32_t symbol2) {
    symbol1Index = symbol1;
    symbol2Index = symbol2;
    UpdateData(false);
}

void CPlayersDlg::ChooseFirstMover(std::int32_t mover) {
    firstMover = mover;
    UpdateData(false);
}

void CPlayersDlg::PaintSamples() {
    player1Sample.Paint(player1Color);
    player2Sample.Paint(player2Color);
    computerSample.Paint(computerColor);
}

bool CPlayersDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        UpdateData(true);
    }
    // The event is passed on after the reading, so the name field still handles its own loss of
    // focus.
    return ColorSampleDialog::eventFilter(watched, event);
}
