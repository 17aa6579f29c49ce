/*
 * Shows one message while a recording sink exists and one after it is gone; only the second may
 * reach the error stream.
 */
#include "files/MessageSink.h"

#include "tests/support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace {

TEST(MessageSink, GoesToTheInstalledSinkAndToStandardErrorWithoutOne) {
    std::ostringstream captured;
    std::streambuf* standardError = std::cerr.rdbuf(captured.rdbuf());
    {
        RecordingMessageSink sink;
        ShowMessage("first");
        EXPECT_EQ(sink.texts, std::vector<std::string>{"first"});
    }
    ShowMessage("second");
    // Put back before the check, since captured and its buffer end with this test.
    std::cerr.rdbuf(standardError);
    EXPECT_EQ(captured.str(), "second\n");
}

} // namespace
