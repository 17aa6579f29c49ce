/*
 * Builds the About box from the IDD_ABOUTBOX template, loaded anew for each dialog.
 */
#include "shell/CAboutDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : framework::TemplateDialog(resources::LoadDialog(resources::IDD_ABOUTBOX), parent) {}
