// SPDX-License-Identifier: MIT
#include "install/installation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <fstream>
#include <sstream>

#include "core/tests/scratch_dir.h"
#include "install/desktop_entries.h"
#include "install/error_codes.h"
#include "install/install_texts.h"
#include "install/lz_compress.h"

namespace varno::install {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CRLF as it is. A file that cannot be opened gives an empty string, which
// differs from whatever contentOf returns.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // A test that puts a file into the destination has thereby also made the folder, so no create
    // question follows.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The name is part of the content, so a file that lands under another's name is noticed, and the
// CRLF shows whether the bytes pass unchanged.
std::string contentOf(std::string_view name) {
    return "the new " + std::string(name) + "\r\n";
}

// The installer's hands, scripted: each question takes the next answer given, anything
// else is written down, and a question nobody expected fails the test.
class ScriptedHands : public InstallerHands {
public:
    // Answers are taken from the front, one for each from/to dialog, so a test that installs twice
    // has to supply two.
    std::deque<std::optional<std::string>> targets; // the destination typed; none = Cancel
    std::deque<bool> yesNo;
    std::vector<std::string> events;
    // Kept apart from events so that tests can count and index the announcements alone.
    std::vector<std::string> statuses;

    bool askFromTo(std::string& sourceDir, std::string& targetDir) override {
        // Written down before the answer is applied, so the event holds the folders the installer
        // proposed.
        events.push_back("fromto " + sourceDir + " | " + targetDir);
        // Returning false counts as Cancel, so an unplanned dialog ends the run once the failure
        // is recorded.
        if (targets.empty()) {
            ADD_FAILURE() << "unexpected from/to dialog";
            return false;
        }
        // A copy, since pop_front destroys the element. An answer replaces only the destination;
        // sourceDir stays as proposed.
        const auto answer = targets.front();
        targets.pop_front();
        if (answer)
            targetDir = *answer;
        return answer.has_value();
    }
    bool askYesNo(std::string_view text) override {
        events.push_back("ask " + std::string(text));
        if (yesNo.empty()) {
            ADD_FAILURE() << "unexpected question " << text;
            return false;
        }
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    void showBox(BoxKind kind, std::string_view text, std::string_view caption) override {
        // Indexed by the value of BoxKind, so the words must stay in the order of its enumerators.
        const char* kinds[] = {"box", "info", "stop"};
        events.push_back(std::string(kinds[static_cast<int>(kind)]) + " " + std::string(caption) +
                         ": " + std::string(text));
    }
    void beep() override { events.push_back("beep"); }
    void repaint() override {}
    void setWaitCursor(bool) override {}
    void showStatusLine(bool shown) override {
        events.push_back(shown ? "status on" : "status off");
    }
    void setStatus(std::string_view text) override {
        // Clearing the line is not an announcement, and counting it would upset the numbers the
        // tests expect.
        if (!text.empty())
            statuses.emplace_back(text);
    }

    // The message boxes only.
    std::vector<std::string> boxes() const {
        std::vector<std::string> found;
        // Dialog, question, beep and status line events are left out; what remains keeps its
        // order.
        for (const std::string& e : events)
            if (e.starts_with("box ") || e.starts_with("info ") || e.starts_with("stop "))
                found.push_back(e);
        return found;
    }
};

// A medium as the build makes it, a home with its own settings, icon and menu folders.
class InstallationTest : public ::testing::Test {
protected:
    // scratch_ is declared first because both folders are built from it, and places_ comes after
    // home_ for the same reason. The home starts empty, so a test can tell from it whether
    // anything was installed.
    InstallationTest()
        : scratch_("install"), medium_(scratch_.path() / "medium"), home_(scratch_.path() / "home"),
          places_(installPlaces(home_.string(), "", "")) {
        for (const InstallFile& file : InstallFiles) {
            const std::string content = contentOf(file.name);
            writeFile(medium_ / file.name, file.compressedOnMedium ? compressLz(content) : content);
        }
        // writeFile makes files without the execute bit, so it is set here for the installed copy
        // to carry over.
        fs::permissions(medium_ / "VARNOW", fs::perms(0755));
        fs::create_directories(home_);
    }

