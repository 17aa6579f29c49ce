/*
 * Decodes the core's message as UTF-8 for the message box.
 */
#include "shell/QtMessageSink.h"

#include "shell/framework/MessageBox.h"

void QtMessageSink::ShowMessage(const std::string& text) {
    framework::AppMessageBox(QString::fromStdString(text), QMessageBox::Ok);
}
