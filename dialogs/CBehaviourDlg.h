#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLineEdit;
class RadioGroup;

// "Computer behaviour": one of the six ways the computer plays, as its stored code, which is
// the place of its button (CodeOf a Behaviour), or, after them in the same group, another
// program that speaks the Gomocup brain protocol, with its path and its time per move. A code
// without a button checks none.
// Another program chosen in the dialog: its path and its time per move.
struct OtherProgramChoice {
    bool chosen = false;
    QString path;
    int moveMilliseconds = 1000;
};

class CBehaviourDlg : public QDialog {
    Q_OBJECT

public:
    using OtherProgram = OtherProgramChoice;

    explicit CBehaviourDlg(std::int32_t behaviour = -1, QWidget* parent = nullptr,
                           const OtherProgram& other = OtherProgram());

    // The code of the checked behaviour; -1 when none is checked, or the other program is.
    std::int32_t Chosen() const;
    // The other program as the fields hold it (chosen when its button is checked).
    OtherProgram Other() const;

    void accept() override;

private:
    void Browse();

    RadioGroup* behaviours = nullptr;
    QLineEdit* path = nullptr;
    QLineEdit* seconds = nullptr;
};
