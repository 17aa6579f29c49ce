#pragma once

#include "shell/framework/TemplateDialog.h"

#include <cstdint>

// "Computer behaviour": one of the five ways the computer plays, as its code 0 to 4 (the
// index of the checked button; -1 when none is checked).
class CBehaviourDlg : public framework::TemplateDialog {
    Q_OBJECT

public:
    explicit CBehaviourDlg(QWidget* parent = nullptr);

    std::int32_t behaviour = -1;

protected:
    void DoDataExchange(framework::DataExchange& exchange) override;

private:
    void Choose(std::int32_t code);
};
