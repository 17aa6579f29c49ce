#pragma once

#include "shell/framework/TemplateDialog.h"

// The About box: the program's icon, name and version.
class CAboutDlg : public framework::TemplateDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
