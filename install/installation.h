// SPDX-License-Identifier: MIT
#pragma once
// The installation (Install › Start Installation) without its window: the steps in order,
// the copies and the InstallFailed flag, which stays set for the rest of the run once a
// copy fails.
#include <string>
#include <string_view>
#include <vector>

#include "install/install_file_system.h"
#include "install/install_files.h"
#include "install/install_paths.h"

namespace varno::install {

enum class BoxKind { Plain, Information, Stop };

// What the installation asks of its window and of the person in front of it.
class InstallerHands {
public:
    virtual ~InstallerHands() = default;
    // FROMTO_DIALOG on the two paths; false on Cancel. OK writes both back.
    virtual bool askFromTo(std::string& sourceDir, std::string& targetDir) = 0;
    // A Yes/No question captioned "VARNO/Win Install"; true for Yes.
    virtual bool askYesNo(std::string_view text) = 0;
    virtual void showBox(BoxKind kind, std::string_view text, std::string_view caption) = 0;
    virtual void beep() = 0;
    virtual void repaint() = 0;
    virtual void setWaitCursor(bool waiting) = 0;
    virtual void showStatusLine(bool shown) = 0;
    // The status line's text, shown at once.
    virtual void setStatus(std::string_view text) = 0;
};

class Installation {
public:
    Installation(InstallFileSystem& files, InstallPlaces places, std::string programPath);

    // The whole installation, from the from/to dialog to the report.
    void run(InstallerHands& hands);

    bool installFailed() const { return installFailed_; }

private:
    bool destinationReady(InstallerHands& hands);
    void copyInstallFile(const InstallFile& file, InstallerHands& hands);
    void writeDesktopEntries(const std::string& folder, InstallerHands& hands);
    std::string report() const;

    InstallFileSystem& files_;
    InstallPlaces places_;
    std::string programPath_;
    std::string sourceDir_;
    std::string targetDir_;
    bool installFailed_ = false;
    std::vector<std::string> kept_; // this installation's replaced files, kept as .OLD
};

// "Copying %s to %s..." with the two paths.
std::string copyingStatus(std::string_view source, std::string_view target);

} // namespace varno::install
