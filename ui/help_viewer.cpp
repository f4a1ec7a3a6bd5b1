#include "ui/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace varno::ui {

QString helpFileName(HelpFile file) {
    return file == HelpFile::Main ? QStringLiteral("VARNO30.HLP") : QStringLiteral("VARTIP.HLP");
}

QString findHelpFile(const QString& fileName, const QStringList& extraDirs, bool usualPlaces) {
    QStringList dirs = extraDirs;
    if (usualPlaces) {
        dirs << QCoreApplication::applicationDirPath() << QDir::currentPath();
#ifdef VARNO_HELP_DIR
        dirs << QStringLiteral(VARNO_HELP_DIR);
#endif
    }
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
    resize(640, 480);
    browser_->setOpenLinks(false);
    search_->setPlaceholderText(tr("Search for keyword"));
    search_->setClearButtonEnabled(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(new QLabel(tr("&Search:")));
    buttons->addWidget(search_, 1);
    qobject_cast<QLabel*>(buttons->itemAt(2)->widget())->setBuddy(search_);

    auto* split = new QSplitter;
    split->addWidget(results_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 3);
    results_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    connect(contentsButton_, &QPushButton::clicked, this, &HelpViewer::goToContents);
    connect(backButton_, &QPushButton::clicked, this, &HelpViewer::back);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::fillResults);
    connect(search_, &QLineEdit::returnPressed, this, &HelpViewer::openSelectedResult);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { display(item->data(Qt::UserRole).toInt(), true); });
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { display(item->data(Qt::UserRole).toInt(), true); });
}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::open(const QString& path) {
    if (book_ && path == path_)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    auto book = parseHelpBook(std::string_view(bytes.constData(), bytes.size()));
    if (!book)
        return false;
    book_ = std::move(*book);
    path_ = path;
    history_.clear();
    contentsTopic_ = -1;
    setWindowTitle(QString::fromStdString(book_->name) + tr(" Help"));
    return true;
}

void HelpViewer::display(int number, bool remember) {
    if (!book_)
        return;
    if (remember && (history_.empty() || history_.back() != shown_))
        history_.push_back(shown_);
    const HelpTopic* topic = number > 0 ? book_->find(number) : nullptr;
    shown_ = topic ? number : 0;
    browser_->setHtml(QString::fromStdString(topic ? topic->body : book_->contents));
    backButton_->setEnabled(!history_.empty());
}

void HelpViewer::showTopic(int number) {
    display(number, true);
    contentsTopic_ = shown_ > 0 ? shown_ : -1;
}

void HelpViewer::showContentsPage() {
    display(0, true);
    contentsTopic_ = -1;
}

void HelpViewer::goToContents() {
    display(contentsTopic_ > 0 ? contentsTopic_ : 0, true);
}

void HelpViewer::back() {
    if (history_.empty())
        return;
    int previous = history_.back();
    history_.pop_back();
    display(previous, false);
}

void HelpViewer::startSearch(const QString& word) {
    search_->setText(word);
    fillResults(word);
    search_->setFocus();
    search_->selectAll();
}

void HelpViewer::fillResults(const QString& word) {
    results_->clear();
    if (!book_)
        return;
    for (const HelpTopic* topic : book_->search(word.toStdString())) {
        auto* item = new QListWidgetItem(QString::fromStdString(topic->title), results_);
        item->setData(Qt::UserRole, topic->number);
    }
    // The first match is selected, so Enter in the search field opens it.
    if (results_->count() > 0)
        results_->setCurrentRow(0);
    results_->setVisible(true);
}

void HelpViewer::openSelectedResult() {
    if (QListWidgetItem* item = results_->currentItem())
        display(item->data(Qt::UserRole).toInt(), true);
}

void HelpViewer::followLink(const QUrl& url) {
    // Topic links: "#topic-30", "topic-30", "30.html"; "#contents" for the contents page.
    const QString link = url.toString();
    static const QRegularExpression topicLink(QStringLiteral("(?:topic-|^#?)(\\d+)(?:\\.html)?$"));
    const auto m = topicLink.match(link);
    if (m.hasMatch()) {
        display(m.captured(1).toInt(), true);
        return;
    }
    if (link.contains(QStringLiteral("contents")))
        display(0, true);
}

} // namespace varno::ui
