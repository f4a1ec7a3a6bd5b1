// SPDX-License-Identifier: MIT
#pragma once
// "&Printer Setup" chooses what stays with the printer for every later job: which printer
// (or a PDF file), its paper and its orientation. What belongs to one job (pages, copies,
// their order) is the print dialog's.
#include <cstddef>
#include <string>
#include <vector>

namespace varno::print {

inline constexpr const char* PrinterSetupCaption = "Printer Setup";
inline constexpr const char* PrinterLabel = "&Printer:";
inline constexpr const char* PaperLabel = "Pape&r:";
inline constexpr const char* OrientationLabel = "Orientation";
inline constexpr const char* PortraitText = "Por&trait";
inline constexpr const char* LandscapeText = "&Landscape";
// Printing to a file is a printer of its own: without it a machine with no printer
// installed would offer nothing to choose.
inline constexpr const char* PdfPrinterName = "Print to File (PDF)";

// The paper to show selected among those a printer offers (by name): the one wanted (the
// paper set up so far) where the printer has it, else the printer's own default, else
// its first.
std::size_t paperToSelect(const std::vector<std::string>& offered, const std::string& wanted,
                          const std::string& printerDefault);

} // namespace varno::print
