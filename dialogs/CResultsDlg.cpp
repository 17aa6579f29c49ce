/*
 * Shows the result of a finished game as five captioned values and closes with OK. The texts
 * arrive ready made in Rows; the constructor puts them into named labels that start empty, then
 * ties captions to values for accessibility. Nothing is read back.
 */
#include "dialogs/CResultsDlg.h"

#include "dialogs/DialogControls.h"
#include "dialogs/LabelledValues.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Kind = ControlKind;

// The widest texts of the rows: a name as long as the players' name field shows (about 22
// average characters), the moves any two 32-bit counts, the game time a 32-bit millisecond
// difference in whole seconds.
constexpr const char* kWidestName = "Maximilian Oberhausner";

// The last text of a value row is its widest content. For the time, the 32-bit extreme of
// -2147483648 milliseconds gives -2147483 whole seconds; the winner row lists two candidates, one
// per line.
constexpr DialogControl kControls[] = {
    {Kind::Frame, "", "", 7, 7, 173, 93},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CResultsDlg", "Player 1 Name"), 19, 17, 70, 8},
    {Kind::Label, "player1", "", 96, 17, 73, 8, nullptr, kWidestName},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CResultsDlg", "Player 2 Name"), 19, 34, 70, 8},
    {Kind::Label, "player2", "", 96, 34, 73, 8, nullptr, kWidestName},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CResultsDlg", "Winner"), 19, 51, 70, 8},
    {Kind::Label, "winner", "", 96, 51, 73, 8, nullptr,
     "Maximilian Oberhausner\nnobody (game aborted)"},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CResultsDlg", "Moves"), 19, 68, 70, 8},
    {Kind::Label, "moves", "", 96, 68, 73, 8, nullptr, "-2147483648 + -2147483648"},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CResultsDlg", "Game Time"), 19, 85, 70, 8},
    {Kind::Label, "time", "", 96, 85, 73, 8, nullptr, "-2147483 seconds"},
    {Kind::DefaultButton, "ok", QT_TRANSLATE_NOOP("CResultsDlg", "OK"), 7, 105, 173, 14},
};

} // namespace

CResultsDlg::CResultsDlg(const Rows& rows, QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, tr("Quorvel results"), QSize(187, 126), kControls);
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    Find<QLabel>(*this, "player1")->setText(rows.player1);
    Find<QLabel>(*this, "player2")->setText(rows.player2);
    Find<QLabel>(*this, "winner")->setText(rows.winner);
    Find<QLabel>(*this, "moves")->setText(rows.moves);
    Find<QLabel>(*this, "time")->setText(rows.time);
    // The captions and the description come after the texts are set, because the description is
    // built once from the dialog and is not renewed if a label changes later.
    BindCaptionsToValues(*this);
    setAccessibleDescription(CaptionedValues(*this));
}
