// The bench's help viewer: a window of its own that takes the help commands
// of the main window's help component and renders the Markdown help file.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QListWidget;
class QTextBrowser;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *owner);

    // Opens a help file and shows its contents topic; a missing file is
    // reported in the viewer itself.
    void ShowContents(const QString &file);
    // The viewer's own instructions.
    void ShowHelpOnHelp();

    // Topics of the file shown, contents first.
    QStringList Topics() const;
    QString CurrentTopic() const;
    void ShowTopic(const QString &anchor);

    QListWidget *lbxTopics;
    QTextBrowser *txtTopic;

private:
    struct Topic {
        QString anchor, title, markdown;
    };
    void Fill(const QList<Topic> &topics);
    void lbxTopics_CurrentRowChanged(int row);
    void txtTopic_AnchorClicked(const QUrl &url);

    QList<Topic> topics_;
};

// The help component: a help file name and a command, handed to the viewer.
class HelpComponent {
public:
    enum Command { HELP_QUIT = 2, HELP_CONTENTS = 3, HELP_HELPONHELP = 4 };

    explicit HelpComponent(QWidget *owner) : owner_(owner) {}

    QString HelpFile;
    int HelpCommand = 0;
    void ShowHelp();
    // The viewer window, while it is open.
    HelpViewer *Viewer() const { return viewer_; }

private:
    QWidget *owner_;
    QPointer<HelpViewer> viewer_;
};
