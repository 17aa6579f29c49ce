#include "document/CQuorvelDoc.h"

#include "computer_player/RuleMove.h"
#include "document/ExternalBrain.h"
#include "document/MasterThinker.h"
#include "document/OpponentChoice.h"
#include "document/WhenNoModal.h"
#include "document_windows/ChildFrame.h"
#include "document_windows/GameClock.h"
#include "document_windows/LocalDate.h"
#include "document_windows/MessageBox.h"
#include "document_windows/View.h"
#include "game_session/Game.h"
#include "game_session/MoveString.h"
#include "game_session/PsqFormat.h"
#include "settings/ViewConfig.h"

#include <QDir>
#include <utility>

namespace {

CalendarDate Today() {
    const framework::LocalDate today = framework::Today();
    return {today.day, today.month, today.year};
}

} // namespace

CQuorvelDoc::CQuorvelDoc(GameHistory* history)
    : config(std::make_unique<ViewConfig>()),
      game(std::make_unique<Game>(*config, history, framework::GameClock, Today)),
      thinker(MasterThinker::Shared()), whenNoModal(std::make_unique<WhenNoModal>()) {
    // A configuration that cannot be read has been reported; the defaults stay.
    config->Load();
    game->AddListener(this);
    game->SetThinker(this);
    TakeOpponentChoice();
    bothSidesPace.setSingleShot(true);
    bothSidesPace.setInterval(500);
    connect(&bothSidesPace, &QTimer::timeout, this, &CQuorvelDoc::PlayBothSides);
    connect(&OpponentChoice::Shared(), &OpponentChoice::changed, this, [this] {
        if (!game->IsGameInProgress()) {
            TakeOpponentChoice();
        }
    });
}

