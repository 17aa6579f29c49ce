#include "shell/CAboutDlg.h"

#include "resources/ResourceIds.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : framework::TemplateDialog(resources::IDD_ABOUTBOX, parent) {}
