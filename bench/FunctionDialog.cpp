// SPDX-License-Identifier: MIT
#include "FunctionDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each "@" in turn becomes the word its list gives for the index; no word
// for index 0 or an index the list lacks.
QString FillPlaceholders(QString info, const QList<QStringList> &words, int index)
{
    QString done;
    for (const QStringList &list : words) {
        QString before = info;
        CutAtFirst(before, QStringLiteral("@"));
        if (before.size() == info.size())
            break;
        done += before + (index > 0 && index <= list.size() ? list[index - 1] : QString());
        info = info.mid(before.size() + 1);
    }
    return done + info;
}

// Wide enough for half the text and its longest word: whatever the first
// line leaves fits the second, so the description never takes a third.
void FitInTwoLines(QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    int longest = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word + u' '));
    const int whole = metrics.horizontalAdvance(text);
    label->setMinimumWidth(std::min(whole, whole / 2 + longest + metrics.averageCharWidth()));
}

}  // namespace

FunctionDialog::FunctionDialog(QWidget *owner, const char *name, const QString &info, QPoint designed)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint),
      lblInfo(new QLabel(info)), btnExecute(new QPushButton(QStringLiteral("Execute"))),
      btnClear(new QPushButton(QStringLiteral("Clear"))), btnCancel(new QPushButton(QStringLiteral("Cancel"))),
      designed_(designed), fields_(new QGridLayout)
{
    setObjectName(QLatin1String(name));
    setFont(FormFont());
    setAttribute(Qt::WA_DeleteOnClose);  // Unload releases the instance
    // Modal to the main window alone, so the record window stays usable.
    setWindowModality(Qt::WindowModal);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    btnExecute->setObjectName(QStringLiteral("btnExecute"));
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *button : {btnExecute, btnClear, btnCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(btnExecute, &QPushButton::clicked, this, &FunctionDialog::Execute);
    connect(btnClear, &QPushButton::clicked, this, &FunctionDialog::btnClear_Click);
    connect(btnCancel, &QPushButton::clicked, this, &FunctionDialog::btnCancel_Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {btnExecute, btnClear, btnCancel})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    layout->addWidget(lblInfo);
    layout->addLayout(fields_);
    layout->addLayout(buttons);
}

void FunctionDialog::Load(const CallContext &context)
{
    context_ = context;
    setWindowTitle(context.name);
    FunctionIndex = context.functionIndex;
    lblInfo->setText(FillPlaceholders(lblInfo->text(), words_, FunctionIndex));
    ClearFields();
    LoadSteps();
    ReadInOrder();
    // Placed last: the texts set above decide the size that the screen's
    // edges hold back.
    ensurePolished();
    FitInTwoLines(lblInfo);
    layout()->activate();
    PlaceDialog(this, parentWidget(), PlaceDlgFrame | PlaceCaption | PlaceMenu, designed_);
}

// The tab order, the order assistive tools read and the first focus follow
// the reading order.
void FunctionDialog::ReadInOrder()
{
    QList<QWidget *> order = readingOrder_;
    order << btnExecute << btnClear << btnCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Assistive tools read the children in the order they were made, which
    // put the buttons first: restack them as the dialog reads.
    lblInfo->raise();
    for (QWidget *box : std::as_const(readingOrder_)) {
        for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == box)
                label->raise();
        box->raise();
    }
    for (QPushButton *button : {btnExecute, btnClear, btnCancel})
        button->raise();
    // The first box the user can type into; results only show.
    auto typeable = [](QWidget *box) {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            return !line->isReadOnly();
        if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
            return !multi->isReadOnly();
        return !qobject_cast<QAbstractItemView *>(box);  // a list of results
    };
    (*std::find_if(order.begin(), order.end(), typeable))->setFocus();
}

void FunctionDialog::ClearFields()
{
    for (QWidget *box : std::as_const(readingOrder_)) {
        if (auto *list = qobject_cast<QListWidget *>(box))
            list->clear();
        else
            SetText(box, QString());
    }
}

void FunctionDialog::Execute()
{
    emit Executing();
    btnExecute_Click();
    emit Executed();
}

CallPath FunctionDialog::Path() const
{
    const Settings settings = context_.settings ? *context_.settings : Settings{};
    return {context_.twins && settings.UseUnicode, settings.PassAsPointers};
}

void FunctionDialog::Placeholders(std::initializer_list<QStringList> wordsPerPlaceholder)
{
    words_ = wordsPerPlaceholder;
}

QFont FunctionDialog::StringFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(8.25);
    return font;
}

QFont FunctionDialog::FormFont()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setFixedPitch(false);
    return font;
}

void FunctionDialog::ShowAsResult(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setReadOnly(true);
    else if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
        multi->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
}

void FunctionDialog::Style(QWidget *box, Box kind)
{
    if (kind == Box::StringInput || kind == Box::StringResult)
        box->setFont(StringFont());
    if (kind == Box::StringResult || kind == Box::NumberResult)
        ShowAsResult(box);
}

QLineEdit *FunctionDialog::AddLine(const char *labelName, const QString &label, const char *boxName, Box kind,
                                   int column)
{
    auto *box = AddField(labelName, label, NewLineBox(), boxName, column);
    Style(box, kind);
    return box;
}

QPlainTextEdit *FunctionDialog::AddText(const char *labelName, const QString &label, const char *boxName, Box kind,
                                        int column)
{
    auto *box = AddField(labelName, label, NewTextBox(), boxName, column);
    box->setTabChangesFocus(true);  // Tab moves on, so the dialog works from the keyboard
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 4 + 12);
    Style(box, kind);
    return box;
}

void FunctionDialog::Place(const char *labelName, const QString &label, QWidget *box, int column)
{
    auto *text = new QLabel(label);
    text->setObjectName(QLatin1String(labelName));
    text->setBuddy(box);
    // A buddy names line boxes for assistive tools, not item views.
    if (qobject_cast<QAbstractItemView *>(box))
        box->setAccessibleName(label);
    while (rows_.size() <= column)
        rows_.append(0);
    fields_->addWidget(text, rows_[column]++, column);
    fields_->addWidget(box, rows_[column]++, column);
    readingOrder_.append(box);
}

void FunctionDialog::btnClear_Click() { ClearFields(); }

void FunctionDialog::btnCancel_Click() { close(); }

// Neither Enter nor Escape has a meaning of its own in a function dialog.
void FunctionDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}
