#pragma once

#include "shell/framework/TemplateDialog.h"

#include <cstdint>

// "Computer behaviour": one of the six ways the computer plays, as its stored code (the
// index of the checked button, CodeOf a Behaviour; -1 when none is checked).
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
