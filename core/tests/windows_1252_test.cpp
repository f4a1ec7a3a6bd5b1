#include "core/windows_1252.h"

#include <gtest/gtest.h>

namespace varno {
namespace {

TEST(Windows1252, EveryByteGoesToUtf8AndBack) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = utf8From1252(byte);
        EXPECT_EQ(text1252FromUtf8(utf8, Unmapped::Refuse), byte) << b;
        EXPECT_EQ(byteOf1252(unicodeOf1252(byte[0])), b) << b;
    }
    EXPECT_EQ(utf8From1252("JOS\xC9"), "JOS\xC3\x89");
    EXPECT_EQ(utf8From1252("\x80\x9F"), "\xE2\x82\xAC\xC5\xB8"); // the euro sign and Y umlaut
    EXPECT_EQ(utf8From1252("\x81"), "\xC2\x81"); // unassigned: the control of that value
}

TEST(Windows1252, Utf8ThatIsNoTextOfTheCodePage) {
    const struct {
        const char* what;
        std::string utf8;
        std::optional<std::string> refused; // Unmapped::Refuse
        std::optional<std::string> shown;   // Unmapped::Question
    } cases[] = {
        {"plain", "BOB__W01.vtd", "BOB__W01.vtd", "BOB__W01.vtd"},
        {"empty", "", "", ""},
        {"no byte for it", "A\xC4\x80Z", std::nullopt, "A?Z"},
        {"four bytes, one character", "\xF0\x9F\x98\x80", std::nullopt, "?"},
        {"cut short", "JOS\xC3", std::nullopt, std::nullopt},
        {"continuation alone", "\x89", std::nullopt, std::nullopt},
        {"old single byte", "JOS\xC9_W02", std::nullopt, std::nullopt},
        {"overlong", "\xC0\xAF", std::nullopt, std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt, std::nullopt},
        {"beyond the last character", "\xF4\x90\x80\x80", std::nullopt, std::nullopt},
        {"no lead byte", "\xF8\x88\x80\x80\x80", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text1252FromUtf8(c.utf8, Unmapped::Refuse), c.refused) << c.what;
        EXPECT_EQ(text1252FromUtf8(c.utf8, Unmapped::Question), c.shown) << c.what;
    }
}

} // namespace
} // namespace varno
