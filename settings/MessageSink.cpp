/*
 * Routes a message to the installed sink, or to standard error while no sink is installed.
 */
#include "settings/MessageSink.h"

#include <iostream>

namespace {
MessageSink* installedSink = nullptr;
}

void InstallMessageSink(MessageSink* sink) {
    installedSink = sink;
}

void ShowMessage(const std::string& text) {
    if (installedSink != nullptr) {
        installedSink->ShowMessage(text);
    } else {
        std::cerr << text << '\n';
    }
}
