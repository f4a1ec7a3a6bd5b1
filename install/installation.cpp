// SPDX-License-Identifier: MIT
#include "install/installation.h"

#include <filesystem>

#include "install/desktop_entries.h"
#include "install/error_codes.h"
#include "install/install_texts.h"
#include "install/lz_expand.h"

namespace varno::install {

namespace {

// Replaces each %s with the next value in a single pass. Inserted text is not scanned again, so a
// path that contains %s itself stays intact. Markers left over once the values run out are copied
// as they are.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    auto value = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == "%s" && value != values.end()) {
            text += *value++;
            // Skips the s; the loop's own step has already accounted for the percent sign.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The folder the menu entries name: a destination typed relative to where the installer
// was started would mean another folder when the menu starts the program.
std::string absoluteFolder(const std::string& folder) {
    // With an error code the call reports failure through an empty path instead of throwing, and
    // the folder is then used as given.
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
    // Normalising works on the text alone: started in /home/u, "x/../varno" becomes
    // "/home/u/varno".
    return absolute.empty() ? folder : withoutTrailingSlash(absolute.lexically_normal().string());
}

} // namespace

std::string copyingStatus(std::string_view source, std::string_view target) {
    return fillIn(CopyingStatus, {source, target});
}

// files is held by reference and must outlive this object; the other two arguments are taken over.
Installation::Installation(InstallFileSystem& files, InstallPlaces places, std::string programPath)
    : files_(files), places_(std::move(places)), programPath_(std::move(programPath)) {}

void Installation::run(InstallerHands& hands) {
    // Set anew on each run, because the last one may have left targetDir_ at the settings or icon
    // folder.
    sourceDir_ = installerDirectory(programPath_);
    targetDir_ = places_.defaultTarget;
    if (!hands.askFromTo(sourceDir_, targetDir_))
        return;
    // Done after the dialog, so that it covers typed paths as well as the presets.
    sourceDir_ = expandHome(sourceDir_, places_.home);
    targetDir_ = expandHome(targetDir_, places_.home);
    hands.repaint();
    if (!destinationReady(hands))
        return;

    // Only the list of kept files starts afresh. installFailed_ is left alone, so an earlier
    // failure still decides the report.
    kept_.clear();
    hands.setWaitCursor(true);
    hands.showStatusLine(true);
    hands.repaint();
    // Saved because the loop overwrites targetDir_, while the menu entries must name the folder
    // chosen in the dialog.
    const std::string destination = targetDir_;
    for (const InstallFile& file : InstallFiles) {
        switch (file.place) {
        // Uses targetDir_ as it stands, so the Target entries have to come before the Settings and
        // Icons entries in InstallFiles.
        case InstallPlace::Target:
            copyInstallFile(file, hands);
            break;
        case InstallPlace::Settings:
            targetDir_ = places_.settingsDir;
            files_.makeDirectory(targetDir_);
            copyInstallFile(file, hands);
            break;
        case InstallPlace::Icons:
            targetDir_ = places_.iconDir;
            // An icon that is already there is left as it is and does not count as a failure.
            if (!files_.fileExists(joinInstallPath(targetDir_, file.name))) {
                files_.makeDirectory(targetDir_);
                copyInstallFile(file, hands);
            }
            break;
        }
    }
    // Comes before the report, so that an entry that cannot be written still shows in it.
    writeDesktopEntries(absoluteFolder(withoutTrailingSlash(destination)), hands);
    hands.repaint();
    hands.showStatusLine(false);
    hands.setWaitCursor(false);
    hands.showBox(BoxKind::Information, report(), InstallCaption);
}

bool Installation::destinationReady(InstallerHands& hands) {
    const std::string folder = withoutTrailingSlash(targetDir_);
    const int code = files_.searchDirectory(folder);
    if (code == Found)
        return true;
    hands.beep();
    // These two codes mean that the folder is not there, which creating it can cure. Any other
    // code ends the installation.
    if (code != ErrorPathNotFound && code != ErrorNoMoreFiles) {
        hands.showBox(BoxKind::Stop, directorySearchErrorText(code), InstallCaption);
        return false;
    }
    if (!hands.askYesNo(CreateQuestion))
        return false;
    hands.repaint();
    const int made = files_.makeDirectory(folder);
    if (made == Found)
        return true;
    hands.beep();
    hands.showBox(BoxKind::Stop, directoryCreationErrorText(made), InstallCaption);
    return false;
}

void Installation::copyInstallFile(const InstallFile& file, InstallerHands& hands) {
    const std::string source = joinInstallPath(sourceDir_, file.name);
    const std::string target = joinInstallPath(targetDir_, file.name);
    hands.setStatus(copyingStatus(source, target));
    // Returns nothing, like the method itself, so each exit can report the failure and leave in
    // one statement.
    auto failed = [&](std::string_view text, std::string_view caption) {
        hands.showBox(BoxKind::Plain, text, caption);
        installFailed_ = true;
    };
    // Opened before the target, so a source that cannot be read creates nothing in the
    // destination.
    auto in = files_.openForReading(source);
    if (!in)
        return failed(source, OpenErrorCaption);
    auto out = files_.createBeside(target, source);
    if (!out)
        return failed(target, OpenErrorCaption);
    // A negative result is an LzError, while 0 is a success: an empty source gives an empty file.
    const std::int64_t copied = CopyLZFile(*in, *out);
    if (copied < 0)
        return failed(lzErrorText(copied), source);
    // A file that differs from the new one is kept before it is replaced; an identical
    // one loses nothing, and keeping it would push out an older kept copy.
    if (!file.keptAs.empty() && files_.fileExists(target) &&
        !files_.sameContents(out->path(), target)) {
        // The order matters: the comparison above needs the new contents, and the old file must be
        // copied before commit replaces it.
        const std::string keptPath = joinInstallPath(targetDir_, file.keptAs);
        if (!files_.keepCopy(target, keptPath))
            return failed(keptPath, OpenErrorCaption);
        kept_.push_back(keptPath);
    }
    if (!out->commit())
        return failed(target, OpenErrorCaption);
    hands.setStatus("");
}

void Installation::writeDesktopEntries(const std::string& folder, InstallerHands& hands) {
    files_.makeDirectory(places_.applicationsDir);
    for (const DesktopProgram& program : DesktopPrograms) {
        const std::string entry = joinInstallPath(places_.applicationsDir, program.fileName);
        hands.setStatus(fillIn(WritingStatus, {entry}));
        const std::string text = desktopEntryText(program, folder);
        auto out = files_.createBeside(entry, "");
        // Evaluated from left to right, so nothing is written without a file and nothing is
        // committed after a failed write.
        if (!out || !out->write(text.data(), text.size()) || !out->commit()) {
            hands.showBox(BoxKind::Plain, entry, OpenErrorCaption);
            installFailed_ = true;
            continue;
        }
        hands.setStatus("");
    }
}

std::string Installation::report() const {
    std::string text(installFailed_ ? FailedReport : SuccessReport);
    if (!kept_.empty()) {
        text += "\r\n\r\n";
        text += KeptFilesReport;
        for (const std::string& path : kept_)
            text += "\r\n" + path;
    }
    return text;
}

} // namespace varno::install
