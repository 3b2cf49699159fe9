#include "HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Passed to Fill whole, as a single topic, without being split at headings.
constexpr const char *kHelpOnHelp = R"(# How to Use Help

The list on the left holds the topics of the help file: the contents first,
then one topic per function. Click a topic, or move through the list with the
arrow keys, to read it on the right.

- **Tab** moves between the list and the text.
- Links in a topic open the topic they name.
- **Ctrl+C** copies selected text; **Escape** or the close box closes the help window.
- Choosing "Help Contents..." again in the bench shows the contents once more.
)";

// "## strlen" starts the topic "strlen"; what comes before the first such
// heading is the contents topic.
QString AnchorOf(const QString &title) { return title.trimmed().toLower(); }

} // namespace

HelpViewer::HelpViewer(QWidget *owner)
    : QWidget(owner, Qt::Window), lbxTopics(new QListWidget), txtTopic(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    lbxTopics->setObjectName(QStringLiteral("lbxTopics"));
    lbxTopics->setAccessibleName(QStringLiteral("Topics"));
    txtTopic->setObjectName(QStringLiteral("txtTopic"));
    txtTopic->setOpenLinks(false);
    lbxTopics->setMaximumWidth(180);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);

    connect(lbxTopics, &QListWidget::currentRowChanged, this, &HelpViewer::lbxTopics_CurrentRowChanged);
    connect(txtTopic, &QTextBrowser::anchorClicked, this, &HelpViewer::txtTopic_AnchorClicked);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lbxTopics);
    layout->addWidget(txtTopic, 1);
    resize(760, 560);
}

void HelpViewer::ShowContents(const QString &file)
{
    QString path = file;
    if (QDir::isRelativePath(path))
        path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setWindowTitle(QStringLiteral("Help"));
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
    setWindowTitle(QStringLiteral("%1 Help").arg(QFileInfo(file).completeBaseName()));
    Fill(topics);
}

void HelpViewer::ShowHelpOnHelp()
{
    setWindowTitle(QStringLiteral("How to Use Help"));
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
    // An unknown anchor leaves the selection as it is. If two topics share an anchor, the later
    // one ends up selected.
    for (qsizetype i = 0; i < topics_.size(); ++i)
        if (topics_[i].anchor == anchor)
            lbxTopics->setCurrentRow(int(i));
}

void HelpViewer::Fill(const QList<Topic> &topics)
{
    topics_ = topics;
    lbxTopics->clear();
    for (const Topic &t : topics_)
        lbxTopics->addItem(t.title);
    lbxTopics->setCurrentRow(0);
}

void HelpViewer::lbxTopics_CurrentRowChanged(int row)
{
    if (row >= 0 && row < topics_.size())
        txtTopic->setMarkdown(topics_[row].markdown);
}

void HelpViewer::txtTopic_AnchorClicked(const QUrl &url)
{
    // A link such as "#StrLen" has only a fragment and, lowered by AnchorOf, finds the topic
    // "strlen". Links with a scheme or a path are ignored.
    if (url.scheme().isEmpty() && url.path().isEmpty())
        ShowTopic(AnchorOf(url.fragment()));
}

void HelpComponent::ShowHelp()
{
    if (HelpCommand == HELP_QUIT) {
        if (viewer_)
            viewer_->close();
        return;
    }
    if (!viewer_)
        viewer_ = new HelpViewer(owner_);
    if (HelpCommand == HELP_CONTENTS)
        viewer_->ShowContents(HelpFile);
    else if (HelpCommand == HELP_HELPONHELP)
        viewer_->ShowHelpOnHelp();
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}
