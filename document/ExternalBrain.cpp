/*
 * Plays moves by running another program as a child process and exchanging text lines with it over
 * standard input and output. The first Start launches it and goes through ABOUT, the table size
 * and the INFO settings before AskMove sends the position; later ones go straight to AskMove while
 * the process lives. `waiting` tells OnLine which reply the next line should be, and one deadline
 * timer covers the current wait. An accepted move goes out through `deliver`, while failures pass
 * through Fail, which ends the process before it emits `failed`.
 */
#include "document/ExternalBrain.h"

#include "game_session/BrainReply.h"

#include <QFileInfo>
#include <QProcess>
#include <utility>

namespace {

// What a program printed, as a short line a message can quote.
QString Quoted(const QByteArray& line) {
    QString text = QString::fromUtf8(line.left(60)).trimmed();
    for (QChar& c : text) {
        if (!c.isPrint()) {
            c = u'?';
        }
    }
    return line.size() > 60 ? text + QStringLiteral("...") : text;
}

QString CellText(TableCell cell) {
    return QStringLiteral("%1,%2").arg(cell.column).arg(cell.line);
}

// The rule's code in the protocol's INFO rule key.
int GomocupRuleCode(Rule rule) {
    switch (rule) {
    case Rule::FreeStyle:
        return 0;
    case Rule::Standard:
        return 1;
    case Rule::Renju:
        return 4;
    case Rule::Caro:
        return 8;
    }
    return 0;
}

std::size_t IndexOf(const master::MasterBoard& board, std::int32_t line, std::int32_t column) {
    return static_cast<std::size_t>(line) * static_cast<std::size_t>(board.columns) +
           static_cast<std::size_t>(column);
}

} // namespace

ExternalBrain::ExternalBrain(QString program, int moveMilliseconds, Deliver deliver,
                             RuleOfPlay ruleOfPlay)
    : program(std::move(program)), moveMilliseconds(moveMilliseconds), deliver(std::move(deliver)),
      ruleOfPlay(std::move(ruleOfPlay)) {
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this] {
        // `this->` is needed because the constructor's parameter of the same name hides the
        // member, and the lambda captures only `this`.
        Fail(waiting == Waiting::Move
                 ? tr("The program %1 did not answer within %2 seconds.")
                       .arg(Shown())
                       .arg((this->moveMilliseconds + kAnswerMarginMilliseconds) / 1000.0)
                 : tr("The program %1 did not answer the start of the game.").arg(Shown()));
    });
}

ExternalBrain::~ExternalBrain() {
    End();
}

QString ExternalBrain::Shown() const {
    return QStringLiteral("\"%1\"").arg(QFileInfo(program).fileName());
}

qint64 ExternalBrain::ProcessId() const {
    return process != nullptr ? process->processId() : 0;
}

// The request is kept in members because the first one has to outlast the whole start-up exchange.
// If Stop or a failure comes before the reply, `answer` is dropped without being called.
void ExternalBrain::Start(master::MasterBoard board, std::int32_t side, Answer chosen) {
    asked = std::move(board);
    symbol = side;
    answer = std::move(chosen);
    if (process == nullptr) {
        Launch();
        return; // the move is asked once the program has started its game
    }
    AskMove();
}

void ExternalBrain::Stop() {
    End();
}

void ExternalBrain::Launch() {
    // A new process has seen no position and must not inherit a half-read line from the one before
    // it.
    known.reset();
    pending.clear();
    process = new QProcess(this);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // What it writes to its error output is not read.
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, &ExternalBrain::ReadOutput);
    connect(process, &QProcess::finished, this, &ExternalBrain::OnFinished);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            Fail(tr("The program %1 could not be started.").arg(Shown()));
        }
    });
    // The program itself, with no arguments and no shell between.
    process->start(program, QStringList{}, QIODevice::ReadWrite);
    // QProcess may report a failed start from within start(); Fail has then already cleared
    // `process`, and Send would use a null pointer.
    if (process == nullptr) {
        return; // it failed to start, and has been told
    }
    Send("ABOUT");
    Expect(Waiting::About, kStartMilliseconds);
}

