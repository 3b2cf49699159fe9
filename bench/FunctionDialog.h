// SPDX-License-Identifier: MIT
// The frame every function dialog shares: placement, caption from the chosen
// function, the description, the three buttons and their wiring, fonts and
// result styling. A dialog adds only its boxes, Execute and, where it needs
// another initial content, ClearFields. The frame knows only what it is
// handed when it is loaded.
#pragma once

#include "Module1.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What a dialog is handed when it is loaded: the function chosen and the
// settings its calls follow.
struct CallContext {
    QString name;  // the catalogue name chosen, which becomes the caption
    // Which of the dialog's names it runs: 1, 2, ... as its row numbers them;
    // 0 for a dialog of one name or narrow/wide pair, or for a name that none
    // of its rows has (and so Execute calls nothing).
    int16_t functionIndex = 0;
    bool twins = false;  // its exports have wide twins, so UseUnicode picks the width
    // The main window's, read at each Execute: a modal dialog leaves them as
    // they were when it opened.
    const Settings *settings = nullptr;
};

class FunctionDialog : public QDialog {
    Q_OBJECT
public:
    // How a box is styled: string boxes take the monospaced font, result
    // boxes are read-only on the button face.
    enum class Box { StringInput, StringResult, NumberInput, NumberResult };

    // Load: caption, FunctionIndex and label placeholders from the context,
    // ClearFields, LoadSteps, then placement, once the texts have settled the
    // dialog's size.
    void Load(const CallContext &context);
    // Sets the boxes to their initial content; unless a dialog says
    // otherwise, empties its boxes and lists in their reading order.
    virtual void ClearFields();
    // What btnExecute runs: Executing, the dialog's own Execute, Executed.
    void Execute();

    const CallContext &Context() const { return context_; }
    // The calling path of the dialog's call now: the settings', narrow for an
    // export without a wide twin.
    CallPath Path() const;

    int16_t FunctionIndex = 0;
    QLabel *lblInfo;
    QPushButton *btnExecute;
    QPushButton *btnClear;
    QPushButton *btnCancel;

    // Courier New 8.25 pt, or Liberation Mono of the same widths: named, so
    // no machine's fallback order decides it.
    static QFont StringFont();
    // DejaVu Sans at the application's size: labels, buttons, number boxes
    // and the main window (main() makes it the application's font).
    static QFont FormFont();
    // Read-only on the button face, as every box that only shows results.
    static void ShowAsResult(QWidget *box);
    // The boxes in their reading order.
    const QList<QWidget *> &Fields() const { return readingOrder_; }

signals:
    // Around every Execute, for whoever watches the dialog (the record):
    // before it reads a box, and after it has shown its results or ended.
    void Executing();
    void Executed();

protected:
    // owner: the window the dialog is placed against and modal to.
    // info: the description; it may hold "@" placeholders (see Placeholders).
    // designed: the dialog's offset from the owner's client area, in twips.
    FunctionDialog(QWidget *owner, const char *name, const QString &info, QPoint designed = {240, 240});

    virtual void btnExecute_Click() = 0;
    // Dialog-specific steps after ClearFields.
    virtual void LoadSteps() {}
    // Whether the dialog's call is wide now.
    bool Wide() const { return Path().wide; }

    // Words for the "@" placeholders of lblInfo, one list per placeholder,
    // one word per FunctionIndex.
    void Placeholders(std::initializer_list<QStringList> wordsPerPlaceholder);

    // A label over its box in the given column of the field grid. The label
    // is the box's buddy, so the box is known by the label's text.
    template <class W>
    W *AddField(const char *labelName, const QString &label, W *box, const char *boxName, int column = 0)
    {
        box->setObjectName(QLatin1String(boxName));
        Place(labelName, label, box, column);
        return box;
    }
    QLineEdit *AddLine(const char *labelName, const QString &label, const char *boxName, Box kind, int column = 0);
    QPlainTextEdit *AddText(const char *labelName, const QString &label, const char *boxName, Box kind, int column = 0);
    static void Style(QWidget *box, Box kind);

private:
    void Place(const char *labelName, const QString &label, QWidget *box, int column);
    void ReadInOrder();
    void btnClear_Click();
    void btnCancel_Click();
    void keyPressEvent(QKeyEvent *event) override;

    CallContext context_;
    QPoint designed_;
    QGridLayout *fields_;
    QList<QWidget *> readingOrder_;
    QList<int> rows_;
    QList<QStringList> words_;
};

// Defines the factory through which the dispatch table creates a dialog;
// one line at the end of each dialog's file.
#define TAVIX_DIALOG(name) \
    FunctionDialog *Make_##name(QWidget *owner) { return new name(owner); }
