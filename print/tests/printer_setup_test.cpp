// SPDX-License-Identifier: MIT
#include "print/printer_setup.h"

#include <gtest/gtest.h>

namespace varno::print {
namespace {

TEST(PrinterSetup, PaperStaysWhereTheNewPrinterHasIt) {
    const std::vector<std::string> offered{"A4", "Letter", "Legal"};
    const struct {
        const char* wanted;
        const char* printerDefault;
        std::size_t selected;
    } cases[] = {
        {"Legal", "A4", 2},       // the paper set up so far
        {"Tabloid", "Letter", 1}, // not on this printer: its default
        {"Tabloid", "A3", 0},     // neither: the first it offers
        {"", "", 0},              // a printer that names no default
    };
    for (const auto& c : cases)
        EXPECT_EQ(paperToSelect(offered, c.wanted, c.printerDefault), c.selected) << c.wanted;
}

} // namespace
} // namespace varno::print
