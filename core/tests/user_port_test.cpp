// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "testing/scripted_port.h"

namespace varno {
namespace {

TEST(UserPort, SayBeepsFirstWhenAskedAndReturnsTheAnswer) {
    testing::ScriptedPort port;
    port.expectBeep().expectMessage("Week 3 changed.  Save changes?", MessageIcon::Question,
                                    MessageButtons::YesNoCancel, Answer::No);
    // The final true asks for the beep, which must come before the message and so stands first in
    // the log. The answer returned is the scripted one.
    EXPECT_EQ(port.say("Week 3 changed.  Save changes?", MessageIcon::Question,
                       MessageButtons::YesNoCancel, true),
              Answer::No);
    EXPECT_EQ(port.log().front(), "beep");
    EXPECT_TRUE(port.done());
}

} // namespace
} // namespace varno
