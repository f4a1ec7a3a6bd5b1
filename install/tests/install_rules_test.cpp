// SPDX-License-Identifier: MIT
// The installer's paths, error codes and texts.
#include <gtest/gtest.h>

#include <cerrno>

#include "install/error_codes.h"
#include "install/field_picture.h"
#include "install/install_paths.h"
#include "install/install_texts.h"
#include "install/installer_layout.h"

namespace varno::install {
namespace {

// The cut is at the last slash, and a name without one comes back unchanged.
TEST(InstallPaths, InstallerDirectoryIsTheProgramsFolderWithoutItsSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"/media/disk/varno-install", "/media/disk"},
        {"/varno-install", ""}, // the root: paths are then "/" + name
        {"varno-install", "varno-install"},
        {"/a/b/", "/a/b"},
    };
    for (const auto& [program, dir] : cases)
        EXPECT_EQ(installerDirectory(program), dir) << program;
}

TEST(InstallPaths, JoinAddsOneSlashOnlyWhenMissing) {
    EXPECT_EQ(joinInstallPath("/home/bob/VARNOW", "VARNOW"), "/home/bob/VARNOW/VARNOW");
    EXPECT_EQ(joinInstallPath("/home/bob/VARNOW/", "VARNOW"), "/home/bob/VARNOW/VARNOW");
    // An empty folder is what installerDirectory gives for a program in the root; the added slash
    // turns it into a root path again.
    EXPECT_EQ(joinInstallPath("", "VARNOW"), "/VARNOW");
    EXPECT_EQ(withoutTrailingSlash("/home/bob/VARNOW/"), "/home/bob/VARNOW");
    EXPECT_EQ(withoutTrailingSlash("/home/bob/VARNOW//"), "/home/bob/VARNOW/"); // only one
    // The root keeps its slash, since without it nothing would be left.
    EXPECT_EQ(withoutTrailingSlash("/"), "/");
}

TEST(InstallPaths, HomeIsExpandedOnlyAtTheStart) {
    EXPECT_EQ(expandHome("~", "/home/bob"), "/home/bob");
    EXPECT_EQ(expandHome("~/pool", "/home/bob"), "/home/bob/pool");
    // Only ~ alone or before a slash is expanded; another user's home is not looked up.
    EXPECT_EQ(expandHome("~bob/pool", "/home/bob"), "~bob/pool");
    EXPECT_EQ(expandHome("/srv/~/pool", "/home/bob"), "/srv/~/pool");
}

TEST(InstallPaths, PlacesFollowTheXdgFolders) {
    const InstallPlaces usual = installPlaces("/home/bob", "", "");
    EXPECT_EQ(usual.defaultTarget, "/home/bob/VARNOW");
    EXPECT_EQ(usual.settingsDir, "/home/bob/.config/VARNO");
    EXPECT_EQ(usual.iconDir, "/home/bob/.local/share/icons/hicolor/256x256/apps");
    EXPECT_EQ(usual.applicationsDir, "/home/bob/.local/share/applications");
    // The slash at the end of /data/ must not be doubled in the result.
    const InstallPlaces moved = installPlaces("/home/bob", "/cfg", "/data/");
    EXPECT_EQ(moved.settingsDir, "/cfg/VARNO");
    EXPECT_EQ(moved.applicationsDir, "/data/applications");
    // A relative XDG folder is not used.
    EXPECT_EQ(installPlaces("/home/bob", "cfg", "data").settingsDir, "/home/bob/.config/VARNO");
}

