#pragma once

#include "settings/ModeStats.h"
#include "shell/framework/TemplateDialog.h"

#include <cstdint>

class QTabWidget;

// "Statistics": the figures of single-player and of multiplayer games, one tab each, on
// copies of the history's figures. Reset zeroes the copies' counts after a confirmation
// and notes it in resetDone; the caller stores the counts back only then.
class CStatisticsDlg : public framework::TemplateDialog {
    Q_OBJECT

public:
    explicit CStatisticsDlg(QWidget* parent = nullptr);

    // Wins in percent of the games, cut towards zero; 0 without games. Worked out in 64 bits,
    // so that no count, however large or negative, overflows.
    static std::int64_t WinRate(const ModeStats& stats);

    QTabWidget* tabControl = nullptr;
    ModeStats singleplayer;
    ModeStats multiplayer;
    int resetDone = 0;

protected:
    void DoDataExchange(framework::DataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnSelChangeTab();
    void OnReset();
    void UpdateFigures();
    void SetText(int id, const QString& text);
};
