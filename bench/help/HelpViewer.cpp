// SPDX-License-Identifier: MIT
#include "help/HelpViewer.h"

#include "Module1.h"
#include "help/TopicDocument.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

constexpr const char *kHelpOnHelp = R"(# How to Use Help

The list on the left holds the topics of the help file: the contents first,
then one topic per function. Click a topic, or move through the list with the
arrow keys, to read it on the right.

- **Search** (Ctrl+F) keeps the topics that hold every word you type; Enter
  opens the first of them.
- **Tab** moves between the search box, the list and the text.
- Links in a topic open the topic they name.
- **Ctrl+C** copies selected text; **Escape** or the close box closes the help window.
- Choosing "Help Contents..." again in the bench shows the contents once more.
)";

// "## strlen" starts the topic "strlen"; what comes before the first such
// heading is the contents topic.
QString AnchorOf(const QString &title) { return title.trimmed().toLower(); }

}  // namespace

HelpViewer::HelpViewer(QWidget *owner)
    : QMainWindow(owner), txtSearch(new QLineEdit), lbxTopics(new QListWidget), txtTopic(new QTextBrowser)
{
    static const bool documents = (QAccessible::installFactory(TopicDocument::Factory), true);
    Q_UNUSED(documents);
    setObjectName(QStringLiteral("HelpViewer"));
    auto *lblSearch = new QLabel(QStringLiteral("&Search:"));
    lblSearch->setBuddy(txtSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setClearButtonEnabled(true);
    lbxTopics->setObjectName(QStringLiteral("lbxTopics"));
    lbxTopics->setAccessibleName(QStringLiteral("Topics"));
    txtTopic->setObjectName(QStringLiteral("txtTopic"));
    txtTopic->setOpenLinks(false);
    lbxTopics->setMaximumWidth(180);
    txtSearch->setMaximumWidth(180);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    auto *find = new QShortcut(QKeySequence::Find, this);

    connect(lbxTopics, &QListWidget::currentRowChanged, this, &HelpViewer::lbxTopics_CurrentRowChanged);
    connect(txtTopic, &QTextBrowser::anchorClicked, this, &HelpViewer::txtTopic_AnchorClicked);
    connect(txtSearch, &QLineEdit::textChanged, this, &HelpViewer::Search);
    connect(txtSearch, &QLineEdit::returnPressed, this, &HelpViewer::txtSearch_ReturnPressed);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(find, &QShortcut::activated, txtSearch, [this] { txtSearch->setFocus(Qt::ShortcutFocusReason); });

    auto *client = new QWidget;
    auto *layout = new QGridLayout(client);
    layout->addWidget(lblSearch, 0, 0);
    layout->addWidget(txtSearch, 1, 0);
    layout->addWidget(lbxTopics, 2, 0);
    layout->addWidget(txtTopic, 0, 1, 3, 1);
    layout->setColumnStretch(1, 1);
    setCentralWidget(client);
    resize(600, 480);
}

void HelpViewer::PlaceBeside(const QRect &beside, QSize frameAdds)
{
    beside_ = beside;
    frameAdds_ = frameAdds;
}

void HelpViewer::ShowBeside()
{
    if (!isVisible() && beside_.isValid())
        move(BesideTopLeft(beside_, size() + frameAdds_, screen()->availableGeometry()));
    show();
}

void HelpViewer::ShowContents(const QString &file)
{
    QString path = file;
    if (QDir::isRelativePath(path))
        path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        title_ = QStringLiteral("Help");
        Fill({{QStringLiteral("contents"), QStringLiteral("Contents"),
               QStringLiteral("The help file \"%1\" cannot be found.").arg(file)}});
        return;
    }
    QList<Topic> topics{{QStringLiteral("contents"), QStringLiteral("Contents"), QString()}};
    const QString text = QString::fromUtf8(in.readAll());
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(QLatin1String("## ")))
            topics.append({AnchorOf(line.mid(3)), line.mid(3).trimmed(), QString()});
        topics.last().markdown += line + u'\n';
    }
    title_ = QStringLiteral("%1 Help").arg(QFileInfo(file).completeBaseName());
    Fill(topics);
}

