#pragma once

#include "files/MessageSink.h"

#include <string>
#include <vector>

// Records the core's messages for the lifetime of the object instead of showing them.
class RecordingMessageSink : public MessageSink {
public:
    RecordingMessageSink() { InstallMessageSink(this); }
    ~RecordingMessageSink() override { InstallMessageSink(nullptr); }
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    void ShowMessage(const std::string& text) override { texts.push_back(text); }

    std::vector<std::string> texts;
};
