// SPDX-License-Identifier: MIT
#include "Binding.h"
#include "Module1.h"
#include "TextBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <cstring>
#include <utility>

QByteArray StorageBytes(const QString &text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(bytes.data(), text.constData(), size_t(bytes.size()));
        return bytes;
    }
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
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(text.data(), bytes.constData(), size_t(text.size()) * 2);
        return text;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8));
    return text;
}

QString NulUnits(qsizetype n)
{
    QString text(n, Qt::Uninitialized);
    std::memset(static_cast<void *>(text.data()), 0, size_t(n) * 2);
    return text;
}

QString WidenStorage(const QString &text)
{
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)  // the units are their storage bytes: read them in place
        return Widen(QByteArray::fromRawData(reinterpret_cast<const char *>(text.constData()), text.size() * 2));
    return Widen(StorageBytes(text));
}

QString NarrowToStorage(const QString &text)
{
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        return FromStorage(Narrow(text));
    // Narrowed straight into the units whose storage the bytes are.
    QString units((text.size() + 1) / 2, Qt::Uninitialized);
    units.truncate(NarrowInto(text, reinterpret_cast<char *>(units.data())) / 2);
    return units;
}

char16_t *Units(QString &text) { return reinterpret_cast<char16_t *>(text.data()); }

void CutAtFirst(QString &text, const QString &find)
{
    qsizetype at = text.indexOf(find, 0, Qt::CaseSensitive);
    if (at >= 0)
        text.truncate(at);
}

namespace {

// The index of text's first NUL unit, or -1. Each block is tested without a
// branch, which the compiler turns into vector compares; built twice, the
// wider vectors chosen where the processor has them.
__attribute__((target_clones("avx2", "default"))) qsizetype FirstNul(const char16_t *u, qsizetype n)
{
    constexpr qsizetype block = 64;
    qsizetype i = 0;
    for (; i + block <= n; i += block) {
        uint16_t nul = 0;
        for (qsizetype j = 0; j < block; ++j)
            nul |= u[i + j] == 0;
        if (nul)
            break;
    }
    for (; i < n; ++i)
        if (!u[i])
            return i;
    return -1;
}

const char16_t *UnitsOf(const QString &text) { return reinterpret_cast<const char16_t *>(text.constData()); }

// From index from, where the search starts.
qsizetype FirstNul(const QString &text, qsizetype from = 0)
{
    const qsizetype nul = FirstNul(UnitsOf(text) + from, text.size() - from);
    return nul < 0 ? nul : from + nul;
}

// How many leading units a and b share, none of them NUL; blocks as in
// FirstNul.
__attribute__((target_clones("avx2", "default"))) qsizetype SameAndNotNul(const char16_t *a, const char16_t *b,
                                                                          qsizetype n)
{
    constexpr qsizetype block = 64;
    qsizetype i = 0;
    for (; i + block <= n; i += block) {
        uint16_t stop = 0;
        for (qsizetype j = 0; j < block; ++j)
            stop |= (a[i + j] != b[i + j]) | (a[i + j] == 0);
        if (stop)
            break;
    }
    while (i < n && a[i] == b[i] && a[i])
        ++i;
    return i;
}

}  // namespace

QString UpToNul(const QString &text)
{
    qsizetype nul = FirstNul(text);
    return nul < 0 ? text : text.left(nul);
}

QString Decimal(qint64 value) { return QString::number(value); }

QString TextFromPointer(const void *address, bool wide)
{
    if (!address)
        return QStringLiteral("(null)");
    // b: n + 1 NUL units, given by reference; the wide path's storage form
    // is the widening of their storage bytes and the narrowing back.
    QString b;
    if (!wide) {
        auto *s = static_cast<const char *>(address);
        Tavix::Strcpy(Tavix::ByRef(b, Tavix::ByRef::Nuls{qsizetype(Tavix::Strlen(s)) + 1}), s);
    } else {
        auto *s = static_cast<const char16_t *>(address);
        Tavix::Wcscpy(Tavix::ByRef(b, Tavix::ByRef::Nuls{qsizetype(Tavix::Wcslen(s)) + 1}, Tavix::ByRef::Form::Storage),
                      s);
    }
    return UpToNul(b);
}

namespace {

bool IsPairAt(const QString &text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

// Whether text holds a surrogate in its first n units; one pass that the
// compiler turns into vector compares.
bool HasSurrogate(const QString &text, qsizetype n)
{
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());
    unsigned any = 0;
    for (qsizetype i = 0; i < n; ++i)
        any |= (u[i] & 0xF800) == 0xD800;
    return any != 0;
}

}  // namespace

// By value: a text handed over is cut in place, not copied.
void SetText(QWidget *box, QString text)
{
    QString shown = std::move(text);
    auto *line = qobject_cast<QLineEdit *>(box);
    // A line box compares its old text with the new on every setting, at no
    // cost when both are one string: text equal to what the box holds is
    // handed over as the box's own, found in the same pass as the NUL.
    qsizetype checked = 0;
    if (line) {
        const QString held = line->text();
        checked = SameAndNotNul(UnitsOf(shown), UnitsOf(held), qMin(shown.size(), held.size()));
        if (checked > 0 && checked == held.size() && (checked == shown.size() || shown[checked] == QChar(0)))
            shown = held;
    }
    if (qsizetype nul = FirstNul(shown, checked); nul >= 0)
        shown.truncate(nul);
    if (line) {
        if (auto *ours = dynamic_cast<LineBox *>(line))
            ours->SetCut(shown);
        else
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
        return dynamic_cast<const LineBox *>(line) ? line->text() : UpToNul(line->text());  // a LineBox holds none
    if (auto *multi = qobject_cast<const QPlainTextEdit *>(box)) {
        // The raw text keeps no-break spaces, which toPlainText would turn into blanks.
        QString text = multi->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
        text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
        return UpToNul(text);
    }
    if (auto *label = qobject_cast<const QLabel *>(box))
        return UpToNul(label->text());
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return UpToNul(combo->currentText());
    return {};
}

qsizetype TextIndex(const QString &typed, qsizetype units, bool wide)
{
    units = qBound<qsizetype>(0, units, typed.size());
    if (wide || !HasSurrogate(typed, qMin(typed.size(), units * 2)))
        return units;
    qsizetype i = 0;
    for (; units > 0 && i < typed.size(); --units)
        i += IsPairAt(typed, i) ? 2 : 1;
    return i;
}

void SelectUnits(QLineEdit *box, const QString &typed, qsizetype start, qsizetype length, bool wide)
{
    qsizetype from = TextIndex(typed, start, wide);
    if (from > 0 && IsPairAt(typed, from - 1))
        --from;
    qsizetype to = length > 0 ? TextIndex(typed, start + length, wide) : from;
    if (to > from && IsPairAt(typed, to - 1))
        ++to;
    const qsizetype shown = box->text().size();
    from = qMin(from, shown);
    to = qBound(from, to, shown);
    box->setSelection(int(from), int(to - from));
    box->setFocus();
}
