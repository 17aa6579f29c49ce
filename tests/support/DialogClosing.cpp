/*
 * Drives a template dialog with synthetic mouse and key events, so its own handlers run as they
 * would for a user. Controls are found by resource id, which must name a control of that dialog.
 * CloseDialog sends its OK and Cancel clicks through ClickItem, the same path ClickItemLater takes
 * from the event loop.
 */
#include "tests/support/DialogClosing.h"

#include "resources/ResourceIds.h"
#include "shell/framework/TemplateDialog.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace testsupport {

std::string ClosingName(Closing how) {
    switch (how) {
    case Closing::OkButton:
        return "Ok";
    case Closing::EnterKey:
        return "Enter";
    case Closing::CancelButton:
        return "Cancel";
    case Closing::EscapeKey:
        return "Escape";
    case Closing::CloseBox:
        return "CloseBox";
    }
    return "";
}

void TypeInto(framework::TemplateDialog* dialog, int id, const QString& text) {
    auto* edit = dialog->Item<QLineEdit>(id);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

framework::TemplateDialog* AsDialog(QWidget* modal) {
    return qobject_cast<framework::TemplateDialog*>(modal);
}

void ClickItem(framework::TemplateDialog* dialog, int id) {
    QWidget* control = dialog->GetDlgItem(id);
    // Half the height centres the click vertically: a control 20 pixels high is clicked at (4,
    // 10).
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

void ClickItemLater(framework::TemplateDialog* dialog, int id) {
    // The dialog is the timer's context object, so the click is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, dialog, [dialog, id] { ClickItem(dialog, id); });
}

void CloseDialog(framework::TemplateDialog& dialog, Closing how) {
    QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    const auto click = [&dialog](int id) { ClickItem(&dialog, id); };
    switch (how) {
    case Closing::OkButton:
        click(resources::IDC_OK);
        break;
    case Closing::EnterKey:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case Closing::CancelButton:
        click(resources::IDC_CANCEL);
        break;
    case Closing::EscapeKey:
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
    case Closing::CloseBox:
        dialog.close();
        break;
    }
}

} // namespace testsupport