    // Each call makes a new object, which matters because the failure flag belongs to the object.
    // The program path serves to give the source folder; no file of that name is written to the
    // medium.
    Installation installation() {
        return Installation(*files_, places_, (medium_ / "varno-install").string());
    }
    fs::path target(std::string_view name) const { return home_ / "VARNOW" / name; }
    std::string successReport() const {
        return "info VARNO/Win Install: " + std::string(SuccessReport);
    }
    std::string failedReport() const {
        return "info VARNO/Win Install: " + std::string(FailedReport);
    }

    varno::testing::ScratchDir scratch_;
    fs::path medium_;
    fs::path home_;
    InstallPlaces places_;
    std::unique_ptr<InstallFileSystem> files_ = makeSystemFileSystem();
    ScriptedHands hands_;
};

TEST_F(InstallationTest, ExistingDestinationIsFilledAtOnce) {
    fs::create_directories(home_ / "VARNOW");
    hands_.targets = {home_.string() + "/VARNOW"};
    Installation run = installation();
    run.run(hands_);

    // The proposals are the folder the installer lies in and VARNOW in the home.
    EXPECT_EQ(hands_.events.front(),
              "fromto " + medium_.string() + " | " + (home_ / "VARNOW").string());
    // A single box also means that no error was told along the way. No yesNo answer is set, so a
    // create question would fail the test.
    EXPECT_EQ(hands_.boxes(), std::vector<std::string>{successReport()});
    EXPECT_FALSE(run.installFailed());
    // Every file in its place, the compressed ones expanded.
    for (const InstallFile& file : InstallFiles) {
        // The file's place picks the folder: the destination, the settings folder, or else the
        // icon folder.
        const fs::path dir = file.place == InstallPlace::Target     ? home_ / "VARNOW"
                             : file.place == InstallPlace::Settings ? fs::path(places_.settingsDir)
                                                                    : fs::path(places_.iconDir);
        EXPECT_EQ(readFile(dir / file.name), contentOf(file.name)) << file.name;
    }
    EXPECT_TRUE((fs::status(target("VARNOW")).permissions() & fs::perms::owner_exec) !=
                fs::perms::none);
    // Nothing but the files: no temporary left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "VARNOW"), fs::directory_iterator()), 9);
    // The steps in order, each announced.
    ASSERT_EQ(hands_.statuses.size(), 13u);
    // Of the thirteen announcements 0 to 8 belong to the nine files of the destination, 9 to the
    // settings and 10 to the icon. The last two are not compared here.
    EXPECT_EQ(hands_.statuses[0],
              copyingStatus((medium_ / "VARNOW").string(), (home_ / "VARNOW/VARNOW").string()));
    EXPECT_EQ(hands_.statuses[8], copyingStatus((medium_ / "NFL2025.DTW").string(),
                                                (home_ / "VARNOW/NFL2025.DTW").string()));
    EXPECT_EQ(hands_.statuses[9], copyingStatus((medium_ / "VARNOW.INI").string(),
                                                places_.settingsDir + "/VARNOW.INI"));
    EXPECT_EQ(hands_.statuses[10],
              copyingStatus((medium_ / "varno.png").string(), places_.iconDir + "/varno.png"));
    // Both menu entries start their program in the destination.
    const std::string entry =
        readFile(fs::path(places_.applicationsDir) / "invalid.varno.varnow.desktop");
    // The newlines at both ends make the whole line match, quotes included, and not just a part of
    // it.
    EXPECT_NE(entry.find("\nExec=\"" + target("VARNOW").string() + "\"\n"), std::string::npos);
    EXPECT_NE(entry.find("\nPath=" + (home_ / "VARNOW").string() + "\n"), std::string::npos);
    EXPECT_NE(readFile(fs::path(places_.applicationsDir) / "invalid.varno.vartip.desktop")
                  .find("\nExec=\"" + target("VARTIP").string() + "\"\n"),
              std::string::npos);
}

TEST_F(InstallationTest, TrailingSlashIsCheckedWithoutItAndNeverDoubled) {
    fs::create_directories(home_ / "VARNOW");
    // The same folder as the default but for the slash, so statuses and menu entries must come out
    // as they do without it.
    hands_.targets = {home_.string() + "/VARNOW/"};
    installation().run(hands_);
    EXPECT_EQ(hands_.boxes(), std::vector<std::string>{successReport()});
    for (const std::string& status : hands_.statuses)
        EXPECT_EQ(status.find("//"), std::string::npos) << status;
    EXPECT_EQ(hands_.statuses[0],
              copyingStatus((medium_ / "VARNOW").string(), home_.string() + "/VARNOW/VARNOW"));
    EXPECT_NE(readFile(fs::path(places_.applicationsDir) / "invalid.varno.varnow.desktop")
                  .find("\nPath=" + (home_ / "VARNOW").string() + "\n"),
              std::string::npos);
}

TEST_F(InstallationTest, MissingDestinationIsMadeOnRequest) {
    // This tries two things at once: ~ stands for the home, and neither pools nor 1995 exists, so
    // both levels have to be made.
    hands_.targets = {"~/pools/1995"};
    hands_.yesNo = {true};
    installation().run(hands_);
    // Event 0 is the from/to dialog; the beep comes before the question.
    EXPECT_EQ(hands_.events[1], "beep");
    EXPECT_EQ(hands_.events[2], "ask " + std::string(CreateQuestion));
    EXPECT_EQ(hands_.boxes(), std::vector<std::string>{successReport()});
    EXPECT_EQ(readFile(home_ / "pools/1995/VARTIP.HLP"), contentOf("VARTIP.HLP"));
}

TEST_F(InstallationTest, CancelAndNoTouchNothing) {
    // Both runs draw on these lists: the first takes the Cancel and asks nothing more, the second
    // takes the path and then the No.
    hands_.targets = {std::nullopt, home_.string() + "/VARNOW"};
    hands_.yesNo = {false};
    Installation run = installation();
    run.run(hands_); // Cancel in the from/to dialog
    run.run(hands_); // No to making the folder
    EXPECT_TRUE(hands_.boxes().empty());
    EXPECT_FALSE(run.installFailed());
    // This covers more than the destination, since the settings, icon and menu folders would lie
    // in the home too.
    EXPECT_TRUE(fs::is_empty(home_));
}

TEST_F(InstallationTest, MissingSourceIsReportedAndTheOthersCopied) {
    fs::remove(medium_ / "VARTIP.HLP");
    // A cut compressed file: its expansion fails and the file it would replace stays.
    const std::string packed = readFile(medium_ / "INSTALL.TXT");
    writeFile(medium_ / "INSTALL.TXT", packed.substr(0, packed.size() - 2));
    // This gives the failing copy an old file to spare, and it makes the destination folder, so
    // neither run asks to create it.
    writeFile(target("INSTALL.TXT"), "the old one");
    hands_.targets = {home_.string() + "/VARNOW", home_.string() + "/VARNOW"};
    Installation run = installation();
    run.run(hands_);
    // The two failures are worded differently: one has the path as its text, the other as its
    // caption. Neither stops the run, which goes on to the other files and ends with the failure
    // report in place of the success report.
    EXPECT_EQ(hands_.boxes(),
              (std::vector<std::string>{"box ERROR OPENING: " + (medium_ / "VARTIP.HLP").string(),
                                        "box " + (medium_ / "INSTALL.TXT").string() +
                                            ": Source file format invalid.",
                                        failedReport()}));
    EXPECT_TRUE(run.installFailed());
    EXPECT_FALSE(fs::exists(target("VARTIP.HLP")));
    EXPECT_EQ(readFile(target("INSTALL.TXT")), "the old one");
    EXPECT_EQ(readFile(target("README30.TXT")), contentOf("README30.TXT"));
    EXPECT_EQ(readFile(fs::path(places_.settingsDir) / "VARNOW.INI"), contentOf("VARNOW.INI"));
    // Nine less the missing VARTIP.HLP. The old INSTALL.TXT is counted, and a temporary left
    // behind would make it nine again.
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "VARNOW"), fs::directory_iterator()), 8);

    // The flag holds for the run: a second, clean installation still reports the failure.
    writeFile(medium_ / "VARTIP.HLP", contentOf("VARTIP.HLP"));
    writeFile(medium_ / "INSTALL.TXT", packed);
    // boxes() reads the whole log, so the first run's boxes have to go before the second is
    // judged.
    hands_.events.clear();
    // It has to be the same object, because the flag set by the first run is what is being tested.
    run.run(hands_);
    EXPECT_EQ(hands_.boxes(), std::vector<std::string>{failedReport()});
}

