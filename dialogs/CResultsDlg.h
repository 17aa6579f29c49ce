#pragma once

#include "shell/framework/TemplateDialog.h"

#include <QString>

// The results of a game that just ended: the two players, the winner, the moves of each and
// the time played. The texts are filled in before the dialog opens; it only shows them.
class CResultsDlg : public framework::TemplateDialog {
    Q_OBJECT

public:
    explicit CResultsDlg(QWidget* parent = nullptr);

    QString player1Text;
    QString player2Text;
    QString winnerText;
    QString movesText;
    QString timeText;

protected:
    void DoDataExchange(framework::DataExchange& exchange) override;
};
