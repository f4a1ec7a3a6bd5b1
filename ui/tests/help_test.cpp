// SPDX-License-Identifier: MIT
// Help files: assembling a folder of topics, reading the result back, looking topics
// up, and the viewer the port opens.
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

#include "testing/qt/dialog_driver.h"
#include "ui/help_book.h"
#include "ui/help_placement.h"
#include "ui/help_viewer.h"
#include "ui/qt_user_port.h"

namespace varno::ui {
namespace {

// A void function, as ASSERT_TRUE requires: a failure returns from here and is reported, but the
// caller carries on. The file is closed when f goes out of scope, so it is complete for whoever
// reads it next.
void write(const QString& path, const std::string& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// A help folder of three topics and a contents page, and its assembled file.
class HelpFolder : public ::testing::Test {
protected:
    // The folder name becomes the name of the book and the file names become the topic numbers.
    // The pages cover the awkward cases: keywords in a comment, a tag inside a heading, a section
    // of the page's own, and quotes with an ampersand in a title. They are written as 30, 90, 10,
    // out of number order.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("VARNO30"));
        folder = dir.filePath("VARNO30");
        write(folder + "/contents.html", "<h1>Contents</h1>\n<a href=\"#topic-30\">Results</a>\n");
        write(folder + "/30.html", "<h1>Entering NFL results</h1>\n"
                                   "<!-- keywords: results, scores, Tie -->\n"
                                   "<p>See <a href=\"#topic-90\">schedule</a>.</p>\n");
        write(folder + "/90.html", "<h1>Schedule <b>maintenance</b></h1>\n"
                                   "<section><p>a section of its own</p>\n</section>\n");
        write(folder + "/10.html", "<h1>How do I \"start\" & go</h1>\n<p>x</p>\n");
    }

    // Reads the folder, assembles it and parses the result, so what a test sees has made the whole
    // way there and back. If the parse fails, an empty book is returned and the test goes on to
    // its own checks.
    HelpBook assembled() {
        std::string error;
        auto book = readHelpFolder(folder.toStdString(), error);
        EXPECT_TRUE(book) << error;
        const std::string doc = assembleHelpBook(*book);
        auto back = parseHelpBook(doc);
        EXPECT_TRUE(back);
        return back ? *back : HelpBook{};
    }

    // The book from assembled() has already been written and parsed once, so the text in this file
    // has gone through the assembly twice. It lies next to the topic folder, under a name that
    // showHelp() looks for.
    QString assembledFile() {
        const std::string doc = assembleHelpBook(assembled());
        const QString path = dir.filePath("VARNO30.HLP");
        write(path, doc);
        return path;
    }

    // Each test gets a new fixture and so a new folder, which QTemporaryDir removes at the end.
    // Tests can add or spoil files without touching one another.
    QTemporaryDir dir;
    QString folder;
};

TEST_F(HelpFolder, AssemblyKeepsEveryTopicWithTitleKeywordsAndBody) {
    const HelpBook book = assembled();
    EXPECT_EQ(book.name, "VARNO30");
    EXPECT_NE(book.contents.find("href=\"#topic-30\""), std::string::npos);
    ASSERT_EQ(book.topics.size(), 3u);
    // Topics come in the order of their numbers, so 10 is first although it was written last.
    EXPECT_EQ(book.topics[0].number, 10);
    EXPECT_EQ(book.topics[0].title, "How do I \"start\" & go");
    const HelpTopic* results = book.find(30);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->title, "Entering NFL results");
    // The keywords are split at the commas, lose the blanks around them and keep their capitals;
    // ignoring case is left to the search.
    EXPECT_EQ(results->keywords, (std::vector<std::string>{"results", "scores", "Tie"}));
    const HelpTopic* schedule = book.find(90);
    ASSERT_NE(schedule, nullptr);
    // The inner tag is dropped from the title while its words stay.
    EXPECT_EQ(schedule->title, "Schedule maintenance");
    EXPECT_NE(schedule->body.find("a section of its own</p>\n</section>"), std::string::npos)
        << "a fragment's own section survives";
    EXPECT_EQ(book.find(11), nullptr);
}

TEST_F(HelpFolder, SearchMatchesTitlesAndKeywordsInAnyCase) {
    const HelpBook book = assembled();
    // Keeps the order in which search() returns its hits, since the last check below is about that
    // order.
    auto numbers = [&book](std::string_view word) {
        std::vector<int> n;
        for (const HelpTopic* t : book.search(word))
            n.push_back(t->number);
        return n;
    };
    EXPECT_EQ(numbers("SCORE"), std::vector<int>{30});
    EXPECT_EQ(numbers("tie"), std::vector<int>{30});
    // Topic 30 has the word "schedule" in its body, as the text of a link, and is still not found:
    // bodies are not searched.
    EXPECT_EQ(numbers("schedule"), std::vector<int>{90});
    EXPECT_EQ(numbers("nothing like it"), std::vector<int>{});
    // By title means Entering (30), How (10), Schedule (90), which differs from the order by
    // number.
    EXPECT_EQ(numbers(""), (std::vector<int>{30, 10, 90})) << "all topics, by title";
}

TEST_F(HelpFolder, BrokenFoldersAndFilesAreRefused) {
    std::string error;
    EXPECT_FALSE(readHelpFolder(dir.filePath("missing").toStdString(), error));
    EXPECT_FALSE(error.empty());
    // A page that is neither the contents nor a numbered topic spoils the whole folder, and the
    // message must name it so that the reader can find the file.
    write(folder + "/notes.html", "<h1>x</h1>");
    EXPECT_FALSE(readHelpFolder(folder.toStdString(), error));
    EXPECT_NE(error.find("notes.html"), std::string::npos);
    EXPECT_FALSE(parseHelpBook("<html>just a page</html>"));
}

// Two things are tracked here: the topic shown, which links and Back change, and the contents
// topic, which showTopic() sets and goToContents() returns to.
TEST_F(HelpFolder, ViewerShowsTopicsAndKeepsTheContentsTopic) {
    HelpViewer viewer;
    EXPECT_FALSE(viewer.open(dir.filePath("none.HLP")));
    ASSERT_TRUE(viewer.open(assembledFile()));
    viewer.showTopic(30);
    EXPECT_EQ(viewer.shownTopic(), 30);
    EXPECT_EQ(viewer.contentsTopic(), 30);
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("Entering NFL results"));