TEST_F(InstallationTest, IconThereIsLeftAloneAndOlderEntriesAreReplaced) {
    fs::create_directories(home_ / "VARNOW");
    // No file on the medium has this content, so an overwritten icon would show.
    writeFile(fs::path(places_.iconDir) / "varno.png", "someone's icon");
    writeFile(fs::path(places_.applicationsDir) / "invalid.varno.varnow.desktop", "an older entry");
    writeFile(fs::path(places_.applicationsDir) / "other.desktop", "another program");
    hands_.targets = {home_.string() + "/VARNOW"};
    installation().run(hands_);
    EXPECT_EQ(hands_.boxes(), std::vector<std::string>{successReport()});
    EXPECT_EQ(readFile(fs::path(places_.iconDir) / "varno.png"), "someone's icon");
    // One less than the thirteen of a full run.
    EXPECT_EQ(hands_.statuses.size(), 12u); // no copy of the icon announced
    // Unlike the icon, a menu entry is written anew even when one is there.
    EXPECT_TRUE(readFile(fs::path(places_.applicationsDir) / "invalid.varno.varnow.desktop")
                    .starts_with("[Desktop Entry]\n"));
    // Only the installer's own file names are replaced; a neighbour in the same folder keeps its
    // content.
    EXPECT_EQ(readFile(fs::path(places_.applicationsDir) / "other.desktop"), "another program");
}

