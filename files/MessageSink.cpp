/*
 * Routes messages to one process-wide sink pointer, with standard error as the fallback; a caller
 * can later reinstall the returned sink.
 */
#include "files/MessageSink.h"

#include <iostream>

namespace {
MessageSink* installedSink = nullptr;
}

MessageSink* InstallMessageSink(MessageSink* sink) {
    MessageSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void ShowMessage(const std::string& text) {
    if (installedSink != nullptr) {
        installedSink->ShowMessage(text);
    } else {
        std::cerr << text << '\n';
    }
}
