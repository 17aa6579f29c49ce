#pragma once

#include "files/MessageSink.h"

// Shows the core's messages, in the user's language, in the application's message box:
// caption "Quorvel", an OK button, modal over the active window.
class QtMessageSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override;
};
