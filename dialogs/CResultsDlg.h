#pragma once

#include <QDialog>
#include <QString>

// The results of a game that just ended: the two players, the winner, the moves of each and
// the time played. It only shows them, and closes with OK.
class CResultsDlg : public QDialog {
    Q_OBJECT

public:
    struct Rows {
        QString player1;
        QString player2;
        QString winner;
        QString moves;
        QString time;
    };

    explicit CResultsDlg(const Rows& rows = {}, QWidget* parent = nullptr);
};