TEST_F(InstallationTest, ReplacedSettingsAndScheduleAreKept) {
    // This file and the schedule below differ from what the medium brings, so replacing them would
    // lose something and a copy is due.
    writeFile(fs::path(places_.settingsDir) / "VARNOW.INI", "[year]\r\nyear=1996\r\n");
    writeFile(target("NFLSCHED.DTW"), "a season with results");
    hands_.targets = {home_.string() + "/VARNOW", home_.string() + "/VARNOW"};
    installation().run(hands_);
    // The two copies are named differently: .OLD is added to VARNOW.INI but takes the place of
    // .DTW in NFLSCHED.DTW.
    const std::string settingsKept = places_.settingsDir + "/VARNOW.INI.OLD";
    const std::string scheduleKept = target("NFLSCHED.OLD").string();
    // The kept files are listed after the usual report, one to a line, the schedule before the
    // settings.
    EXPECT_EQ(hands_.boxes(),
              std::vector<std::string>{successReport() + "\r\n\r\n" + std::string(KeptFilesReport) +
                                       "\r\n" + scheduleKept + "\r\n" + settingsKept});
    EXPECT_EQ(readFile(settingsKept), "[year]\r\nyear=1996\r\n");
    EXPECT_EQ(readFile(scheduleKept), "a season with results");
    EXPECT_EQ(readFile(fs::path(places_.settingsDir) / "VARNOW.INI"), contentOf("VARNOW.INI"));
    EXPECT_EQ(readFile(target("NFLSCHED.DTW")), contentOf("NFLSCHED.DTW"));

    // Installing the same files again loses nothing, so the kept copies stay as they are.
    hands_.events.clear();
    // What is installed now equals the medium. Another copy would put the shipped schedule over
    // the season kept in NFLSCHED.OLD, so none may be made, and the report names no kept files.
    installation().run(hands_);
    EXPECT_EQ(hands_.boxes(), std::vector<std::string>{successReport()});
    EXPECT_EQ(readFile(scheduleKept), "a season with results");
}

