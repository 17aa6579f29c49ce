/*
 * Shows the players' names, symbols, colours and first mover for editing and hands them back as
 * one Values. The constructor builds the controls from the table, fills them from the given values
 * and only then connects the rules between them: the two symbol groups mirror each other, and the
 * colour controls follow the check box. Edits stay in the controls themselves, so Chosen simply
 * reads their present state, and nothing is stored elsewhere when OK is pressed.
 */
#include "dialogs/CPlayersDlg.h"

#include "dialogs/ColorSample.h"
#include "dialogs/DialogControls.h"
#include "dialogs/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Kind = ControlKind;

// The symbols X and O are the marks on the board, the same in every language.
// The first-mover frame and its buttons come last in the Tab order, as they always have,
// though they stand above the colours.
constexpr DialogControl kControls[] = {
    {Kind::DefaultButton, "ok", QT_TRANSLATE_NOOP("CPlayersDlg", "OK"), 14, 242, 50, 14},
    {Kind::Button, "cancel", QT_TRANSLATE_NOOP("CPlayersDlg", "Cancel"), 127, 242, 50, 14},
    {Kind::Frame, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Name"), 7, 7, 175, 54},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1"), 19, 21, 26, 8},
    {Kind::Edit, "player1Name", "", 77, 18, 89, 14,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1 name")},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2"), 19, 40, 26, 8},
    {Kind::Edit, "player2Name", "", 77, 38, 89, 14,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2 name")},
    {Kind::Frame, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Symbol"), 7, 64, 175, 42},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1"), 19, 76, 26, 8},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2 (Computer)"), 19, 91, 62, 8},
    {Kind::Radio, "symbol1X", "X", 103, 76, 21, 10,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1 plays X")},
    {Kind::Radio, "symbol1O", "O", 145, 76, 21, 10,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1 plays O")},
    {Kind::Radio, "symbol2X", "X", 103, 91, 21, 10,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2 (Computer) plays X")},
    {Kind::Radio, "symbol2O", "O", 145, 91, 21, 10,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2 (Computer) plays O")},
    {Kind::Frame, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Colors"), 7, 142, 175, 88},
    {Kind::Check, "useColors", QT_TRANSLATE_NOOP("CPlayersDlg", "Use Colors"), 19, 154, 50, 10},
    {Kind::Label, "player1ColorLabel", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1"), 19, 171, 26,
     8},
    {Kind::Label, "player2ColorLabel", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2"), 19, 191, 26,
     8},
    {Kind::Label, "computerColorLabel", QT_TRANSLATE_NOOP("CPlayersDlg", "CPU"), 19, 211, 16, 8},
    {Kind::Button, "changePlayer1Color", QT_TRANSLATE_NOOP("CPlayersDlg", "Change"), 125, 168, 50,
     14, QT_TRANSLATE_NOOP("CPlayersDlg", "Change Player 1 color")},
    {Kind::Button, "changePlayer2Color", QT_TRANSLATE_NOOP("CPlayersDlg", "Change"), 125, 188, 50,
     14, QT_TRANSLATE_NOOP("CPlayersDlg", "Change Player 2 color")},
    {Kind::Button, "changeComputerColor", QT_TRANSLATE_NOOP("CPlayersDlg", "Change"), 125, 208, 50,
     14, QT_TRANSLATE_NOOP("CPlayersDlg", "Change CPU color")},
    {Kind::ColorSample, "player1Sample", "", 73, 168, 40, 14,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1 color")},
    {Kind::ColorSample, "player2Sample", "", 73, 188, 40, 14,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2 color")},
    {Kind::ColorSample, "computerSample", "", 73, 208, 40, 14,
     QT_TRANSLATE_NOOP("CPlayersDlg", "CPU color")},
    {Kind::Frame, "", "", 7, 233, 175, 28},
    {Kind::Frame, "", QT_TRANSLATE_NOOP("CPlayersDlg", "Select first player to move"), 7, 109, 175,
     30},
    {Kind::Radio, "firstPlayer1", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1"), 19, 122, 49, 10,
     QT_TRANSLATE_NOOP("CPlayersDlg", "Player 1 moves first")},
    {Kind::Radio, "firstPlayer2", QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2 (Computer)"), 102, 122,
     74, 10, QT_TRANSLATE_NOOP("CPlayersDlg", "Player 2 (Computer) moves first")},
};

} // namespace

// The values are shown as given, without being made consistent: if both symbol indexes are 0, both
// sides show X until a symbol button is clicked.
CPlayersDlg::CPlayersDlg(const Values& shown, QWidget* parent) : QDialog(parent) {
    // This creates the named controls, so it has to come before every Find below.
    BuildDialog(*this, tr("Settings - Players"), QSize(189, 270), kControls);
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Find<QPushButton>(*this, "cancel"), &QPushButton::clicked, this, &QDialog::reject);

    player1Name = Find<QLineEdit>(*this, "player1Name");
    player2Name = Find<QLineEdit>(*this, "player2Name");
    player1Name->setText(shown.player1Name);
    player2Name->setText(shown.player2Name);

    // The position in each list is the index used in Values: X is 0 and O is 1. The mirroring
    // below relies on both groups having the same order.
    symbol1 = new RadioGroup(
        {Find<QRadioButton>(*this, "symbol1X"), Find<QRadioButton>(*this, "symbol1O")}, this);
    symbol2 = new RadioGroup(
        {Find<QRadioButton>(*this, "symbol2X"), Find<QRadioButton>(*this, "symbol2O")}, this);
    // Player 1 is index 0 and player 2 is index 1, matching firstMover in Values.
    firstMover = new RadioGroup(
        {Find<QRadioButton>(*this, "firstPlayer1"), Find<QRadioButton>(*this, "firstPlayer2")},
        this);
    symbol1->Check(shown.symbol1Index);
    symbol2->Check(shown.symbol2Index);
    firstMover->Check(shown.firstMover);
    // A symbol chosen for one side gives the other side the other symbol.
    connect(symbol1, &QButtonGroup::idClicked, this,
            [this](int index) { symbol2->Check(1 - index); });
    // With two buttons, 1 - index is the other one: clicking O (1) for player 2 checks X (0) for
    // player 1. idClicked reports clicks and not changes made by code, so the two handlers do not
    // set each other off.
    connect(symbol2, &QButtonGroup::idClicked, this,
            [this](int index) { symbol1->Check(1 - index); });

    player1Sample = Find<ColorSample>(*this, "player1Sample");
    player2Sample = Find<ColorSample>(*this, "player2Sample");
    computerSample = Find<ColorSample>(*this, "computerSample");
    // The samples hold the colours while the dialog is open; the Change buttons alter them in
    // place and Chosen reads them from there.
    player1Sample->SetColor(shown.player1Color);
    player2Sample->SetColor(shown.player2Color);
    computerSample->SetColor(shown.computerColor);
    // Pairs each Change button with the sample it edits, so one loop can connect all three. A
    // button name here must match its name in the control table.
    const std::pair<const char*, ColorSample*> changes[] = {
        {"changePlayer1Color", player1Sample},
        {"changePlayer2Color", player2Sample},
        {"changeComputerColor", computerSample}};
    for (const auto& [button, sample] : changes) {
        // The lambda keeps its own copy of the sample pointer, since the loop variables and the
        // array are gone by the time a button is clicked. With the sample as context, the
        // connection ends when the sample is destroyed.
        connect(Find<QPushButton>(*this, button), &QPushButton::clicked, sample,
                [sample = sample] { sample->ChooseColor(); });
    }

    useColors = Find<QCheckBox>(*this, "useColors");
    // toggled carries the new checked state, which becomes the enabled state of the colour
    // controls directly.
    connect(useColors, &QCheckBox::toggled, this, &CPlayersDlg::EnableColorControls);
    // toggled fires only on a change, so the locked state at opening has to be set by hand to
    // agree with the unchecked box.
    EnableColorControls(false);
}

// The colours are returned whether or not Use Colors is checked, and Values does not carry the
// state of that box.
CPlayersDlg::Values CPlayersDlg::Chosen() const {
    // The values are matched to the fields of Values by position. Three neighbouring colours and
    // three neighbouring indexes share a type, so swapping two of them would still compile; keep
    // this order in step with the struct.
    return {player1Name->text(),    player2Name->text(),     player1Sample->Color(),
            player2Sample->Color(), computerSample->Color(), symbol1->Index(),
            symbol2->Index(),       firstMover->Index()};
}

// Switches the captions, samples and Change buttons together. The check box is left out of the
// list, since locking it would leave no way to unlock the rest. Each name must be one from the
// control table.
void CPlayersDlg::EnableColorControls(bool enabled) {
    for (const char* name : {"player1ColorLabel", "player2ColorLabel", "computerColorLabel",
                             "player1Sample", "player2Sample", "computerSample",
                             "changePlayer1Color", "changePlayer2Color", "changeComputerColor"}) {
        Find<QWidget>(*this, name)->setEnabled(enabled);
    }
}
