// SPDX-License-Identifier: MIT
// The input readers and the character/code sync pair.
#include "Module1.h"
#include "Prompter.h"

#include <QComboBox>

// Turns what the user typed or chose into numbers for a call, asking before a doubtful value is
// used. The readers set value whatever the answer, and ReadCharCode, ReadCount and ReadBase also
// write the corrected number back to the box before returning. The two sync functions keep a
// character box and a code box in step, and each leaves its target alone when the codes already
// agree, so that updates do not chase each other.
bool ReadErrorNumber(int32_t &value, QComboBox *box)
{
    const QString chosen = box->currentIndex() >= 0 ? box->currentText() : QString();
    qsizetype equals = chosen.indexOf(u'=');
    if (equals >= 0) {
        value = ReadNumber(chosen.mid(equals + 1));
        return false;
    }
    value = 0;
    bool yes = Confirm(box->window(), QStringLiteral("No error number selected. Use zero ?"));
    // Item 0 is selected after either answer, while value stays 0.
    box->setCurrentIndex(0);
    return !yes;
}

bool ReadCharCode(int32_t &value, QWidget *box)
{
    value = ReadNumber(TextOf(box));
    if (value < 0)
        value = 0;
    // Codes wrap rather than saturate: 300 becomes 44. Negative input was set to 0 above, since
    // the remainder of a negative number would be negative or zero.
    value %= 256;
    bool yes = value >= 32 ||
        Confirm(box->window(), QStringLiteral("Use non-printable ASCII character (%1) ?").arg(Decimal(value)));
    SetText(box, Decimal(value));
    return !yes;
}

bool ReadCount(int32_t &value, QWidget *box)
{
    // Out of range input is clamped without a question, 5000 to 1023, but a negative count becomes
    // 0 and is asked about.
    value = qBound(0, ReadNumber(TextOf(box)), 1023);
    bool yes = value != 0 || Confirm(box->window(), QStringLiteral("Use zero character/byte count ?"));
    SetText(box, Decimal(value));
    return !yes;
}

bool ReadChar(int32_t &value, QWidget *box)
{
    const QString text = TextOf(box);
    if (!text.isEmpty()) {
        value = CodeOfChar(text[0]);
        return false;
    }
    value = 0;
    return !Confirm(box->window(), QStringLiteral("No character specified.  Use vbNullChar ?"));
}

namespace {

// The base the library will take from the string itself when given base 0.
int GuessBase(const QString &string)
{
    for (qsizetype i = 0; i < string.size(); ++i) {
        if (!QStringLiteral("1234567890").contains(string[i]))
            continue;
        if (string[i] != u'0')
            return 10;
        // Whatever precedes the first digit is skipped: "-0x1F" gives 16, "017" and a lone "0"
        // give 8, "42" gives 10.
        return i + 1 < string.size() && (string[i + 1] == u'x' || string[i + 1] == u'X') ? 16 : 8;
    }
    return 0;
}

}  // namespace

bool ReadBase(int32_t &value, QWidget *box, const QString &string)
{
    value = ReadNumber(TextOf(box));
    bool yes = true;
    if (value > 0) {
        value = qBound(2, value, 36);
    } else {
        yes = Confirm(box->window(), QStringLiteral("Base not specified.  Use %1 ?").arg(GuessBase(string)));
        // The guess appears only in the question; the value handed on is 0, which leaves the
        // choice to the library. Negative input ends here too, while 1 is raised to 2 above.
        value = 0;
    }
    SetText(box, Decimal(value));
    return !yes;
}

void SyncCodeFromChar(const QWidget *charBox, QWidget *codeBox)
{
    const QString text = TextOf(charBox);
    if (text.isEmpty()) {
        SetText(codeBox, QString());
        return;
    }
    int32_t c = CodeOfChar(text[0]);
    // Read as 16 bits: a number outside that range matches no character code.
    int32_t k = ReadNumber(TextOf(codeBox));
    // Returning here keeps the user's own spelling: "&H41" beside "A" is not rewritten as 65.
    if (k >= INT16_MIN && k <= INT16_MAX && k == c)
        return;
    SetText(codeBox, Decimal(c));
}

void SyncCharFromCode(const QWidget *codeBox, QWidget *charBox)
{
    int32_t k = ReadNumber(TextOf(codeBox));
    if (k < 0 || k > 255)
        return;
    const QString text = TextOf(charBox);
    // No code equals -1, so an empty character box is always written. For code 0 the text is a
    // NUL, at which SetText cuts, so the box ends up empty.
    int32_t c = text.isEmpty() ? -1 : CodeOfChar(text[0]);
    if (c != k)
        SetText(charBox, CharOfCode(k));
}
