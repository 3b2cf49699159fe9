// SPDX-License-Identifier: MIT
// The bench's help viewer: a window of its own that renders the Markdown
// help file. It runs in a process of its own, beside the bench, so that the
// bench's modal dialogs never block it; the help component starts it and
// hands it the help commands.
#pragma once

#include <QList>
#include <QString>
#include <QMainWindow>

class QLineEdit;
class QListWidget;
class QProcess;
class QTextBrowser;

class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *owner);

    // Opens a help file and shows its contents topic; a missing file is
    // reported in the viewer itself.
    void ShowContents(const QString &file);
    // The viewer's own instructions.
    void ShowHelpOnHelp();
    // Where the window goes when it is shown, not being shown already:
    // beside a window whose frame is beside (the bench's main window), taking
    // its own frame to add what that one's adds to its client area.
    void PlaceBeside(const QRect &beside, QSize frameAdds);
    // Shows the window, placed as PlaceBeside said unless it was shown already.
    void ShowBeside();

    // Topics of the file shown, contents first.
    QStringList Topics() const;
    QString CurrentTopic() const;
    void ShowTopic(const QString &anchor);

    // Keeps the topics whose title or text holds every word typed.
    void Search(const QString &words);

    QLineEdit *txtSearch;
    QListWidget *lbxTopics;
    QTextBrowser *txtTopic;

private:
    struct Topic {
        QString anchor, title, markdown;
    };
    void Fill(const QList<Topic> &topics);
    void lbxTopics_CurrentRowChanged(int row);
    void txtTopic_AnchorClicked(const QUrl &url);
    void txtSearch_ReturnPressed();

    QList<Topic> topics_;
    QString title_;
    QRect beside_;
    QSize frameAdds_;
};

// The viewer process: the bench's own program started with this option reads
// one command a line from its standard input ("3 <file>", "4", "2") and ends
// on 2 or when the bench's end closes that input. Before 3 or 4 the bench
// says where its main window is: "beside <x> <y> <width> <height> <frame
// width> <frame height>", its frame and what the frame adds to the client area.
inline constexpr const char *kHelpViewerOption = "--help-viewer";
int RunHelpViewer(int &argc, char **argv);

// The help component: a help file name and a command, handed to the viewer.
class HelpComponent {
public:
    enum Command { HELP_QUIT = 2, HELP_CONTENTS = 3, HELP_HELPONHELP = 4 };

    explicit HelpComponent(QWidget *owner) : owner_(owner) {}

    QString HelpFile;
    int HelpCommand = 0;
    void ShowHelp();
    // The viewer's process, once started.
    QProcess *Viewer() const { return viewer_; }

private:
    QWidget *owner_;
    QProcess *viewer_ = nullptr;
};
