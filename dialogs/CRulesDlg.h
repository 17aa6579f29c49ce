#pragma once

#include <QDialog>
#include <cstdint>

class RadioGroup;

// "Rules": the rule the games started from now on are played by, as the place of its button:
// 0 free-style, 1 standard, 2 renju, 3 caro. A place without a button checks none.
class CRulesDlg : public QDialog {
    Q_OBJECT

public:
    explicit CRulesDlg(std::int32_t rule = 0, QWidget* parent = nullptr);

    // The place of the checked button; -1 when none is checked.
    std::int32_t Chosen() const;

private:
    RadioGroup* rules = nullptr;
};
