/*
 * Builds the About box from a table of controls, then looks two of them up by name to connect the
 * button and set the picture.
 */
#include "shell/CAboutDlg.h"

#include "dialogs/DialogControls.h"
#include "resources/Images.h"
#include "resources/ResourceIds.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The names "icon" and "ok" must match the lookups in the constructor; the labels are not looked
// up and have none. QT_TRANSLATE_NOOP only marks a text for translation.
constexpr DialogControl kControls[] = {
    {ControlKind::Icon, "icon", "", 11, 17, 20, 20},
    {ControlKind::Label, "", QT_TRANSLATE_NOOP("CAboutDlg", "Quorvel Version 4.0"), 40, 10, 110, 8},
    {ControlKind::Label, "", QT_TRANSLATE_NOOP("CAboutDlg", "Five in a row, X against O"), 40, 20,
     110, 8},
    {ControlKind::Label, "", QT_TRANSLATE_NOOP("CAboutDlg", "against the computer or a friend"), 40,
     30, 110, 8},
    {ControlKind::DefaultButton, "ok", QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 7, 45, 143, 14},
};

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, tr("About Quorvel"), QSize(157, 66), kControls);
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    Find<QLabel>(*this, "icon")
        ->setPixmap(QIcon(resources::IconPath(resources::IDR_MAINFRAME)).pixmap(32, 32));
}