TEST(InstallErrors, ErrnoBecomesTheCodeAndTheText) {
    struct Case {
        int error;
        const char* search;   // what the destination check says
        const char* creation; // what making the folder says
    };
    // A null search stands for ErrorPathNotFound, which has no text to compare because the
    // installer then offers to make the folder. EEXIST shows why there are two mappings: it tells
    // a search nothing, but when a folder is being made it means that something else is in the
    // way.
    const Case cases[] = {
        {ENOENT, nullptr, "Path not found, aborting..."}, // asks to create it instead
        {ENOTDIR, nullptr, "Path not found, aborting..."},
        {EACCES, "Access denied", "Access denied, aborting..."},
        {EROFS, "Access denied", "Access denied, aborting..."},
        {EEXIST, "Unknown Error", "Access denied, aborting..."},
        {EBADF, "Invalid handle", "Invalid handle, aborting..."},
        {ENOMEM, "Not Enough memory", "Not Enough memory, aborting..."},
        {EINVAL, "Invalid format", "Invalid format, aborting..."},
        {EIO, "Unknown Error", "Unknown Error"},
        {ENOSPC, "Unknown Error", "Unknown Error"},
    };
    for (const Case& c : cases) {
        const int search = searchErrorCode(c.error);
        if (c.search)
            EXPECT_EQ(directorySearchErrorText(search), c.search) << c.error;
        else
            EXPECT_EQ(search, ErrorPathNotFound) << c.error;
        EXPECT_EQ(directoryCreationErrorText(creationErrorCode(c.error)), c.creation) << c.error;
    }
    // The texts of codes no errno gives here still stand as the messages have them.
    EXPECT_EQ(directorySearchErrorText(ErrorFileNotFound), "File not found");
    EXPECT_EQ(directorySearchErrorText(ErrorInvalidEnvironment), "Invalid environment");
    EXPECT_EQ(directoryCreationErrorText(ErrorFileNotFound), "File not found, aborting...");
    EXPECT_EQ(directoryCreationErrorText(ErrorInvalidEnvironment),
              "Invalid environment, aborting...");
    EXPECT_EQ(directoryCreationErrorText(ErrorNoMoreFiles), "No more files, which make no sense!");
}

TEST(InstallTexts, HelpWindowLines) {
    // ASSERT, because the lines below index up to 40.
    ASSERT_EQ(HelpLines.size(), 41u);
    EXPECT_EQ(HelpLines[0], "VARNO/Win Installations Steps (requires Windows 3.1 or above):");
    EXPECT_EQ(HelpLines[16],
              "         (default C:\\VARNOW).  Click 'OK' to accept the defaults or type");
    EXPECT_EQ(HelpLines[40], "NOTE:  VARNO/Win's on-line Help has uninstall instructions.");
    for (const std::string_view line : HelpLines)
        EXPECT_FALSE(line.empty()); // an empty line is one space
}

TEST(InstallerLayout, WindowsAndPicture) {
    const Area screen{0, 24, 1024, 744};
    // Centred in the free area, which starts 24 down: 1024 × 4 / 5 = 819 wide, placed at (1024 -
    // 819) / 2 = 102, and 744 × 2 / 3 = 496 high, placed at 24 + (744 - 496) / 2 = 148.
    EXPECT_EQ(mainWindowArea(screen), (Area{102, 148, 819, 496}));
    // Only the place depends on the screen: (1024 - 500) / 2 = 262 and 24 + (744 - 300) / 2 = 246.
    EXPECT_EQ(helpWindowArea(screen), (Area{262, 246, 500, 300}));
    // 150 off each side, 100 off top and bottom, then 20 down.
    EXPECT_EQ(pictureArea(819, 470), (Area{150, 120, 519, 270}));
    // 200 - 300 and 150 - 200 would be negative, so both sizes stop at 0 while the corner stays.
    EXPECT_EQ(pictureArea(200, 150), (Area{150, 120, 0, 0}));
    EXPECT_EQ(helpScrollMaximum(HelpRows, HelpUnitHeight, 240), 44);
    EXPECT_EQ(helpScrollMaximum(HelpColumns, HelpUnitWidth, 2000), 0);
}

TEST(InstallerLayout, FieldPictureIsSixteenColours) {
    const Picture field = fieldPicture();
    ASSERT_EQ(field.pixels.size(), std::size_t(Picture::Width * Picture::Height));
    // Pixels are colour indexes, so 15 is the highest allowed. ASSERT stops at the first bad one
    // instead of reporting them one by one.
    for (const std::uint8_t pixel : field.pixels)
        ASSERT_LT(pixel, 16);
}

} // namespace
} // namespace varno::install
