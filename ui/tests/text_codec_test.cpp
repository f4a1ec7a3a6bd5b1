// SPDX-License-Identifier: MIT
// Windows-1252 text to QString and back.
#include <gtest/gtest.h>

#include "ui/text_codec.h"

namespace varno::ui {
namespace {

// Checks the two conversions against each other and then against fixed pairs of byte and
// character, in both directions. Characters without a byte come last.
TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Starts at 1, so 255 bytes are tried and zero is left out.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString q = toQString(all);
    EXPECT_EQ(q.size(), 255);
    EXPECT_EQ(fromQString(q), all);
    EXPECT_TRUE(representable(q));
}

TEST(TextCodec, HighControlRangeMapsToItsCharacters) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    // 0x81 has no character assigned and keeps its own value, while 0x80 moves to 0x20AC.
    const Case cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x93, 0x201C}, {0x96, 0x2013},
                          {0x99, 0x2122}, {0x9F, 0x0178}, {0x81, 0x0081}, {0xE9, 0x00E9},
                          {0xA0, 0x00A0}, {0x41, 0x0041}};
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(toQString(byte), QString(QChar(c.character))) << int(c.byte);
        EXPECT_EQ(fromQString(QString(QChar(c.character))), byte) << int(c.byte);
    }
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(fromQString(QString::fromUtf8("a\u0416b\u4e2dc")), "a?b?c");
    EXPECT_EQ(fromQString(QString::fromUtf8("x\U0001F600y")), "x?y") << "one ? per character";
    EXPECT_FALSE(representable(QString::fromUtf8("\u0416")));
    EXPECT_EQ(fromQString(QString()), "");
}

} // namespace
} // namespace varno::ui