    // Emitting the signal by hand stands for a click on the link, with no need to know where the
    // link lies on the page. It moves the shown topic to 90 but leaves the contents topic at 30.
    emit viewer.browser()->anchorClicked(QUrl("#topic-90"));
    EXPECT_EQ(viewer.shownTopic(), 90);
    viewer.goToContents();
    EXPECT_EQ(viewer.shownTopic(), 30) << "Contents goes to the topic the program asked for";
    // The jump to the contents topic is a step of the history like others: the pages were 30, 90
    // and 30 again, so one step back is 90.
    viewer.back();
    EXPECT_EQ(viewer.shownTopic(), 90);

    viewer.showContentsPage();
    // The contents page counts as topic 0, and -1 as contents topic means that the program has
    // asked for no particular topic.
    EXPECT_EQ(viewer.shownTopic(), 0);
    EXPECT_EQ(viewer.contentsTopic(), -1);
    viewer.showTopic(55); // not written: the contents page instead
    EXPECT_EQ(viewer.shownTopic(), 0);

    viewer.startSearch("scores");
    ASSERT_EQ(viewer.searchResults()->count(), 1);
    EXPECT_EQ(viewer.searchResults()->item(0)->text(), "Entering NFL results");
    // Changing the field is enough to renew the list; an empty word lists all three topics.
    viewer.searchField()->setText("");
    EXPECT_EQ(viewer.searchResults()->count(), 3);
}

