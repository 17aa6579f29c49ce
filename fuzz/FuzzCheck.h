#pragma once

#include "files/MessageSink.h"

#include <cstdio>
#include <cstdlib>

// Stops the run with a finding when a property of the reader does not hold.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Keeps the readers' messages out of the fuzzer's output; the targets count them.
class CountingMessageSink : public MessageSink {
public:
    CountingMessageSink() { InstallMessageSink(this); }
    ~CountingMessageSink() override { InstallMessageSink(nullptr); }
    void ShowMessage(const std::string&) override { ++count; }
    int count = 0;
};
