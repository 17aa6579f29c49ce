#pragma once

#include "document_windows/ColorRef.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class ColorSample;
class QCheckBox;
class QLineEdit;
class RadioGroup;

// "Settings - Players": the two names, each side's symbol (choosing one side's symbol gives
// the other side the other one), who moves first, and the colours of player 1, player 2 and
// the computer. The colour controls are locked until "Use Colors" is checked, which they
// always are not when the dialog opens.
class CPlayersDlg : public QDialog {
    Q_OBJECT

public:
    // A symbol is its button's place, 0 "X" and 1 "O"; who moves first 0 for player 1 and 1
    // for player 2 or the computer. Any other value checks no button, and reads back as -1.
    struct Values {
        QString player1Name;
        QString player2Name;
        framework::ColorRef player1Color = 0;
        framework::ColorRef player2Color = 0;
        framework::ColorRef computerColor = 0;
        std::int32_t symbol1Index = -1;
        std::int32_t symbol2Index = -1;
        std::int32_t firstMover = -1;
    };

    explicit CPlayersDlg(const Values& shown, QWidget* parent = nullptr);

    // What the controls hold.
    Values Chosen() const;

private:
    void EnableColorControls(bool enabled);

    QLineEdit* player1Name = nullptr;
    QLineEdit* player2Name = nullptr;
    RadioGroup* symbol1 = nullptr;
    RadioGroup* symbol2 = nullptr;
    RadioGroup* firstMover = nullptr;
    QCheckBox* useColors = nullptr;
    ColorSample* player1Sample = nullptr;
    ColorSample* player2Sample = nullptr;
    ColorSample* computerSample = nullptr;
};
