#pragma once

#include <QObject>
#include <QString>

// Who plays the computer's side of single games: the behaviour of the configuration, or
// another program that speaks the Gomocup brain protocol, with its time per move. Shared by
// every document and kept in the program's own profile (QSettings of "Local
// AppWizard-Generated Applications"/"Quorvel", group "Other Program"), so that the
// configuration file's behaviour code keeps its meaning. Each change is written at once.
class OpponentChoice : public QObject {
    Q_OBJECT

public:
    struct Values {
        bool otherProgram = false;
        QString path;
        int moveMilliseconds = 1000;
        bool operator==(const Values&) const = default;
    };
    static constexpr int kMinMoveMilliseconds = 100;
    static constexpr int kMaxMoveMilliseconds = 60000;

    // The program's one choice, read from the profile when first asked for; it lives as long
    // as the application object.
    static OpponentChoice& Shared();

    const Values& Get() const { return values; }
    void Set(const Values& chosen);

signals:
    void changed();

private:
    OpponentChoice();

    Values values;
};
