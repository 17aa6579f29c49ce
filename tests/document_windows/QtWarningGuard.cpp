// Fails the test run when Qt prints a warning while these tests run. The offscreen platform's
// notes on what it cannot do without a window system ("This plugin does not support raise()",
// size hints, keyboard grabs) are not about the code under test and are dropped.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

int unexpectedWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) {
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        ++unexpectedWarnings;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "Qt warning in %s: %s\n", test != nullptr ? test->name() : "(none)",
                     qPrintable(message));
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

class WarningEnvironment : public ::testing::Environment {
public:
    void SetUp() override { previousHandler = qInstallMessageHandler(Handler); }
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        EXPECT_EQ(unexpectedWarnings, 0) << "Qt printed warnings; see above";
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new WarningEnvironment);

} // namespace
