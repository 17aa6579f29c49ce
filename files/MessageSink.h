#pragma once

#include <string>

// The core's way of telling the user something: one text shown with an OK button. The
// application installs a sink that shows a message box; tests install one that records the
// texts. The core never includes a user-interface header.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// Makes `sink` receive every later message; nullptr uninstalls it. The sink is not owned.
// Answers the sink that was installed before.
MessageSink* InstallMessageSink(MessageSink* sink);

// Shows `text` through the installed sink, or writes it to standard error when none is.
void ShowMessage(const std::string& text);
