// SPDX-License-Identifier: MIT
// Picture masks: which texts are complete, which may still become complete, which are
// refused; and the edit field refusing keystrokes through the validator.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/picture_mask.h"
#include "ui/picture_validator.h"

namespace varno::ui {
namespace {

using Fit = PictureMask::Fit;

// One row of the table: a picture, a text typed against it, and the verdict the mask must give.
struct Case {
    const char* picture;
    const char* text;
    Fit fit;
};

// Makes every row a test of its own, so one wrong verdict does not hide the others.
class PictureMaskTable : public ::testing::TestWithParam<Case> {};

TEST_P(PictureMaskTable, Fits) {
    const Case& c = GetParam();
    PictureMask mask(c.picture);
    // A malformed picture accepts any text as complete, so without this check a mistyped picture
    // could make a row that expects Complete pass for the wrong reason.
    ASSERT_TRUE(mask.valid()) << c.picture;
    EXPECT_EQ(mask.check(c.text), c.fit) << c.picture << " on \"" << c.text << "\"";
}

// The point-spread box and a few pictures that use the rest of the language.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureMaskTable,
    ::testing::Values(
        Case{"#[#][.][{0,5}]", "", Fit::Partial}, Case{"#[#][.][{0,5}]", "7", Fit::Complete},
        Case{"#[#][.][{0,5}]", "99", Fit::Complete}, Case{"#[#][.][{0,5}]", "9.", Fit::Complete},
        Case{"#[#][.][{0,5}]", "99.5", Fit::Complete}, Case{"#[#][.][{0,5}]", "3.0", Fit::Complete},
        Case{"#[#][.][{0,5}]", "3.5", Fit::Complete},
        // the point and the digit after it are independent here, so a third digit of
        // 0 or 5 completes it; nesting them refuses it
        Case{"#[#][.][{0,5}]", "100", Fit::Complete}, Case{"#[#][.][{0,5}]", "991", Fit::Refused},
        Case{"#[#][.[{0,5}]]", "100", Fit::Refused}, Case{"#[#][.[{0,5}]]", "995", Fit::Refused},
        Case{"#[#][.[{0,5}]]", "99.5", Fit::Complete}, Case{"#[#][.[{0,5}]]", "9.", Fit::Complete},
        Case{"#[#][.[{0,5}]]", "9", Fit::Complete}, Case{"#[#][.][{0,5}]", "3.2", Fit::Refused},
        Case{"#[#][.][{0,5}]", "3.50", Fit::Refused}, Case{"#[#][.][{0,5}]", ".5", Fit::Refused},
        Case{"#[#][.][{0,5}]", "a", Fit::Refused}, Case{"#[#][.][{0,5}]", "35", Fit::Complete},
        Case{"#[#][.][{0,5}]", "-1", Fit::Refused},
        // literals, escapes, counted and open repeats, choices
        Case{"(###) ###-####", "(555) 12", Fit::Partial},
        Case{"(###) ###-####", "(555) 123-4567", Fit::Complete},
        Case{"(###) ###-####", "555", Fit::Refused}, Case{"*3#", "12", Fit::Partial},
        Case{"*3#", "123", Fit::Complete}, Case{"*3#", "1234", Fit::Refused},
        Case{"*#", "", Fit::Complete}, Case{"*#", "123456", Fit::Complete},
        Case{"*#", "12a", Fit::Refused}, Case{"{YES,NO}", "N", Fit::Partial},
        Case{"{YES,NO}", "NO", Fit::Complete}, Case{"{YES,NO}", "YO", Fit::Refused},
        Case{";#?", "#a", Fit::Complete}, Case{";#?", "1a", Fit::Refused},
        Case{"&&&", "ne", Fit::Partial}, Case{"*[#]", "12", Fit::Complete}));

TEST(PictureMask, CapitalsAndMalformedPictures) {
    // The four signs differ in how they treat capitals: the first and third raise the letter, the
    // second and fourth leave it alone, so "abcd" is shown as "AbCd".
    PictureMask mask("&?!@");
    std::string shown;
    EXPECT_EQ(mask.check("abcd", &shown), Fit::Complete);
    EXPECT_EQ(shown, "AbCd");
    // A text that is merely a beginning gets its capitals as well, and the string from the call
    // before is replaced rather than added to.
    EXPECT_EQ(mask.check("ab", &shown), Fit::Partial);
    EXPECT_EQ(shown, "Ab");
    EXPECT_EQ(mask.check("1bcd"), Fit::Refused) << "& wants a letter";
    // In turn: a bracket left open, one closed without being opened, a choice left open, an escape
    // with nothing after it, and repeats with nothing to repeat.
    for (const char* bad : {"[#", "#]", "{#,", "#;", "*", "*3"}) {
        PictureMask broken(bad);
        EXPECT_FALSE(broken.valid()) << bad;
        // A picture that cannot be read lets everything through, so a field with such a picture
        // can still be filled in.
        EXPECT_EQ(broken.check("anything"), Fit::Complete) << bad;
    }
}

TEST(PictureValidator, EditRefusesKeystrokesThatCannotMatch) {
    QLineEdit edit;
    // The edit field is the validator's parent and deletes it, so the test does not.
    auto* validator = new PictureValidator("#[#][.[{0,5}]]", &edit);
    edit.setValidator(validator);
    edit.show();
    edit.setFocus();
    // Key by key: 1 is taken, x is refused, 2 and the point are taken, and 7 and 3 are refused
    // because the digit after the point must be 0 or 5. A refused key leaves the text as it was.
    QTest::keyClicks(&edit, "1x2.73");
    EXPECT_EQ(edit.text(), "12.") << "x, 7 and 3 cannot lead to a match";
    // The digit after the point is optional in this picture, so "12." may stand as it is.
    EXPECT_TRUE(validator->isComplete(edit.text()));
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.text(), "12.5");
    edit.setText("1");
    // The first 0 makes "10". The second would need the point before it, because the last digit is
    // nested inside the optional point, so it is refused.
    QTest::keyClicks(&edit, "00");
    EXPECT_EQ(edit.text(), "10");
    // The first digit is required, so an empty field may be typed into but is not finished.
    EXPECT_FALSE(validator->isComplete(""));
}

} // namespace
} // namespace varno::ui
