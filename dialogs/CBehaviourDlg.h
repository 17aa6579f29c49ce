#pragma once

#include <QDialog>
#include <cstdint>

class RadioGroup;

// "Computer behaviour": one of the six ways the computer plays, as its stored code, which is
// the place of its button (CodeOf a Behaviour). A code without a button checks none.
class CBehaviourDlg : public QDialog {
    Q_OBJECT

public:
    explicit CBehaviourDlg(std::int32_t behaviour = -1, QWidget* parent = nullptr);

    // The code of the checked button; -1 when none is checked.
    std::int32_t Chosen() const;

private:
    RadioGroup* behaviours = nullptr;
};
