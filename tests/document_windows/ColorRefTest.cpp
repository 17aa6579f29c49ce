// Colours as the game stores them, 0x00BBGGRR, and as Qt paints them.
#include "document_windows/ColorRef.h"

#include <gtest/gtest.h>

TEST(ColorRef, RedIsTheLowestByte) {
    EXPECT_EQ(framework::ToQColor(0x00FF0000u), QColor(0, 0, 255));
    EXPECT_EQ(framework::ToQColor(0x00123456u), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(framework::ToColorRef(QColor(0x56, 0x34, 0x12)), 0x00123456u);
    EXPECT_EQ(framework::ToColorRef(Qt::white), 16777215u);
    EXPECT_EQ(framework::ToQColor(0xFF0000FFu), QColor(255, 0, 0)); // the top byte is ignored
    EXPECT_EQ(framework::ToOpaquePixel(0xAB123456u), 0xFF563412u);
    EXPECT_EQ(framework::ToOpaquePixel(0x00123456u), framework::ToQColor(0x00123456u).rgb());
}
