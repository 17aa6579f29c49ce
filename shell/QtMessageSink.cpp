/*
 * Converts each core message with CoreText and shows it in AppMessageBox.
 */
#include "shell/QtMessageSink.h"

#include "document_windows/CoreText.h"
#include "document_windows/MessageBox.h"

void QtMessageSink::ShowMessage(const std::string& text) {
    framework::AppMessageBox(framework::CoreText(text), QMessageBox::Ok);
}
