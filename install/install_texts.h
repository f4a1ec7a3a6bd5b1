// SPDX-License-Identifier: MIT
#pragma once
// Every caption, message, menu item and fixed text of the installer.
#include <array>
#include <string>
#include <string_view>

namespace varno::install {

inline constexpr std::string_view InstallCaption = "VARNO/Win Install";
// Caption used when a file cannot be opened, kept or put in place; the text of that box is then
// just the path concerned.
inline constexpr std::string_view OpenErrorCaption = "ERROR OPENING";
// Asked only when the directory search answers ErrorPathNotFound or ErrorNoMoreFiles. Answering No
// ends the installation before a file is copied.
inline constexpr std::string_view CreateQuestion = "Destination Directory not found.\r\nCreate it?";
// The markers are filled from left to right, source first and target second, so a reworded text
// has to keep that order. Source "a/X" and target "b/X" give "Copying a/X to b/X...".
inline constexpr std::string_view CopyingStatus = "Copying %s to %s...";
inline constexpr std::string_view WritingStatus = "Writing %s...";
// Chosen whenever installFailed_ is set, which a menu entry that could not be written also does,
// not only a failed copy.
inline constexpr std::string_view FailedReport =
    "One or more VARNO files not copied successfully. Check destination directory and "
    "README.TXT for necessary files.";
inline constexpr std::string_view SuccessReport = "VARNO/Win Installation successfully completed.";
// Added to the report when files the user may have changed were replaced.
inline constexpr std::string_view KeptFilesReport = "The files replaced were kept as:";

// The main window.
inline constexpr std::string_view HeadlineTop = "VARNO for Windows 3.0";
inline constexpr std::string_view HeadlineBottom = "Installation Program";
inline constexpr std::string_view HeadlineFont = "Times New Roman";

// MAIN_MENU and the help window's SIMPLE_MENU.
inline constexpr int ExitCommand = 24340;
// The command numbers tell the menu items apart, so a new one must differ from the others here,
// ExitCommand included.
inline constexpr int StartInstallationCommand = 500;
inline constexpr int InstallHelpCommand = 900;
inline constexpr int AboutCommand = 901;
inline constexpr std::string_view FileMenu = "&File";
inline constexpr std::string_view ExitItem = "E&xit";
inline constexpr std::string_view InstallMenu = "&Install";
inline constexpr std::string_view StartInstallationItem = "&Start Installation";
inline constexpr std::string_view HelpMenu = "&Help";
inline constexpr std::string_view InstallHelpItem = "&Install Help";
inline constexpr std::string_view AboutItem = "&About";

// FROMTO_DIALOG.
inline constexpr int StatusLineId = 101;
inline constexpr int SourceEditId = 201;
inline constexpr int TargetEditId = 202;
// OkId and CancelId equal the Windows values IDOK and IDCANCEL, which Enter and Esc send in a
// standard dialog.
inline constexpr int OkId = 1;
inline constexpr int CancelId = 2;
inline constexpr int PathFieldLength = 127;
inline constexpr std::string_view SourceLabel = "Install from:";
inline constexpr std::string_view TargetLabel = "Install to:";
inline constexpr std::string_view OkButton = "&OK";
inline constexpr std::string_view CancelButton = "&Cancel";

// ABOUT_DIALOG.
inline constexpr std::string_view AboutCaption = "About VARNO/Win Install";
inline constexpr std::string_view AboutProgram = "VARNO for Windows Installation Program";
inline constexpr std::string_view AboutVersion = "Version 1.3";

// InstallHelpWindow: each empty line is a single space.
inline constexpr std::string_view HelpWindowTitle = "VARNO/Win INSTALL HELP";
// The bound has to change with the text: one line too many does not compile, and one too few
// leaves an empty view at the end. Line i is drawn at y = 15 × i, so the last of the 41 lines
// starts at 600, within the 60 × 15 = 900 pixels that the help window scrolls over.
inline constexpr std::array<std::string_view, 41> HelpLines{
    "VARNO/Win Installations Steps (requires Windows 3.1 or above):",
    " ",
    "  FOR AUTOMATIC INSTALLATION:",
    " ",
    "     1.  Put the VARNO/Win installation disk in Drive A: (or B:)",
    " ",
    "     2.  From the Program Manager choose 'RUN' and type:",
    "                       A:INSTALL",
    "                          or",
    "                       B:INSTALL",
    "         depending on in which drive you have inserted the disk.",
    " ",
    "     3.  Click 'OK.'",
    " ",
    "     6.  A dialog box shows the drive and directory FROM which you are",
    "         installing VARNO/Win and TO which you are installing it",
    "         (default C:\\VARNOW).  Click 'OK' to accept the defaults or type",
    "         in your own destination and click 'OK.' If the destination",
    "         directory does not exit, Install will attempt to create it.",
    " ",
    "     7.  Messages will report the progress of installing the files, and a",
    "         completion message will then show. Click 'OK' to return to Windows.",
    " ",
    "  FOR MANUAL INSTALLATION:",
    " ",
    "     1.  Copy (or unzip) the following files to a single directory:",
    " ",
    "            --VARNOW.EXE (the main program)",
    "            --VARNOHLP.HLP (the on-line help file)",
    "            --NFLSCHED.DTW (the current year's NFL schedule)",
    "            --VARTIP.EXE (non-essential utility program)",
    "            --VARTIP.HLP (on-line help file for VARTIP.EXE)",
    " ",
    "     2.  Copy the file CTL3DV2.DLL to you Windows System",
    "         directory (usually C:\\WINDOWS\\SYSTEM) IF AND",
    "         ONLY IF it is not already there.",
    " ",
    "     3.  Copy the file VARNOW.INI to your Windows directory",
    "           (usually C:\\WINDOWS).",
    " ",
    "NOTE:  VARNO/Win's on-line Help has uninstall instructions.",
};

// The directory search's error text for a code other than 0, 3 and 18.
std::string directorySearchErrorText(int code);
// The directory creation's error text.
std::string directoryCreationErrorText(int code);

} // namespace varno::install
