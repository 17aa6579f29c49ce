/*
 * Shows modal message boxes and returns the button chosen. AppMessageBox works out the owner, the
 * caption and, for NoIcon, the icon, then hands over to OwnedMessageBox, which builds the box and
 * runs it.
 */
#include "shell/framework/MessageBox.h"

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QWidget>

namespace framework {

namespace {

QWidget* ActiveOwner() {
    // A modal dialog comes first, so that the box opens over it. With no active window either, the
    // result is null and the box has no owner.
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

QMessageBox::StandardButton AppMessageBox(const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::Icon icon) {
    // NoIcon here means: choose by the buttons. OwnedMessageBox takes the icon it is given
    // literally.
    const QMessageBox::Icon shown = icon == QMessageBox::NoIcon ? DefaultIcon(buttons) : icon;
    return OwnedMessageBox(ActiveOwner(), text, resources::LoadString(resources::IDS_APP_TITLE),
                           buttons, shown);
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