TEST_F(HelpFolder, EnterInTheSearchFieldOpensTheSelectedMatch) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.open(assembledFile()));
    viewer.showContentsPage();
    viewer.startSearch("scores");
    testing::pressKey(viewer.searchField(), Qt::Key_Return);
    EXPECT_EQ(viewer.shownTopic(), 30) << "the first match is selected";

    viewer.startSearch("");
    ASSERT_EQ(viewer.searchResults()->count(), 3);
    // Picks the last row, so that a viewer which takes the first match regardless of the selection
    // would fail.
    viewer.searchResults()->setCurrentRow(2);
    // The list items carry their topic number under Qt::UserRole; the tests read it there instead
    // of relying on the order of the rows.
    const int chosen = viewer.searchResults()->item(2)->data(Qt::UserRole).toInt();
    // Key_Enter is the key on the numeric keypad, Key_Return the one on the main block; both have
    // to work.
    testing::pressKey(viewer.searchField(), Qt::Key_Enter);
    EXPECT_EQ(viewer.shownTopic(), chosen);

    viewer.startSearch("nothing matches this");
    testing::pressKey(viewer.searchField(), Qt::Key_Return);
    // Without a match Enter has nothing to open, and the topic shown before stays.
    EXPECT_EQ(viewer.shownTopic(), chosen);
}

TEST_F(HelpFolder, PortOpensTheViewerOrReportsAMissingFile) {
    QtUserPort port;
    QTemporaryDir empty;
    port.setHelpDirectories({empty.path()}, false);
    EXPECT_FALSE(port.showHelp(HelpFile::Companion, 10)) << "no VARTIP.HLP anywhere";

    // The fixture's folder holds VARNO30.HLP, the file behind HelpFile::Main, so from here on the
    // port finds it.
    port.setHelpDirectories({QFileInfo(assembledFile()).path()});
    ASSERT_TRUE(port.showHelp(HelpFile::Main, 90));
    ASSERT_NE(port.helpViewer(), nullptr);
    EXPECT_TRUE(port.helpViewer()->isVisible());
    EXPECT_FALSE(port.helpViewer()->testAttribute(Qt::WA_QuitOnClose))
        << "an open viewer would keep the program running after its main window closed";
    EXPECT_EQ(port.helpViewer()->shownTopic(), 90);
    EXPECT_EQ(port.helpViewer()->contentsTopic(), 90);
    // HelpContents and HelpSearch take the place of a topic number. The first shows the contents
    // page and forgets the earlier topic 90, the second brings up the result list.
    ASSERT_TRUE(port.showHelp(HelpFile::Main, HelpContents));
    EXPECT_EQ(port.helpViewer()->shownTopic(), 0);
    EXPECT_EQ(port.helpViewer()->contentsTopic(), -1);
    ASSERT_TRUE(port.showHelp(HelpFile::Main, HelpSearch));
    EXPECT_TRUE(port.helpViewer()->searchResults()->isVisibleTo(port.helpViewer()));
    port.closeHelp();
    // Closing hides the viewer, but the port still hands it out, so the pointer can be used after
    // closeHelp().
    EXPECT_FALSE(port.helpViewer()->isVisible());
}

