#include "document/CQuorvelDoc.h"

#include "document/MasterThinker.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"
#include "shell/framework/ChildFrame.h"
#include "shell/framework/GameClock.h"
#include "shell/framework/LocalDate.h"
#include "shell/framework/View.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

CalendarDate Today() {
    const framework::LocalDate today = framework::Today();
    return {today.day, today.month, today.year};
}

} // namespace

CQuorvelDoc::CQuorvelDoc(GameHistory* history)
    : config(std::make_unique<ViewConfig>()),
      game(std::make_unique<Game>(*config, history, framework::GameClock, Today)),
      thinker(std::make_unique<MasterThinker>()) {
    // A configuration that cannot be read has been reported; the defaults stay.
    config->Load();
    game->AddListener(this);
    game->SetThinker(thinker.get());
    connect(thinker.get(), &MasterThinker::answered, this,
            [this](std::int32_t line, std::int32_t column) {
                OnComputerAnswer({line, column});
            });
}

CQuorvelDoc::~CQuorvelDoc() {
    thinker->Stop();
    game->SetThinker(nullptr);
    game->RemoveListener(this);
    // A configuration that cannot be written has been reported; nothing else to do.
    config->Save();
}

bool CQuorvelDoc::IsGameInProgress() const {
    return game->IsGameInProgress();
}

void CQuorvelDoc::ApplyPlayers(const PlayersChoice& choice) {
    config->SetPlayer1Color(choice.player1Color);
    config->SetPlayer2Color(choice.player2Color);
    config->SetComputerColor(choice.computerColor);
    config->SetSymbol1(choice.symbol1);
    config->SetSymbol2(choice.symbol2);
    config->SetMove(choice.move);
    game->SetPlayerNames(choice.player1Name, choice.player2Name);
}

void CQuorvelDoc::ApplyTable(const TableChoice& choice) {
    config->SetColumns(choice.columns);
    config->SetLines(choice.lines);
    config->SetSize(choice.size);
    config->SetBackground(choice.background);
    config->SetLineColor(choice.lineColor);
    // Settings wait for the end of a game, so the table takes the new dimensions at once.
    game->FitTableToConfig();
    game->ConfigChanged();
}

void CQuorvelDoc::ApplyBehaviour(std::int32_t behaviour) {
    config->SetBehaviour(behaviour);
    game->SetBehaviour(behaviour);
}

std::string CQuorvelDoc::SaveContent() {
    return game->Save();
}

bool CQuorvelDoc::LoadContent(std::string_view content) {
    // A refused header has been reported; the document still opens, on an emptied table.
    game->Load(content);
    return true;
}

void CQuorvelDoc::OnComputerAnswer(TableCell cell) {
    // A dialog open meanwhile (a file dialog, a message) finishes first: the move, and the
    // results of a game it ends, come after it.
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(50, this, [this, cell] { OnComputerAnswer(cell); });
        return;
    }
    for (framework::ChildFrame* frame : GetFrames()) {
        framework::View* view = frame->GetActiveView();
        if (auto* dialogs = view != nullptr ? dynamic_cast<GameDialogs*>(view) : nullptr) {
            game->OnComputerAnswer(*dialogs, cell);
            return;
        }
    }
}

void CQuorvelDoc::OnStonePlaced(const Move& move) {
    emit stonePlaced(move);
}

void CQuorvelDoc::OnStoneRemoved(const Move& move) {
    emit stoneRemoved(move);
}

void CQuorvelDoc::OnBoardChanged() {
    emit boardChanged();
}

void CQuorvelDoc::OnLayoutChanged() {
    emit layoutChanged();
}

void CQuorvelDoc::OnStateChanged() {
    emit gameStateChanged();
    emit commandStatesChanged();
}
