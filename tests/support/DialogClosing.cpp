#include "tests/support/DialogClosing.h"

#include "resources/ResourceIds.h"
#include "shell/framework/TemplateDialog.h"

#include <QTest>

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

void CloseDialog(framework::TemplateDialog& dialog, Closing how) {
    QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    const auto click = [&dialog](int id) {
        QWidget* button = dialog.GetDlgItem(id);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    };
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
