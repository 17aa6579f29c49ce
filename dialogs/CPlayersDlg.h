#pragma once

#include "dialogs/ColorSampleDialog.h"

#include <QString>
#include <cstdint>

// "Settings - Players": the two names, each side's symbol (choosing one side's symbol gives
// the other side the other one), who moves first, and the colours of player 1, player 2 and
// the computer. The colour controls are locked until "Use Colors" is checked; the samples
// are repainted from a timer like those of the table dialog.
class CPlayersDlg : public ColorSampleDialog {
    Q_OBJECT

public:
    static constexpr unsigned kSampleTimer = 1;

    explicit CPlayersDlg(QWidget* parent = nullptr);
    ~CPlayersDlg() override;

    framework::ColorRef player1Color = 0;
    framework::ColorRef player2Color = 0;
    framework::ColorRef computerColor = 0;
    framework::ColorSample player2Sample;
    framework::ColorSample computerSample;
    framework::ColorSample player1Sample;
    std::int32_t symbol1Index = -1; // 0 "X", 1 "O", -1 none
    std::int32_t symbol2Index = -1;
    std::int32_t useColors = 0;
    QString player1Name;
    QString player2Name;
    std::int32_t firstMover = -1; // 0 player 1, 1 player 2 or the computer, -1 none

protected:
    void DoDataExchange(framework::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableColorControls();
    void OnUseColors();
    void ChooseSymbols(std::int32_t symbol1, std::int32_t symbol2);
    void ChooseFirstMover(std::int32_t mover);
    void PaintSamples() override;
};
