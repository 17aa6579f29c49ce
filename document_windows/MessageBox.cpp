/*
 * Shows modal message boxes and returns the button that closed them. AppMessageBox fills in the
 * owner, the caption and, if none is given, the icon, then hands over to OwnedMessageBox, which
 * builds and runs the box. The caption is shared state: SetAppTitle has to store it before the
 * first AppMessageBox, while OwnedMessageBox takes its own.
 */
#include "document_windows/MessageBox.h"

#include <QApplication>
#include <QWidget>

namespace framework {

namespace {

QString& AppTitle() {
    static QString title;
    return title;
}

QWidget* ActiveOwner() {
    // An open modal dialog comes first, so that the box is owned by the window that currently
    // takes input.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

QMessageBox::Icon DefaultIcon(QMessageBox::StandardButtons buttons) {
    if (buttons.testFlag(QMessageBox::Yes) || buttons.testFlag(QMessageBox::No)) {
        return QMessageBox::Question;
    }
    return QMessageBox::Warning;
}

} // namespace

void SetAppTitle(const QString& title) {
    AppTitle() = title;
}

QMessageBox::StandardButton AppMessageBox(const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::Icon icon) {
    Q_ASSERT_X(!AppTitle().isEmpty(), "AppMessageBox", "SetAppTitle was not called at start-up");
    // NoIcon stands for "not given" here, so a box without an icon has to go through
    // OwnedMessageBox.
    const QMessageBox::Icon shown = icon == QMessageBox::NoIcon ? DefaultIcon(buttons) : icon;
    return OwnedMessageBox(ActiveOwner(), text, AppTitle(), buttons, shown);
}

QMessageBox::StandardButton OwnedMessageBox(QWidget* owner, const QString& text,
                                            const QString& caption,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, buttons, owner);
    // Plain text: a message quoting a file name or a user's text must show it as it is.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace framework