// A click as the window system delivers it: to the window, where a modal dialog that
// blocks the window swallows it.
void clickThroughItsWindow(QWidget* control) {
    // A widget has a window handle only once its native window exists, so the control's window
    // must have been shown before.
    QWindow* window = control->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF local = control->mapTo(control->window(), control->rect().center());
    const QPointF global = control->mapToGlobal(control->rect().center());
    // The last but one argument is the state of the buttons after the event: the left one is down
    // after the press, and none is after the release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

TEST_F(HelpFolder, HelpAskedFromAModalDialogCanBeUsedWhileTheDialogIsOpen) {
    // Every Help button sits in a modal dialog; a viewer that dialog blocks shows its
    // topic but takes no clicks until the dialog is closed.
    QtUserPort port;
    port.setHelpDirectories({QFileInfo(assembledFile()).path()});
    QDialog dialog;
    // Starts at a value that is no page, so a callback that stops before reading the viewer is
    // told apart from a Back that led to the contents page, 0.
    int shownAfterBack = -1;
    // The callback runs while exec() below is waiting, so the viewer is opened under a dialog that
    // is modal at that moment.
    varno::testing::whenModal([&](QWidget* modal) {
        // Opening the contents page first gives Back somewhere to go: from topic 90 it returns to
        // page 0.
        ASSERT_TRUE(port.showHelp(HelpFile::Main, HelpContents));
        ASSERT_TRUE(port.showHelp(HelpFile::Main, 90));
        HelpViewer* viewer = port.helpViewer();
        for (QPushButton* button : viewer->findChildren<QPushButton*>())
            if (button->text() == "&Back")
                clickThroughItsWindow(button);
        shownAfterBack = viewer->shownTopic();
        // Ends exec(); without it the test would wait for ever.
        modal->close();
    });
    dialog.exec();
    EXPECT_EQ(shownAfterBack, 0) << "Back in the viewer went nowhere";
    port.closeHelp();
}

// The topic of the highlighted line of the result list; 0 when none is highlighted.
int highlightedTopic(const HelpViewer& viewer) {
    const QList<QListWidgetItem*> selected = viewer.searchResults()->selectedItems();
    // Besides a single selected line, the current item has to be that same line. Several selected
    // lines, or a current item elsewhere, give -1, which matches no page and so fails the
    // comparison.
    if (selected.size() != 1 || viewer.searchResults()->currentItem() != selected.front())
        return selected.empty() ? 0 : -1;
    return selected.front()->data(Qt::UserRole).toInt();
}

TEST_F(HelpFolder, TheResultListHighlightsTheTopicShownHoweverItWasReached) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.open(assembledFile()));
    viewer.showTopic(30);
    viewer.startSearch(""); // every topic listed
    EXPECT_EQ(highlightedTopic(viewer), 30) << "a new list highlights the topic already shown";

    // Finds the list line of a topic, or null if it is not listed. The cast on the null pointer
    // gives both returns the same type, which a lambda without a declared return type needs.
    auto resultRow = [&viewer](int topic) {
        for (int row = 0; row < viewer.searchResults()->count(); ++row)
            if (viewer.searchResults()->item(row)->data(Qt::UserRole).toInt() == topic)
                return viewer.searchResults()->item(row);
        return static_cast<QListWidgetItem*>(nullptr);
    };
    // The steps run in this order on one viewer and build on each other. Back returns to 30
    // because the link before it left that topic, and the contents button leads to 10 because the
    // program asked for 10 two steps earlier. A step moved or added changes what the later ones
    // expect.
    const struct {
        const char* way;
        std::function<void()> go;
        int shown;
    } ways[] = {
        {"link", [&] { emit viewer.browser()->anchorClicked(QUrl("#topic-90")); }, 90},
        {"back", [&] { viewer.back(); }, 30},
        {"program", [&] { viewer.showTopic(10); }, 10},
        {"clicked result", [&] { emit viewer.searchResults()->itemClicked(resultRow(90)); }, 90},
        {"contents button", [&] { viewer.goToContents(); }, 10},
        {"link to contents", [&] { emit viewer.browser()->anchorClicked(QUrl("#contents")); }, 0},
        {"program again", [&] { viewer.showTopic(90); }, 90},
        {"contents page", [&] { viewer.showContentsPage(); }, 0},
    };
    for (const auto& way : ways) {
        way.go();
        EXPECT_EQ(viewer.shownTopic(), way.shown) << way.way;
        // The contents page is no line of the list, so where 0 is shown nothing may be
        // highlighted; both numbers can therefore be compared with the same value.
        EXPECT_EQ(highlightedTopic(viewer), way.shown) << way.way;
    }

    viewer.startSearch("scores"); // lists only topic 30, while the contents page is shown
    EXPECT_EQ(highlightedTopic(viewer), 0) << "nothing shown is listed, so nothing is lit";
    testing::pressKey(viewer.searchField(), Qt::Key_Return);
    EXPECT_EQ(viewer.shownTopic(), 30);
    EXPECT_EQ(highlightedTopic(viewer), 30);
}

