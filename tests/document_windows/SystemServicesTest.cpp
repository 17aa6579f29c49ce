// The game clock and the local date.
#include "document_windows/GameClock.h"
#include "document_windows/LocalDate.h"

#include <QDate>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using framework::ClockDifference;

namespace {
// Tests the millisecond clock, the wrapping difference between two of its readings, and the local
// date against Qt's. The two limits build readings on either side of the point where a 32-bit
// count wraps.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
} // namespace

TEST(GameClock, CountsMillisecondsForward) {
    const std::int32_t first = framework::GameClock();
    QTest::qWait(30);
    const std::int32_t second = framework::GameClock();
    EXPECT_GE(first, 0);
    EXPECT_GE(ClockDifference(first, second), 30);
}

TEST(GameClock, DifferencesWrapInsteadOfOverflowing) {
    struct Case {
        std::int32_t from;
        std::int32_t to;
        std::int32_t difference;
    };
    // From kMax - 5 it takes 5 steps to kMax, one more to wrap to kMin and 4 to kMin + 4, so 10.
    // From 0 to kMin is 2^31 steps, which does not fit and wraps to kMin itself.
    const Case cases[] = {
        {1000, 76900, 75900}, {kMax - 5, kMin + 4, 10}, {kMin + 4, kMax - 5, -10}, {0, kMin, kMin},
        {-20, 20, 40},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ClockDifference(test.from, test.to), test.difference);
    }
}

TEST(LocalDate, IsTodayWithTheFullYear) {
    const framework::LocalDate today = framework::Today();
    const QDate expected = QDate::currentDate();
    if (expected != QDate::currentDate()) {
        GTEST_SKIP() << "midnight passed during the test";
    }
    EXPECT_EQ(today.day, expected.day());
    EXPECT_EQ(today.month, expected.month());
    EXPECT_EQ(today.year, expected.year());
    // A two-digit year, or one counted from 1900, would fail here.
    EXPECT_GT(today.year, 2000);
}