void ExternalBrain::Send(const QByteArray& line) {
    process->write(line + "\n");
}

void ExternalBrain::Expect(Waiting next, int milliseconds) {
    waiting = next;
    deadline.start(milliseconds);
}

// Sends the position in the shortest form that fits: TURN when the opponent has added exactly one
// stone since `known`, BEGIN on an empty table, otherwise the whole BOARD. A board equal to
// `known` has no added stone, so it does not go as TURN either.
void ExternalBrain::AskMove() {
    const master::MasterBoard& board = asked;
    const auto empty = [](const master::MasterBoard& b) {
        for (const std::int8_t cell : b.cells) {
            if (cell != 0) {
                return false;
            }
        }
        return true;
    };
    // The one stone the opponent added since the program's last move, if that is all.
    std::optional<TableCell> added;
    bool onlyAdded = known.has_value() && known->cells.size() == board.cells.size();
    if (onlyAdded) {
        for (std::int32_t line = 0; line < board.lines && onlyAdded; ++line) {
            for (std::int32_t column = 0; column < board.columns; ++column) {
                const std::size_t index = IndexOf(board, line, column);
                if (board.cells[index] == known->cells[index]) {
                    continue;
                }
                // A second difference, a cell that held a stone before, or a new stone of the
                // program's own side cannot be told by TURN. After moves are taken back, for
                // example, `known` has stones the board lacks, and the whole board is sent.
                if (added || known->cells[index] != 0 || board.cells[index] == symbol) {
                    onlyAdded = false;
                    break;
                }
                added = TableCell{line, column};
            }
        }
    }
    Send(QByteArray("INFO time_left 2147483647"));
    if (onlyAdded && added) {
        Send(QStringLiteral("TURN %1").arg(CellText(*added)).toLatin1());
    } else if (empty(board)) {
        Send("BEGIN");
    } else {
        // Its own stones as 1, the opponent's as 2, the opponent's last.
        Send("BOARD");
        for (const int field : {1, 2}) {
            for (std::int32_t line = 0; line < board.lines; ++line) {
                for (std::int32_t column = 0; column < board.columns; ++column) {
                    const std::int8_t code = board.cells[IndexOf(board, line, column)];
                    // Picks the stones of the current pass. With `symbol` 2, the first pass sends
                    // the cells holding 2 with field 1, and the second sends the other stones with
                    // field 2.
                    if (code != 0 && (code == symbol) == (field == 1)) {
                        Send(
                            QStringLiteral("%1,%2,%3").arg(column).arg(line).arg(field).toLatin1());
                    }
                }
            }
        }
        Send("DONE");
    }
    Expect(Waiting::Move, moveMilliseconds + kAnswerMarginMilliseconds);
}

// Output arrives in pieces of any size, so text without a line end stays in `pending` until the
// rest comes, and several lines in one piece are handled in turn. The loop tests `process` each
// time because OnLine can end it.
void ExternalBrain::ReadOutput() {
    while (process != nullptr) {
        pending += process->readAllStandardOutput();
        const qsizetype end = pending.indexOf('\n');
        if (end < 0) {
            // An unfinished line is limited too, or a program that never ends its line would make
            // `pending` grow without bound.
            if (static_cast<std::size_t>(pending.size()) > kMaxBrainLine) {
                Fail(tr("The program %1 printed a line too long to read.").arg(Shown()));
            }
            return;
        }
        if (static_cast<std::size_t>(end) > kMaxBrainLine) {
            Fail(tr("The program %1 printed a line too long to read.").arg(Shown()));
            return;
        }
        const QByteArray line = pending.left(end);
        // Taken out before OnLine runs, since handling the line may end the process or lead to a
        // new request.
        pending.remove(0, end + 1);
        OnLine(line);
    }
}

