// SPDX-License-Identifier: MIT
#include "ui/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/geometry.h"
#include "ui/help_placement.h"
#include "ui/screen_metrics.h"

namespace varno::ui {

namespace {

// The topic a line of the result list opens; nothing for the line saying that no topic
// matched.
std::optional<int> topicOf(const QListWidgetItem* item) {
    // A list without a current item or without rows hands in null, which counts as no topic.
    if (!item)
        return std::nullopt;
    const QVariant topic = item->data(Qt::UserRole);
    return topic.isValid() ? std::optional<int>(topic.toInt()) : std::nullopt;
}

} // namespace

QString helpFileName(HelpFile file) {
    return file == HelpFile::Main ? QStringLiteral("VARNO30.HLP") : QStringLiteral("VARTIP.HLP");
}

// The order is the search order, as findHelpFile stops at the first hit. For a program in
// /opt/varno/bin the second entry is /opt/varno/share/varno.
QStringList usualHelpDirs(const QString& programDir) {
    QStringList dirs = {programDir, QDir::cleanPath(programDir + QStringLiteral("/../share/varno")),
                        QDir::currentPath()};
#ifdef VARNO_HELP_DIR
    dirs << QStringLiteral(VARNO_HELP_DIR);
#endif
    return dirs;
}

// The caller's folders come before the usual ones, which are left out when usualPlaces is false.
// The result is empty when no folder holds the file.
QString findHelpFile(const QString& fileName, const QStringList& extraDirs, bool usualPlaces) {
    QStringList dirs = extraDirs;
    if (usualPlaces)
        dirs << usualHelpDirs(QCoreApplication::applicationDirPath());
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser), search_(new QLineEdit),
      results_(new QListWidget), contentsButton_(new QPushButton(tr("&Contents"))),
      backButton_(new QPushButton(tr("&Back"))) {
    setWindowTitle(tr("Help"));
    // The viewer is a helper window: an open viewer must never keep the program running
    // once its main window has gone, whoever forgot to close it.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(WantedWidth, WantedHeight);
    // Topics live in the book and not in files of their own, so the browser must not load links
    // itself; followLink receives them through anchorClicked.
    browser_->setOpenLinks(false);
    search_->setPlaceholderText(tr("Search for keyword"));
    search_->setClearButtonEnabled(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(new QLabel(tr("&Search:")));
    buttons->addWidget(search_, 1);
    // Index 2 is the label, after the two buttons. A widget inserted before it shifts the index,
    // and the cast then yields null for anything that is no label.
    qobject_cast<QLabel*>(buttons->itemAt(2)->widget())->setBuddy(search_);

    auto* split = new QSplitter;
    // The widgets were created without a parent; the splitter and the layout take them over, so
    // they are destroyed with the viewer.
    split->addWidget(results_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 3);
    // The list stays hidden until fillResults has something to show in it.
    results_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    connect(contentsButton_, &QPushButton::clicked, this, &HelpViewer::goToContents);
    connect(backButton_, &QPushButton::clicked, this, &HelpViewer::back);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::fillResults);
    connect(search_, &QLineEdit::returnPressed, this, &HelpViewer::openSelectedResult);
    connect(results_, &QListWidget::itemActivated, this, &HelpViewer::openResult);
    // One click can raise both signals where the platform activates items on a single click. The
    // second call shows the topic already shown and adds nothing to the history.
    connect(results_, &QListWidget::itemClicked, this, &HelpViewer::openResult);
}

HelpViewer::~HelpViewer() = default;

// Asking for the loaded path again keeps the book and the history. The members are assigned after
// parsing has succeeded, so a failed call leaves the previous book in use.
bool HelpViewer::open(const QString& path) {
    if (book_ && path == path_)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // The view points into bytes, which therefore has to outlive the parsing.
    auto book = parseHelpBook(std::string_view(bytes.constData(), bytes.size()));
    if (!book)
        return false;
    book_ = std::move(*book);
    path_ = path;
    // The remembered numbers belong to the previous book and may mean other topics in this one.
    history_.clear();
    contentsTopic_ = -1;
    setWindowTitle(QString::fromStdString(book_->name) + tr(" Help"));
    return true;
}

// The common path of all page changes. Zero, or a number the book does not have, shows the
// contents page, and shown_ then holds 0. With remember set, the page being left goes on the
// history: moving from 5 to 9 pushes 5, and back() then pops 5 and shows it without pushing 9.
void HelpViewer::display(int number, bool remember) {
    if (!book_)
        return;
    const HelpTopic* topic = number > 0 ? book_->find(number) : nullptr;
    const int next = topic ? number : 0;
    if (remember && next != shown_ && (history_.empty() || history_.back() != shown_))
        history_.push_back(shown_);
    shown_ = next;
    browser_->setHtml(QString::fromStdString(topic ? topic->body : book_->contents));
    backButton_->setEnabled(!history_.empty());
    highlightShownTopic();
}

void HelpViewer::showTopic(int number) {
    display(number, true);
    // Read after display(), which has already turned an unknown number into 0. The topic becomes
    // the target of the Contents button, while links and search results leave that target alone.
    contentsTopic_ = shown_ > 0 ? shown_ : -1;
}

void HelpViewer::showContentsPage() {
    display(0, true);
    contentsTopic_ = -1;
}

// Returns to the topic last opened through showTopic, or to the contents page when there is none.
void HelpViewer::goToContents() {
    display(contentsTopic_ > 0 ? contentsTopic_ : 0, true);
}

void HelpViewer::back() {
    if (history_.empty())
        return;
    int previous = history_.back();
    // Popped before display(), which sets the Back button by what is left in the history.
    history_.pop_back();
    display(previous, false);
}

void HelpViewer::startSearch(const QString& word) {
    search_->setText(word);
    // setText signals textChanged only when the text differs, so this call fills and shows the
    // list for a repeated word too.
    fillResults(word);
    search_->setFocus();
    search_->selectAll();
}

void HelpViewer::fillResults(const QString& word) {
    results_->clear();
    if (!book_)
        return;
    const auto found = book_->search(word.toStdString());
    for (const HelpTopic* topic : found) {
        // Passing the list as parent appends the item and makes the list its owner; clear()
        // deletes it at the next search.
        auto* item = new QListWidgetItem(QString::fromStdString(topic->title), results_);
        item->setData(Qt::UserRole, topic->number);
    }
    if (found.empty()) {
        // A word, not a topic: it can be neither selected nor opened.
        auto* item = new QListWidgetItem(
            QString::fromUtf8(HelpNoMatch.data(), qsizetype(HelpNoMatch.size())), results_);
        item->setFlags(Qt::NoItemFlags);
    }
    highlightShownTopic();
    results_->setVisible(true);
}

void HelpViewer::highlightShownTopic() {
    for (int row = 0; row < results_->count(); ++row) {
        // An item without a topic gives an empty optional, which equals no number, so the line for
        // no match is not highlighted.
        if (topicOf(results_->item(row)) == shown_) {
            results_->setCurrentRow(row);
            return;
        }
    }
    // Without this, the row highlighted earlier would stay current, and Enter would open it in
    // place of the first match.
    results_->setCurrentRow(-1);
    results_->clearSelection();
}

void HelpViewer::openSelectedResult() {
    // Enter opens the highlighted match; while the topic shown is not among the matches
    // nothing is highlighted, and Enter opens the first.
    QListWidgetItem* item = results_->currentItem();
    // item(0) is null for an empty list and may be the line for no match; openResult ignores both.
    if (!topicOf(item))
        item = results_->item(0);
    openResult(item);
}

void HelpViewer::openResult(QListWidgetItem* item) {
    if (const auto topic = topicOf(item))
        display(*topic, true);
}

void HelpViewer::followLink(const QUrl& url) {
    // A link that does not lead into the book gives no target, and the click has no effect.
    if (const auto target = helpLinkTarget(url.toString().toStdString()))
        display(*target, true);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_)
        return; // later showings keep where the user put it
    // Set before fitting, because setGeometry can cause a moveEvent, which reads this flag.
    placed_ = true;
    // The screen of the window that asked for help, which is the one the user looks at.
    QWidget* asking = QApplication::activeWindow();
    fitOnScreen(asking && asking != this ? asking->screen() : screen());
}

void HelpViewer::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the viewer only once it is mapped; where its real frame is
    // larger than the guess and reaches over an edge, the placement is made again with it.
    if (placed_ && !frameFitted_ && frameGeometry() != geometry()) {
        // Set before the viewer is placed again, so that the move this causes does not start
        // another round.
        frameFitted_ = true;
        if (screen() && !screen()->availableGeometry().contains(frameGeometry()))
            fitOnScreen(screen());
    }
}

// Sets the wanted size, reduced where the screen is too small. setGeometry takes the client area
// without the frame, which is why the margins go into placeWithin: in an area 600 high, with 30
// above and 5 below, a wanted height of 900 becomes 565, starting at 30.
void HelpViewer::fitOnScreen(QScreen* screen) {
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    setGeometry(
        toQRect(placeWithin(fromQRect(area), WantedWidth, WantedHeight, frameMarginsOf(*this))));
}

} // namespace varno::ui
