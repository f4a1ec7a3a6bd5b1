// SPDX-License-Identifier: MIT
#pragma once
// The help viewer: a window showing one topic of an assembled help book at a time,
// with a Contents button (the contents topic: the last topic a program asked for, or the
// contents page), Back, and a keyword search listing the topics that match. The list
// highlights the topic shown, whichever way it was reached. Escape closes the viewer;
// it opens wholly on the screen of the window that asked for it.
//
// Where help files are looked for, in order: the directory of the running program, the
// shared data folder of an installed program (<program dir>/../share/varno), the working
// directory, then the build tree's help directory (for programs run from it).
#include <QStringList>
#include <QWidget>
#include <optional>

#include "core/user_port.h"
#include "ui/help_book.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScreen;
class QTextBrowser;
class QUrl;

namespace varno::ui {

// What showHelp's topic number means besides a topic: the contents page, and the
// keyword search with an empty keyword.
inline constexpr int HelpContents = 0;
inline constexpr int HelpSearch = -1;

QString helpFileName(HelpFile file);
// The places above for a program in programDir.
QStringList usualHelpDirs(const QString& programDir);
// The first existing file of that name in extraDirs and then (when usualPlaces) the
// places above; empty when there is none.
QString findHelpFile(const QString& fileName, const QStringList& extraDirs = {},
                     bool usualPlaces = true);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    ~HelpViewer() override;

    // Loads an assembled help book; false when it is missing or not a help book.
    bool open(const QString& path);
    const QString& openPath() const { return path_; }
    const HelpBook* book() const { return book_ ? &*book_ : nullptr; }

    // Shows topic n (the contents page when the book lacks it) and makes it the
    // contents topic.
    void showTopic(int number);
    // Shows the contents page; the contents topic becomes the contents page again.
    void showContentsPage();
    // What the Contents button shows.
    void goToContents();
    void startSearch(const QString& word);
    void back();

    int shownTopic() const { return shown_; }            // 0: the contents page
    int contentsTopic() const { return contentsTopic_; } // -1: the contents page
    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchField() const { return search_; }
    QListWidget* searchResults() const { return results_; }

    // The size the viewer opens in when the screen has room for it.
    static constexpr int WantedWidth = 640;
    static constexpr int WantedHeight = 480;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void display(int number, bool remember);
    void followLink(const QUrl& url);
    void fillResults(const QString& word);
    void highlightShownTopic();
    void openSelectedResult();
    void openResult(QListWidgetItem* item);
    void fitOnScreen(QScreen* screen);

    std::optional<HelpBook> book_;
    QString path_;
    int shown_ = 0;
    int contentsTopic_ = -1;
    std::vector<int> history_;
    bool placed_ = false;
    bool frameFitted_ = false;
    QTextBrowser* browser_;
    QLineEdit* search_;
    QListWidget* results_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
};

} // namespace varno::ui