TEST_F(HelpFolder, ASearchWithoutMatchSaysSoInALineThatOpensNothing) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.open(assembledFile()));
    viewer.showTopic(90);
    viewer.startSearch("nothing like it");
    QListWidget* results = viewer.searchResults();
    ASSERT_EQ(results->count(), 1);
    QListWidgetItem* line = results->item(0);
    EXPECT_EQ(line->text(), "No topic contains this word.");
    // Not selectable and not enabled, so neither mouse nor keyboard can pick the line.
    EXPECT_FALSE(line->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    // A disabled line would not send these signals by itself. Sending them by hand checks that the
    // handlers, too, do not take the line for a topic.
    emit results->itemClicked(line);
    emit results->itemActivated(line);
    testing::pressKey(viewer.searchField(), Qt::Key_Return);
    EXPECT_EQ(viewer.shownTopic(), 90) << "the line is no topic";
    EXPECT_TRUE(results->selectedItems().isEmpty());

    // Part of a word is enough for a match, and the notice must make room for the real result
    // instead of staying above it.
    viewer.searchField()->setText("sched");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), "Schedule maintenance") << "the word goes with a match";
}

TEST_F(HelpFolder, EscapeClosesTheViewerWhereverTheFocusIs) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.open(assembledFile()));
    viewer.showTopic(30);
    viewer.startSearch("");
    // The three widgets take keys in their own ways, and the text browser or the list could
    // swallow Escape. The type of the list is spelled out because the pointers are of different
    // classes.
    for (QWidget* focus : std::initializer_list<QWidget*>{viewer.searchField(), viewer.browser(),
                                                          viewer.searchResults()}) {
        // Escape hid the viewer in the round before, so it has to be shown again before the next
        // key.
        viewer.show();
        ASSERT_TRUE(viewer.isVisible());
        testing::pressKey(focus, Qt::Key_Escape);
        EXPECT_FALSE(viewer.isVisible()) << focus->metaObject()->className();
    }
}

// The wanted client area is 640 by 480, and the frame adds 8 to the width and 32 to the height. On
// 800x600 the outer window of 648x512 is centred at 76,44, which puts the client at 80,72. Where
// the screen is too small the client shrinks: 640 - 8 = 632 and 480 - 32 = 448.
TEST(HelpPlacement, TheViewerFitsWhollyOnSmallScreensFrameIncluded) {
    const FrameMargins frame{4, 28, 4, 4};
    const struct {
        const char* screen;
        Rect available;
        Rect client;
    } cases[] = {
        {"800x600", rectAt(0, 0, 800, 600), rectAt(80, 72, 640, 480)},
        {"1024x768 at scale 1.5", rectAt(0, 0, 683, 512), rectAt(21, 28, 640, 480)},
        {"the same under a panel", rectAt(0, 30, 683, 482), rectAt(21, 58, 640, 450)},
        {"640x480", rectAt(0, 0, 640, 480), rectAt(4, 28, 632, 448)},
        {"second screen", rectAt(1024, 0, 800, 600), rectAt(1104, 72, 640, 480)},
        {"no room beyond the frame", rectAt(0, 0, 8, 32), rectAt(4, 28, 0, 0)},
    };
    for (const auto& c : cases) {
        const Rect client =
            placeWithin(c.available, HelpViewer::WantedWidth, HelpViewer::WantedHeight, frame);
        EXPECT_EQ(client, c.client) << c.screen;
        // The expected rectangles were worked out by hand; these four checks state the rule
        // itself, that no side of the frame leaves the available area.
        EXPECT_GE(client.left - frame.left, c.available.left) << c.screen;
        EXPECT_GE(client.top - frame.top, c.available.top) << c.screen;
        EXPECT_LE(client.right + frame.right, c.available.right) << c.screen;
        EXPECT_LE(client.bottom + frame.bottom, c.available.bottom) << c.screen;
    }
}

