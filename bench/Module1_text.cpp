#include "Binding.h"
#include "Module1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>


QByteArray StorageBytes(const QString &text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        bytes[2 * i] = char(u & 0xFF);
        bytes[2 * i + 1] = char(u >> 8);
    }
    return bytes;
}

QString FromStorage(const QByteArray &bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8));
    return text;
}

QString WidenStorage(const QString &text) { return Widen(StorageBytes(text)); }

QString NarrowToStorage(const QString &text) { return FromStorage(Narrow(text)); }

char16_t *Units(QString &text) { return reinterpret_cast<char16_t *>(text.data()); }

void CutAtFirst(QString &text, const QString &find)
{
    qsizetype at = text.indexOf(find, 0, Qt::CaseSensitive);
    if (at >= 0)
        text.truncate(at);
}

QString UpToNul(const QString &text)
{
    qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString Decimal(qint64 value) { return QString::number(value); }

QString TextFromPointer(const void *address, bool wide)
{
    if (!address)
        return QStringLiteral("(null)");
    if (!wide) {
        auto *s = static_cast<const char *>(address);
        QString b(qsizetype(Tavix::Strlen(s)) + 1, QChar(0));
        Tavix::Strcpy(Tavix::ByRef(b), s);
        return UpToNul(b);
    }
    auto *s = static_cast<const char16_t *>(address);
    QString b = WidenStorage(QString(qsizetype(Tavix::Wcslen(s)) + 1, QChar(0)));
    Tavix::Wcscpy(Tavix::ByRef(b), s);
    return UpToNul(NarrowToStorage(b));
}

void SetText(QWidget *box, const QString &text)
{
    QString shown = UpToNul(text);
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setText(shown);
        // The view starts at the text's start, not at its end; the box moves
        // its view only when painted, so paint it here, before any selection
        // made next scrolls it as little as that needs.
        line->setCursorPosition(0);
        line->repaint();
    } else if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
        multi->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    else if (auto *label = qobject_cast<QLabel *>(box))
        label->setText(shown);
    else if (auto *combo = qobject_cast<QComboBox *>(box))
        combo->setCurrentText(shown);
}

QString TextOf(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *multi = qobject_cast<const QPlainTextEdit *>(box)) {
        // The raw text keeps no-break spaces, which toPlainText would turn into blanks.
        QString text = multi->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
        text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
        return text;
    }
    if (auto *label = qobject_cast<const QLabel *>(box))
        return label->text();
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    return {};
}
