// SPDX-License-Identifier: MIT
// The recording device keeps the pen each line and outline was drawn with, so printouts
// that draw in colour or dashes can be checked.
#include "print/recording_device.h"

#include <gtest/gtest.h>

namespace varno::print {
namespace {

TEST(RecordingDevice, EachDrawingKeepsThePenCurrentThen) {
    RecordingDevice device;
    // Until a printout sets one: black, the device's own thin line, solid.
    EXPECT_EQ(device.currentPen(), (Pen{{0, 0, 0}, 0, LineStyle::Solid}));
    device.moveTo(10, 10);
    device.lineTo(20, 10);
    const Pen red{{200, 0, 0}, 9, LineStyle::Dashed};
    EXPECT_EQ(device.setPen(red), Pen{});
    device.moveTo(10, 20);
    device.lineTo(20, 20);
    device.drawRectangle({0, 0, 5, 5});
    EXPECT_EQ(device.setPen({}), red);
    device.lineTo(30, 30);

    std::vector<Pen> pens;
    for (const RecordingDevice::Drawn& d : device.drawn())
        pens.push_back(d.pen);
    EXPECT_EQ(pens, (std::vector<Pen>{{}, {}, red, red, red, {}}));
}

} // namespace
} // namespace varno::print
