#pragma once

#include "game_session/ComputerThinker.h"
#include "game_table/Rule.h"
#include "master_player/MasterBoard.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class QProcess;

// Another program playing the computer's side through the Gomocup brain protocol. The program
// runs as a child process from the first move it is asked for until Stop (or the end of the
// game, or the thinker's end): it is sent ABOUT, START (or RECTSTART), the INFO keys of its
// clock and of the game's rule, then BEGIN, TURN or, when the table changed otherwise, BOARD.
// Nothing it prints is trusted: each answer is checked, and a wrong one, none in time, a line too
// long, or the program's end tells `failed` with a sentence naming the program and what it did,
// once; the program is then ended. Ending it sends END and kills it after a short grace.
class ExternalBrain : public QObject, public ComputerThinker {
    Q_OBJECT

public:
    // Hands an answer over to the game (when it may take it).
    using Deliver = std::function<void(std::function<void()>)>;
    // The rule of the game the program is started for.
    using RuleOfPlay = std::function<Rule()>;

    ExternalBrain(QString program, int moveMilliseconds, Deliver deliver, RuleOfPlay ruleOfPlay);
    ~ExternalBrain() override;
    ExternalBrain(const ExternalBrain&) = delete;
    ExternalBrain& operator=(const ExternalBrain&) = delete;

    void Start(master::MasterBoard board, std::int32_t symbol, Answer answer) override;
    // Ends the program; its thought is dropped.
    void Stop() override;

    // The program's process id while it runs, else 0.
    qint64 ProcessId() const;
    // What margin past the time per move an answer may take, and what the start may take.
    static constexpr int kAnswerMarginMilliseconds = 2000;
    static constexpr int kStartMilliseconds = 10000;

signals:
    // The name the program gave in its answer to ABOUT.
    void nameRead(const QString& name);
    void failed(const QString& what);

private:
    enum class Waiting { Nothing, About, StartOk, Move };
    void Launch();
    void Send(const QByteArray& line);
    void AskMove();
    void ReadOutput();
    void OnLine(const QByteArray& line);
    void OnFinished();
    void Fail(const QString& what);
    void Expect(Waiting next, int milliseconds);
    void End();
    QString Shown() const;

    QString program;
    int moveMilliseconds;
    Deliver deliver;
    RuleOfPlay ruleOfPlay;
    QProcess* process = nullptr;
    QTimer deadline;
    Waiting waiting = Waiting::Nothing;
    QByteArray pending;
    // The table the program knows (its last answer placed), none before its first move.
    std::optional<master::MasterBoard> known;
    master::MasterBoard asked;
    std::int32_t symbol = 0;
    Answer answer;
};