// A window over another's client area grows to the width its lines need, but stays on
// the screen, frame included.
TEST(HelpPlacement, AWindowWidensWithinTheScreen) {
    const FrameMargins frame{4, 28, 4, 4};
    // Reaches from 100 to 600 across. At 700 wide the right edge may lie at 800 - 4 = 796 at most,
    // so the left one moves to 96. On a screen of 683 the width is cut to 683 - 8 = 675, starting
    // behind the frame at 4. Top and height stay as they were.
    const Rect over = rectAt(100, 80, 500, 300);
    const struct {
        const char* what;
        Rect available;
        Rect before;
        int width;
        Rect client;
    } cases[] = {
        {"wide enough already", rectAt(0, 0, 800, 600), over, 420, over},
        {"grows to the right", rectAt(0, 0, 800, 600), over, 560, rectAt(100, 80, 560, 300)},
        {"moves left at the screen's edge", rectAt(0, 0, 800, 600), over, 700,
         rectAt(96, 80, 700, 300)},
        {"no wider than the screen", rectAt(0, 0, 683, 512), over, 900, rectAt(4, 80, 675, 300)},
        {"a second screen's edges", rectAt(800, 0, 683, 512), rectAt(900, 80, 500, 300), 900,
         rectAt(804, 80, 675, 300)},
    };
    for (const auto& c : cases) {
        const Rect client = widenWithin(c.before, c.width, c.available, frame);
        EXPECT_EQ(client, c.client) << c.what;
        EXPECT_GE(client.left - frame.left, c.available.left) << c.what;
        EXPECT_LE(client.right + frame.right, c.available.right) << c.what;
    }
}

TEST_F(HelpFolder, TheShownViewerLiesWithinItsScreen) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.open(assembledFile()));
    // Far outside the usual screens, so a viewer that kept its old position when shown would fail
    // the check below.
    viewer.move(5000, 5000); // wherever it was left before, it opens on the screen
    viewer.show();
    ASSERT_NE(viewer.screen(), nullptr);
    const QRect area = viewer.screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, and availableGeometry() leaves out
    // panels and docks.
    EXPECT_TRUE(area.contains(viewer.frameGeometry()))
        << viewer.frameGeometry().x() << "," << viewer.frameGeometry().y() << " in " << area.width()
        << "x" << area.height();
    viewer.close();
}

TEST(HelpLinks, LinksLeadToTopicsOrTheContentsPage) {
    // The links come in the order of the page, and the href is found even when another attribute
    // stands before it.
    EXPECT_EQ(helpLinks("<a href=\"#topic-30\">a</a> <a class=\"x\" href=\"90.html\">b</a>"),
              (std::vector<std::string>{"#topic-30", "90.html"}));
    // Target 0 is the contents page, so "#topic-0" must not pass as a topic. No value means that
    // the link leads nowhere in the book: a missing number, letters after the digits, a negative
    // number or a web address.
    const std::pair<std::string_view, std::optional<int>> links[] = {
        {"#topic-30", 30}, {"topic-30", 30},     {"30.html", 30},   {"#30", 30},
        {"#contents", 0},  {"contents.html", 0}, {"#topic-", {}},   {"#topic-0", {}},
        {"#topic-3x", {}}, {"http://x.org", {}}, {"#topic--5", {}},
    };
    for (const auto& [href, target] : links)
        EXPECT_EQ(helpLinkTarget(href), target) << href;
}