void ExternalBrain::OnLine(const QByteArray& line) {
    switch (waiting) {
    case Waiting::Nothing:
        return; // unasked: passed over
    case Waiting::About: {
        const QString name = QString::fromStdString(NameOfAbout(line.toStdString()));
        if (!name.isEmpty()) {
            emit nameRead(name);
        }
        if (asked.columns == asked.lines) {
            Send(QStringLiteral("START %1").arg(asked.columns).toLatin1());
        } else {
            Send(QStringLiteral("RECTSTART %1,%2").arg(asked.columns).arg(asked.lines).toLatin1());
        }
        Expect(Waiting::StartOk, kStartMilliseconds);
        return;
    }
    case Waiting::StartOk: {
        const QByteArray word = line.trimmed();
        // Passed over without touching the deadline, so such lines do not win the program more
        // time to answer OK.
        if (word.startsWith("MESSAGE") || word.startsWith("DEBUG")) {
            return;
        }
        if (word != "OK") {
            Fail(tr("The program %1 refused a table of %2 by %3: \"%4\".")
                     .arg(Shown())
                     .arg(asked.columns)
                     .arg(asked.lines)
                     .arg(Quoted(line)));
            return;
        }
        Send(QStringLiteral("INFO timeout_turn %1").arg(moveMilliseconds).toLatin1());
        Send("INFO timeout_match 0");
        Send("INFO max_memory 268435456");
        // The rule is asked for once per launch, so a running process keeps the one it was started
        // with.
        Send(QStringLiteral("INFO rule %1").arg(GomocupRuleCode(ruleOfPlay())).toLatin1());
        AskMove();
        return;
    }
    case Waiting::Move:
        break;
    }
    const BrainReply reply = ReadMoveReply(line.toStdString(), asked);
    switch (reply.kind) {
    case BrainReply::Kind::Note:
        // Still waiting for the move, with the same deadline running.
        return;
    case BrainReply::Kind::Refusal:
        Fail(tr("The program %1 refused to move: \"%2\".").arg(Shown(), Quoted(line)));
        return;
    case BrainReply::Kind::Garbage:
        Fail(tr("The program %1 answered \"%2\", which is not a move.").arg(Shown(), Quoted(line)));
        return;
    case BrainReply::Kind::Outside:
        Fail(tr("The program %1 played %2, outside the table.").arg(Shown(), CellText(reply.cell)));
        return;
    case BrainReply::Kind::Occupied:
        Fail(tr("The program %1 played %2, where a stone stands.")
                 .arg(Shown(), CellText(reply.cell)));
        return;
    case BrainReply::Kind::Move:
        break;
    }
    deadline.stop();
    waiting = Waiting::Nothing;
    // The program's own stone is added to the board it was asked about, so the next request
    // normally differs by the opponent's reply alone and can go as TURN.
    known = asked;
    known->cells[IndexOf(asked, reply.cell.line, reply.cell.column)] =
        static_cast<std::int8_t>(symbol);
    // `answer` is emptied before `deliver` runs, because the receiver may call Start at once and
    // store a new one there.
    Answer done = std::move(answer);
    answer = nullptr;
    deliver([done = std::move(done), cell = reply.cell] { done(cell); });
}

void ExternalBrain::OnFinished() {
    if (waiting == Waiting::Nothing) {
        // Between moves: it is started again for the next one.
        End();
        return;
    }
    Fail(tr("The program %1 stopped during the game.").arg(Shown()));
}

// Does nothing once the process is gone, so one process reports at most one failure. Ending comes
// before the signal, so a receiver finds this object idle and ready for another Start.
void ExternalBrain::Fail(const QString& what) {
    if (process == nullptr) {
        return;
    }
    End();
    emit failed(what);
}

void ExternalBrain::End() {
    deadline.stop();
    waiting = Waiting::Nothing;
    answer = nullptr;
    known.reset();
    if (process == nullptr) {
        return;
    }
    // The member is cleared and the signals are cut before the waits below; otherwise the process
    // finishing here would come back through OnFinished as a failure.
    QProcess* const ending = std::exchange(process, nullptr);
    ending->disconnect(this);
    if (ending->state() != QProcess::NotRunning) {
        ending->write("END\n");
        // A program that ignores END is killed after 300 ms, and the second wait is bounded as
        // well, so the caller is held for about 1.3 seconds at the longest.
        if (!ending->waitForFinished(300)) {
            ending->kill();
            ending->waitForFinished(1000);
        }
    }
    // Not deleted at once: this may run inside one of its own signals.
    ending->deleteLater();
}