void HelpViewer::ShowHelpOnHelp()
{
    title_ = QStringLiteral("How to Use Help");
    Fill({{QStringLiteral("contents"), QStringLiteral("How to Use Help"), QString::fromUtf8(kHelpOnHelp)}});
}

QStringList HelpViewer::Topics() const
{
    QStringList anchors;
    for (const Topic &t : topics_)
        anchors << t.anchor;
    return anchors;
}

QString HelpViewer::CurrentTopic() const
{
    int row = lbxTopics->currentRow();
    return row >= 0 && row < topics_.size() ? topics_[row].anchor : QString();
}

void HelpViewer::ShowTopic(const QString &anchor)
{
    for (qsizetype i = 0; i < topics_.size(); ++i)
        if (topics_[i].anchor == anchor)
            lbxTopics->setCurrentRow(int(i));
}

void HelpViewer::Fill(const QList<Topic> &topics)
{
    topics_ = topics;
    txtSearch->clear();
    lbxTopics->clear();
    for (const Topic &t : topics_)
        lbxTopics->addItem(t.title);
    lbxTopics->setCurrentRow(0);
}

void HelpViewer::lbxTopics_CurrentRowChanged(int row)
{
    if (row < 0 || row >= topics_.size())
        return;
    txtTopic->setMarkdown(topics_[row].markdown);
    txtTopic->setAccessibleName(topics_[row].title);
    // The topic in the title, so that it can be told from the task bar.
    setWindowTitle(row == 0 ? title_ : title_ + QStringLiteral(" - ") + topics_[row].title);
}

void HelpViewer::Search(const QString &words)
{
    const QStringList wanted = words.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < topics_.size(); ++i) {
        bool all = true;
        for (const QString &word : wanted)
            all = all &&
                (topics_[i].title.contains(word, Qt::CaseInsensitive) ||
                 topics_[i].markdown.contains(word, Qt::CaseInsensitive));
        lbxTopics->item(int(i))->setHidden(!all);
    }
}

void HelpViewer::txtSearch_ReturnPressed()
{
    for (int row = 0; row < lbxTopics->count(); ++row)
        if (!lbxTopics->item(row)->isHidden()) {
            lbxTopics->setCurrentRow(row);
            lbxTopics->setFocus();
            return;
        }
}

void HelpViewer::txtTopic_AnchorClicked(const QUrl &url)
{
    if (url.scheme().isEmpty() && url.path().isEmpty())
        ShowTopic(AnchorOf(url.fragment()));
}

void HelpComponent::ShowHelp()
{
    const bool running = viewer_ && viewer_->state() != QProcess::NotRunning;
    if (HelpCommand == HELP_QUIT) {
        if (running) {
            viewer_->write("2\n");
            viewer_->closeWriteChannel();
            viewer_->waitForFinished(3000);
        }
        return;
    }
    if (!running) {
        delete viewer_;
        viewer_ = new QProcess(owner_);
        viewer_->setProcessChannelMode(QProcess::ForwardedChannels);
#ifdef Q_OS_WIN
        const QString program = QStringLiteral("Tavix.exe");
#else
        const QString program = QStringLiteral("Tavix");
#endif
        viewer_->start(QDir(QCoreApplication::applicationDirPath()).filePath(program),
                       {QLatin1String(kHelpViewerOption)});
        if (!viewer_->waitForStarted())
            return;
    }
    const QRect frame = owner_->frameGeometry();
    const QSize adds = frame.size() - owner_->size();
    viewer_->write(QStringLiteral("beside %1 %2 %3 %4 %5 %6\n")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(adds.width())
                       .arg(adds.height())
                       .toUtf8());
    if (HelpCommand == HELP_CONTENTS)
        viewer_->write(QStringLiteral("3 %1\n").arg(HelpFile).toUtf8());
    else if (HelpCommand == HELP_HELPONHELP)
        viewer_->write("4\n");
}
