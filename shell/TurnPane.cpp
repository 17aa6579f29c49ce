/*
 * Shows the state of the game as text in a sunken label at the right of the status bar. Show turns
 * the facts into words through Text, and ShowText replaces the label's text only when it differs.
 * FitWidth measures sample texts for the phases with the current font, at construction and again
 * after a font or style change, so that the pane keeps its width as turns pass.
 */
#include "shell/TurnPane.h"

#include "board_view/TurnOfGame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStatusBar>
#include <algorithm>

namespace {

// The frame and the space on either side of the text.
constexpr int kMargin = 8;

} // namespace

TurnPane::TurnPane(QStatusBar* statusBar) : QLabel(statusBar) {
    setObjectName("turnPane");
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setWhatsThis(tr("<b>Whose turn</b><p>Before a game, how to start one; during a game, the "
                    "name and symbol of the side to move and the number of the move, or that "
                    "the computer is thinking.</p>"));
    statusBar->addPermanentWidget(this);
    FitWidth();
    Show({});
}

QString TurnPane::Text(const TurnFacts& facts) {
    return TurnText(facts);
}

void TurnPane::Show(const TurnFacts& facts) {
    ShowText(Text(facts));
}

void TurnPane::ShowText(const QString& text) {
    if (text != this->text()) {
        setText(text);
    }
}

void TurnPane::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitWidth();
    }
}

void TurnPane::FitWidth() {
    using Phase = TurnFacts::Phase;
    // The computer named as board_view/TurnOfGame names it.
    const TurnFacts longest[] = {
        {Phase::NoGame, {}, {}, 0, {}},
        {Phase::ToMove, "Player 1", "X", 9999, {}},
        {Phase::ToMove, "Player 2", "O", 9999, {}},
        {Phase::Thinking, QCoreApplication::translate("TurnOfGame", "Computer"), "O", 9999, {}},
        {Phase::NetworkGame, {}, {}, 0, {}},
        {Phase::Over, {}, {}, 0, {}},
    };
    int width = 0;
    for (const TurnFacts& facts : longest) {
        width = std::max(width, fontMetrics().horizontalAdvance(Text(facts)));
    }
    // A minimum, not a fixed width, so a longer name can still widen the pane. With a widest
    // sample of 200 pixels and a frame of 1, it is 200 + 2 + 8 = 210.
    setMinimumWidth(width + 2 * frameWidth() + kMargin);
}