// A file system whose destination check answers with a given code.
class SearchAnswers : public InstallFileSystem {
public:
    // Holds a reference, so the real file system must outlive this object. Only the destination
    // check is faked; the other calls go through to the real one.
    SearchAnswers(InstallFileSystem& real, int code) : real_(real), code_(code) {}
    int searchDirectory(const std::string&) override { return code_; }
    int makeDirectory(const std::string& path) override { return real_.makeDirectory(path); }
    bool fileExists(const std::string& path) override { return real_.fileExists(path); }
    std::unique_ptr<ByteSource> openForReading(const std::string& path) override {
        return real_.openForReading(path);
    }
    std::unique_ptr<PendingFile> createBeside(const std::string& t, const std::string& p) override {
        return real_.createBeside(t, p);
    }
    bool sameContents(const std::string& a, const std::string& b) override {
        return real_.sameContents(a, b);
    }
    bool keepCopy(const std::string& a, const std::string& b) override {
        return real_.keepCopy(a, b);
    }

private:
    InstallFileSystem& real_;
    int code_;
};

TEST_F(InstallationTest, DestinationErrorsStopBeforeAnyCopy) {
    // Another search error is told and ends the installation.
    SearchAnswers denied(*files_, ErrorAccessDenied);
    hands_.targets = {home_.string() + "/VARNOW"};
    // No yesNo answer is set, so an offer to create the folder would fail the test as well.
    Installation(denied, places_, (medium_ / "varno-install").string()).run(hands_);
    EXPECT_EQ(hands_.events[1], "beep");
    EXPECT_EQ(hands_.boxes(), std::vector<std::string>{"stop VARNO/Win Install: Access denied"});

    // A file where the folder should be cannot be made into one.
    hands_.events.clear();
    // searchDirectory gives a plain file the code of a missing path, so the create question comes
    // and is answered Yes. Then mkdir fails with EEXIST, which is told as denied access.
    writeFile(home_ / "taken", "a file");
    hands_.targets = {home_.string() + "/taken"};
    hands_.yesNo = {true};
    installation().run(hands_);
    EXPECT_EQ(hands_.boxes(),
              std::vector<std::string>{"stop VARNO/Win Install: Access denied, aborting..."});
    EXPECT_EQ(readFile(home_ / "taken"), "a file");
    // The settings folder lies outside the destination, so its absence shows that the run ended
    // before the settings were copied.
    EXPECT_FALSE(fs::exists(places_.settingsDir));
}

TEST(DesktopEntry, PathsAreQuotedSoTheyStayOneArgument) {
    const std::string text =
        desktopEntryText(DesktopPrograms[0], "/home/bob/My \"Pool\" $HOME 100%\\x\nName=evil");
    // Exec is escaped in two layers. Within the quotes a quote, dollar or backslash gets a
    // backslash before it, and then the backslashes are doubled as in a plain string value: the
    // one before a quote becomes two, and the single one in the path becomes four. The percent
    // sign is doubled because it would otherwise start a field code.
    EXPECT_NE(text.find("\nExec=\"/home/bob/My \\\\\"Pool\\\\\" \\\\$HOME "
                        "100%%\\\\\\\\x\\nName=evil/VARNOW\"\n"),
              std::string::npos)
        << text;
    // Path is a plain string value: the backslash and the newline are escaped, while quotes,
    // dollar and percent stay as they are.
    EXPECT_NE(text.find("\nPath=/home/bob/My \"Pool\" $HOME 100%\\\\x\\nName=evil\n"),
              std::string::npos)
        << text;
    // One Name line only: a newline in a path never starts a key of its own.
    EXPECT_EQ(text.find("\nName=evil"), std::string::npos);
}

} // namespace
} // namespace varno::install