CQuorvelDoc::~CQuorvelDoc() {
    game->SetOpponent(nullptr);
    opponent.reset();
    thinker->Stop(this);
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

void CQuorvelDoc::TakeOpponentChoice() {
    const OpponentChoice::Values& choice = OpponentChoice::Shared().Get();
    // Kept while the choice stands: this may run within the program's own answer.
    if (opponentTaken == choice) {
        return;
    }
    opponentTaken = choice;
    game->SetOpponent(nullptr);
    opponent.reset();
    game->SetComputerName({});
    if (!choice.otherProgram) {
        return;
    }
    opponent = std::make_unique<ExternalBrain>(
        choice.path, choice.moveMilliseconds,
        [this](std::function<void()> answer) { whenNoModal->Run(std::move(answer)); },
        [this] { return game->GameRule().rule; });
    connect(opponent.get(), &ExternalBrain::nameRead, this, [this](const QString& name) {
        game->SetComputerName(name.toStdString());
        emit commandStatesChanged();
    });
    // Told once the program has been ended, outside its own signals.
    connect(opponent.get(), &ExternalBrain::failed, this, &CQuorvelDoc::OnOpponentFailed,
            Qt::QueuedConnection);
    game->SetOpponent(opponent.get());
}

void CQuorvelDoc::OnOpponentFailed(const QString& what) {
    if (!game->IsGameInProgress() || game->ResultsPending()) {
        return;
    }
    framework::View* window = ReportingWindow();
    emit opponentFailed(window, what);
    Act(window, [](Game& played) { played.OnAbort(); });
}

void CQuorvelDoc::PlayComputerVsComputer(framework::View* window) {
    Act(window, [](Game& played) { played.OnComputerVsComputer(); });
    if (game->ComputerPlaysBoth()) {
        bothSidesPace.start();
    }
}

void CQuorvelDoc::PlayBothSides() {
    if (!game->ComputerPlaysBoth()) {
        return;
    }
    const auto play = [this](TableCell cell) {
        Act(nullptr, [cell](Game& played) { played.PlayForBoth(cell); });
        if (game->ComputerPlaysBoth() && game->HumanToMove()) {
            bothSidesPace.start();
        }
    };
    // With another program chosen, it plays the second player's side against the configured
    // behaviour, as in a single game; its answers are checked as there.
    if (opponent != nullptr && !game->Player1ToMove()) {
        const std::int32_t symbol = game->GetPlayers().sides.symbol2;
        opponent->Start(MasterBoardUnderRule(game->Board(), symbol), symbol,
                        [play](std::optional<TableCell> cell) {
                            if (cell) {
                                play(*cell);
                            }
                        });
        return;
    }
    // The side to move's cell, as its hint (none once the game is over); an answer for a
    // position gone is dropped.
    game->AskHint(play);
}

qint64 CQuorvelDoc::OpponentProcessId() const {
    return opponent != nullptr ? opponent->ProcessId() : 0;
}

std::string CQuorvelDoc::SaveContent() {
    return gomocupRecord ? WritePsq(game->Record()) : game->Save();
}

bool CQuorvelDoc::IsGomocupRecord(const QString& path) {
    return path.endsWith(".psq", Qt::CaseInsensitive);
}

bool CQuorvelDoc::OnOpenDocument(const QString& path) {
    gomocupRecord = IsGomocupRecord(path);
    filePath = path;
    return framework::Document::OnOpenDocument(path);
}

bool CQuorvelDoc::OnSaveDocument(const QString& path) {
    gomocupRecord = IsGomocupRecord(path);
    if (gomocupRecord && !game->RecordHoldsEveryStone()) {
        framework::AppMessageBox(
            tr("Cannot save \"%1\".\n%2").arg(QDir::toNativeSeparators(path), kWithoutOrder()));
        return false;
    }
    return framework::Document::OnSaveDocument(path);
}

QString CQuorvelDoc::kWithoutOrder() {
    return tr("This game was opened from a saved game, which does not keep the order of its "
              "moves: only a Quorvel file (*.qvg) can hold it.");
}

void CQuorvelDoc::StartReview(const GameRecord& record, const QString& of) {
    game->StartReview(record);
    SetTitle(tr("Review of %1").arg(of));
}

bool CQuorvelDoc::PasteMoves(framework::View* window, std::string_view text) {
    const RecordReading reading = ReadMoveString(text, config->GetColumns(), config->GetLines());
    if (!reading.Ok()) {
        framework::AppMessageBox(QString::fromStdString(reading.error));
        return false;
    }
    Act(window, [&reading](Game& played) { played.LoadRecord(reading.record); });
    return true;
}

bool CQuorvelDoc::LoadContent(std::string_view content) {
    if (gomocupRecord) {
        // Refused whole, so that no document opens on part of a record.
        const RecordReading reading = ReadPsq(content);
        if (!reading.Ok()) {
            framework::AppMessageBox(tr("Cannot open \"%1\".\n%2")
                                         .arg(QDir::toNativeSeparators(filePath),
                                              QString::fromStdString(reading.error)));
            return false;
        }
        game->LoadRecord(reading.record);
        return true;
    }
    // A refused header has been reported; the document still opens, on an emptied table.
    game->Load(content);
    game->ResumeComputerTurn();
    return true;
}

void CQuorvelDoc::Act(framework::View* window, const std::function<void(Game&)>& command) {
    framework::View* const before = std::exchange(actingWindow, window);
    command(*game);
    actingWindow = before;
}

framework::View* CQuorvelDoc::ReportingWindow() const {
    if (actingWindow != nullptr) {
        return actingWindow;
    }
    for (framework::ChildFrame* frame : GetFrames()) {
        if (framework::View* view = frame->GetActiveView()) {
            return view;
        }
    }
    return nullptr;
}

void CQuorvelDoc::OnMessage(SessionMessage message) {
    if (framework::View* window = ReportingWindow()) {
        emit messageToShow(window, message);
    }
}

void CQuorvelDoc::OnMoveRefused(TableCell cell) {
    if (framework::View* window = ReportingWindow()) {
        emit moveRefused(window, cell);
    }
}

void CQuorvelDoc::OnGameEnded(const ResultRows& rows) {
    framework::View* window = ReportingWindow();
    if (window == nullptr) {
        // Nobody to show the results to: the game ends at once.
        game->ResultsClosed();
        return;
    }
    emit resultsToShow(window, rows);
}

void CQuorvelDoc::Start(master::MasterBoard board, std::int32_t symbol, Answer answer) {
    thinker->Start(this, std::move(board), symbol,
                   [this, answer = std::move(answer)](const master::SearchReport& report) {
                       // A dialog open meanwhile (a file dialog, a message) finishes first:
                       // the move, and the results of a game it ends, come after it.
                       whenNoModal->Run([answer, cell = report.move] { answer(cell); });
                   });
}

void CQuorvelDoc::Stop() {
    thinker->Stop(this);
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
    // The other program runs only while a game needs it.
    if (opponent != nullptr && (!game->IsGameInProgress() || game->State().gameOver)) {
        opponent->Stop();
    }
    if (!game->IsGameInProgress()) {
        TakeOpponentChoice();
    }
    emit gameStateChanged();
    emit commandStatesChanged();
}
