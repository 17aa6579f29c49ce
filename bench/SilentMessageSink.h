#pragma once

#include "files/MessageSink.h"

#include <string>

// Takes the messages the data files' readers and writers give; a benchmark shows none.
class SilentMessageSink : public MessageSink {
public:
    void ShowMessage(const std::string& /*text*/) override {}
};