// An installed program lies in <prefix>/bin and its help files in <prefix>/share/varno;
// a copy beside the program still comes first.
TEST(HelpLookup, AnInstalledProgramFindsItsHelpInTheSharedDataFolder) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/varno"));
    const QString programDir = prefix.filePath("bin");
    const QString shared = prefix.filePath("share/varno/VARNO30.HLP");
    write(shared, "x");
    // The bin folder has no copy yet, so the search goes on to the shared folder. Once the second
    // file is written, the same call has to prefer the one in bin.
    EXPECT_EQ(findHelpFile("VARNO30.HLP", usualHelpDirs(programDir), false), shared);
    write(prefix.filePath("bin/VARNO30.HLP"), "x");
    EXPECT_EQ(findHelpFile("VARNO30.HLP", usualHelpDirs(programDir), false),
              prefix.filePath("bin/VARNO30.HLP"));
}

// Looks the file up with the default folders and not with those of a test. A failure is reported
// here and yields an empty book, so the caller can go on without a check of its own.
HelpBook builtBook(const QString& fileName) {
    const QString path = findHelpFile(fileName);
    EXPECT_FALSE(path.isEmpty()) << fileName.toStdString();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QByteArray bytes = f.readAll();
    // The view only refers to the bytes, so they have to stay alive until the parse is done. The
    // size is passed along so that the length does not depend on a terminating zero.
    auto book = parseHelpBook(std::string_view(bytes.constData(), bytes.size()));
    EXPECT_TRUE(book) << fileName.toStdString();
    return book ? *book : HelpBook{};
}

// A link to a topic nobody wrote shows the contents page instead, which looks to the
// reader as if the link were broken.
TEST(BuiltHelp, EveryLinkOfEveryPageLeadsToAWrittenTopic) {
    for (const QString& fileName : {QStringLiteral("VARNO30.HLP"), QStringLiteral("VARTIP.HLP")}) {
        const HelpBook book = builtBook(fileName);
        // The pairs point into the book and copy no page, which holds as long as the book stays
        // unchanged while they are in use. The first part is just a label for the messages.
        std::vector<std::pair<std::string, const std::string*>> pages = {
            {"contents", &book.contents}};
        for (const auto& topic : book.topics)
            pages.emplace_back(std::to_string(topic.number), &topic.body);
        for (const auto& [page, html] : pages) {
            for (const std::string& href : helpLinks(*html)) {
                const auto target = helpLinkTarget(href);
                // ASSERT is needed here because the next line reads the target. It ends the whole
                // test at the first link that cannot be understood, while a link to an unwritten
                // topic is reported and the loop goes on.
                ASSERT_TRUE(target) << book.name << " " << page << ": " << href;
                EXPECT_TRUE(*target == 0 || book.find(*target))
                    << book.name << " " << page << " links to unwritten topic " << *target;
            }
            // The program says FAVORITE; its help must not spell it otherwise.
            EXPECT_EQ(QString::fromStdString(*html).indexOf("favour", 0, Qt::CaseInsensitive), -1)
                << book.name << " " << page;
        }
    }
}

// The build assembles help/VARNO30 into the build tree; the viewer finds it there.
TEST(BuiltHelp, MainHelpFileIsAssembledAndReadable) {
    const QString path = findHelpFile("VARNO30.HLP");
    ASSERT_FALSE(path.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    auto book = parseHelpBook(std::string_view(bytes.constData(), bytes.size()));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->name, "VARNO30");
    EXPECT_NE(book->contents.find("VARNO for Windows Help"), std::string::npos);
    // The title is what the result list shows for a topic, so an empty one would leave a blank
    // line there.
    for (const auto& topic : book->topics)
        EXPECT_FALSE(topic.title.empty()) << topic.number;
}

} // namespace
} // namespace varno::ui
