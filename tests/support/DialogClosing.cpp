/*
 * Drives dialogs with simulated mouse and key events and reads the text of their controls.
 * Controls are looked up by object name through Item(), and clicks on them go through ClickItem(),
 * which CloseDialog() also uses for its two buttons.
 */
#include "tests/support/DialogClosing.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace testsupport {

QString TextOf(const QWidget& control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return edit->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    // Covers push buttons, check boxes and radio buttons alike; the text keeps its '&' markers.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return box->title();
    }
    return QString();
}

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

void TypeInto(QDialog* dialog, const char* name, const QString& text) {
    auto* edit = Item<QLineEdit>(dialog, name);
    QTest::mouseClick(edit, Qt::LeftButton);
    // Selecting all first lets one Delete empty the field, so an empty text leaves it empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QDialog* AsDialog(QWidget* modal) {
    return qobject_cast<QDialog*>(modal);
}

void ClickItem(QDialog* dialog, const char* name) {
    QWidget* control = Item(dialog, name);
    // In a control 20 pixels high the click lands at (4, 10).
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

void ClickItemLater(QDialog* dialog, const char* name) {
    // The dialog is the timer's context, so the click is dropped if the dialog is destroyed first.
    // Only the pointer to the name is captured, so the characters must outlive this call.
    QTimer::singleShot(0, dialog, [dialog, name] { ClickItem(dialog, name); });
}

void CloseDialog(QDialog& dialog, Closing how) {
    QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    switch (how) {
    case Closing::OkButton:
        ClickItem(&dialog, "ok");
        break;
    case Closing::EnterKey:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case Closing::CancelButton:
        ClickItem(&dialog, "cancel");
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
