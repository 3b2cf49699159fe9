// SPDX-License-Identifier: MIT
// The frame every function dialog shares: placement, caption from the chosen
// function, the description, the three buttons and their wiring, fonts and
// result styling. A dialog adds only its boxes, ClearFields and Execute.
#pragma once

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
class wndMain;

class FunctionDialog : public QDialog {
    Q_OBJECT
public:
    // How a box is styled: string boxes take the monospaced font, result
    // boxes are read-only on the button face.
    enum class Box { StringInput, StringResult, NumberInput, NumberResult };

    // Load: caption from the function chosen in the main window,
    // FunctionIndex and label placeholders, ClearFields, LoadSteps, then
    // placement, once the texts have settled the dialog's size.
    void Load();
    // Sets the boxes to their initial content, in the order the dialog lists.
    virtual void ClearFields() = 0;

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

protected:
    // info: the description; it may hold "@" placeholders (see Placeholders).
    // designed: the dialog's offset from the main window's client area, in twips.
    FunctionDialog(wndMain &main, const char *name, const QString &info, QPoint designed = {240, 240});

    virtual void btnExecute_Click() = 0;
    // Dialog-specific steps after ClearFields.
    virtual void LoadSteps() {}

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

    wndMain &main;

private:
    void Place(const char *labelName, const QString &label, QWidget *box, int column);
    void btnClear_Click();
    void btnCancel_Click();
    void keyPressEvent(QKeyEvent *event) override;

    QPoint designed_;
    QGridLayout *fields_;
    QList<QWidget *> readingOrder_;
    QList<int> rows_;
    QList<QStringList> words_;
};

// Defines the factory through which the dispatch table creates a dialog;
// one line at the end of each dialog's file.
#define TAVIX_DIALOG(name) \
    FunctionDialog *Make_##name(wndMain &main) { return new name(main); }
