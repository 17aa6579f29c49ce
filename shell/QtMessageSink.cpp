#include "shell/QtMessageSink.h"

#include "shell/framework/CoreText.h"
#include "shell/framework/MessageBox.h"

void QtMessageSink::ShowMessage(const std::string& text) {
    framework::AppMessageBox(framework::CoreText(text), QMessageBox::Ok);
}
