// SPDX-License-Identifier: MIT
#include <tavix/tavix.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Stored before every call: a conversion that succeeds must leave it.
constexpr int32_t kMarker = 1;
// Strtol and Wcstol clamp to these two limits when a value does not fit in 32 bits.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDblMax = std::numeric_limits<double>::max();
// This is the smallest normal double, 2^-1022, not the most negative value. Results that round to
// less than it in magnitude are expected as zero with a range error.
constexpr double kDblMin = std::numeric_limits<double>::min();

// Each byte as the unit of the same value: in "C" it narrows back to itself.
std::u16string widen(const std::string &s)
{
    std::u16string w;
    // The unsigned loop variable matters: where char is signed, byte 0xE9 would otherwise widen to
    // 0xFFE9 instead of 0x00E9.
    for (unsigned char c : s)
        w.push_back(c);
    return w;
}

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

// 2^1024 - 2^970: halfway between the largest double and 2^1024.
const std::string kAboveMaxMidpoint =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709"
    "63302864166928879109465555478519404026306574886715058206819089020007083836762738548458177115317644757"
    "30270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174"
    "497792";

// One row serves both the narrow and the wide conversion. Widening turns one byte into one unit,
// so the same end offset holds for both.
struct LongCase {
    std::string text;
    int32_t base;
    int32_t value;
    std::ptrdiff_t end;  // units converted, 0 when nothing was
    // True expects TAVIX_ERANGE; false expects the stored marker to survive, also where nothing
    // was converted or the base is invalid.
    bool range;
};

std::vector<LongCase> long_cases()
{
    // Literals such as "\x1c" "5" are split because a hex escape takes every hex digit that
    // follows it. In base 36 the x of "0x1A" is the digit 33, so it is no prefix there. A prefix
    // without a digit after it converts nothing, not even its 0. On overflow the remaining digits
    // are still consumed: 1 and 9999 zeros end at 10000. The negative limit is one larger than the
    // positive, so -80000000 in base 16 fits while 80000000 does not.
    return {
        {"123abc", 10, 123, 3, false},
        {"  -42", 10, -42, 5, false},
        {"\t\n\v\f\r +7", 10, 7, 8, false},
        {"\x1c" "5", 10, 0, 0, false},     // not white space in "C"
        {"\xa0" "5", 10, 0, 0, false},
        {"", 10, 0, 0, false},
        {" +", 10, 0, 0, false},
        {"-", 10, 0, 0, false},
        {"+-1", 10, 0, 0, false},
        {"1 2", 10, 1, 1, false},
        {"5\xff", 10, 5, 1, false},
        // bases
        {"ff", 16, 255, 2, false},
        {"fF", 10, 0, 0, false},
        {"zZ", 36, 35 * 36 + 35, 2, false},
        {"1012", 2, 5, 3, false},
        {"777", 8, 511, 3, false},
        {"[", 36, 0, 0, false},
        {"@", 36, 0, 0, false},
        {"123", 1, 0, 0, false},
        {"123", -1, 0, 0, false},
        {"123", 37, 0, 0, false},
        {"  123", 37, 0, 0, false},
        // prefixes
        {"0x1A", 0, 26, 4, false},
        {"0X1a", 16, 26, 4, false},
        {"-0x10", 0, -16, 5, false},
        {"0x1A", 10, 0, 1, false},
        {"0x1A", 36, 33 * 36 * 36 + 36 + 10, 4, false},
        {"0x", 16, 0, 0, false},
        {" 0xg", 16, 0, 0, false},
        {"0x", 0, 0, 0, false},
        {"010", 0, 8, 3, false},
        {"08", 0, 0, 1, false},
        {"0", 0, 0, 1, false},
        {"99", 0, 99, 2, false},
        // clamping to 32 bits
        {"2147483647", 10, kMax, 10, false},
        {"2147483648", 10, kMax, 10, true},
        {"+2147483648", 10, kMax, 11, true},
        {"-2147483648", 10, kMin, 11, false},
        {"-2147483649", 10, kMin, 11, true},
        {"4294967296", 10, kMax, 10, true},   // wraps to 0 in 32 bits
        {"-4294967297", 10, kMin, 11, true},  // wraps to -1
        {"7fffffff", 16, kMax, 8, false},
        {"80000000", 16, kMax, 8, true},
        {"-80000000", 16, kMin, 9, false},
        {"ffffffffz", 16, kMax, 8, true},
        {"-0x80000001", 0, kMin, 11, true},
        {"1" + repeat('0', 9999), 10, kMax, 10000, true},
        {"-" + repeat('9', 10000) + "x", 10, kMin, 10001, true},
        {repeat('0', 10000) + "7", 10, 7, 10001, false},
        {repeat('0', 10000) + "7", 0, 7, 10001, false},
    };
}

// The text is passed apart from the row because the wide call uses a widened copy, while base and
// expectations still come from the row.
template <class Unit, class Convert>
void expect_long(const std::basic_string<Unit> &text, Convert convert, const LongCase &c)
{
    Unit *end = nullptr;
    // The marker is not zero, so a conversion that clears the error number on success is caught as
    // well as one that sets it.
    seterrno(kMarker);
    EXPECT_EQ(convert(text.c_str(), &end, c.base), c.value);
    EXPECT_EQ(end - text.c_str(), c.end);
    EXPECT_EQ(geterrno(), c.range ? TAVIX_ERANGE : kMarker);
    // The end address is optional, and leaving it out must not change the value.
    EXPECT_EQ(convert(text.c_str(), nullptr, c.base), c.value);
}

TEST(Strtol, NarrowAndWide)
{
    for (const LongCase &c : long_cases()) {
        // Some texts run to 10000 characters, so the trace shows only their beginning.
        SCOPED_TRACE(c.text.substr(0, 40) + " base " + std::to_string(c.base));
        expect_long(c.text, Strtol, c);
        expect_long(widen(c.text), Wcstol, c);
    }
}

TEST(Strtol, WideUnitsBeyondLatin1AreNotDigitsOrSpace)
{
    // The low bytes of these units are '1', 'A', a blank and 'a': a
    // conversion that dropped the high byte would take them.
    struct Case {
        std::u16string text;
        int32_t base;
        int32_t value;
        std::ptrdiff_t end;
    };
    // U+0131 must end the number after "12" rather than count as '1'; in base 16 the same two
    // digits give 18. U+2003 is a space in Unicode, yet it is not skipped here.
    const Case cases[] = {
        {u"12\u0131", 10, 12, 2},
        {u"12\u0141", 16, 18, 2},
        {u"\u0120" u"5", 10, 0, 0},
        {u"\u2003" u"5", 10, 0, 0},
        {u"z\u0161", 36, 35, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.base);
        char16_t *end = nullptr;
        seterrno(kMarker);
        EXPECT_EQ(Wcstol(c.text.c_str(), &end, c.base), c.value);
        EXPECT_EQ(end - c.text.c_str(), c.end);
        // Units without a narrow form leave the error number alone here, whereas Wcstod reports
        // TAVIX_EILSEQ for them.
        EXPECT_EQ(geterrno(), kMarker);
    }
}

// Like LongCase without a base. The value is compared bit by bit, so the sign of a zero in a row
// counts.
struct DoubleCase {
    std::string text;
    double value;
    std::ptrdiff_t end;
    bool range;
};

std::vector<DoubleCase> double_cases()
{
    // An exponent without digits is given back: "1e+" ends at 1, before the e. 9007199254740993 is
    // 2^53 + 1, a tie that goes to the even 9007199254740992, but a single 1 after ten thousand
    // zeros lifts it to ...994, so no digit may be ignored. Digits and exponent must be combined
    // before the range is judged: 1 with 9999 zeros and e-9999 is exactly 1. A zero with a huge
    // exponent is no range error. Changing the midpoint's last digit from 2 to 1 gives the largest
    // double, while the midpoint itself gives infinity.
    return {
        {"1.5d2", 150.0, 5, false},
        {"  .5", 0.5, 4, false},
        {"abc", 0.0, 0, false},
        {"3.14xyz", 3.14, 4, false},
        {"\t\n\v\f\r -2", -2.0, 8, false},
        {"\xa0" "2", 0.0, 0, false},
        {"5.", 5.0, 2, false},
        {".", 0.0, 0, false},
        {" -.", 0.0, 0, false},
        {"+.e1", 0.0, 0, false},
        {"e5", 0.0, 0, false},
        {"+-1", 0.0, 0, false},
        {"1.2.3", 1.2, 3, false},
        {"1,5", 1.0, 1, false},
        {"1\xe9", 1.0, 1, false},
        // exponents
        {"1e", 1.0, 1, false},
        {"1e+", 1.0, 1, false},
        {"1d-x", 1.0, 1, false},
        {"1E+2", 100.0, 4, false},
        {"25D-2", 0.25, 5, false},
        {"-.5e1", -5.0, 5, false},
        {"1e2e3", 100.0, 3, false},
        {"1e" + repeat('0', 5000) + "5", 1e5, 5003, false},
        {"1e-" + repeat('0', 5000) + "5x", 1e-5, 5004, false},
        {"1e" + repeat('9', 5000), kInf, 5002, true},
        {"-1e" + repeat('9', 5000), -kInf, 5003, true},
        {"1e-" + repeat('9', 5000), 0.0, 5003, true},
        {"0e" + repeat('9', 5000), 0.0, 5002, false},
        // no hexadecimal, infinity or NaN words
        {"0x10", 0.0, 1, false},
        {"inf", 0.0, 0, false},
        {"-infinity", 0.0, 0, false},
        {"nan", 0.0, 0, false},
        // zeros keep their sign
        {"-0", -0.0, 2, false},
        {"-0.000e-99999", -0.0, 13, false},
        // correct rounding
        {"0.1", 0.1, 3, false},
        {"9007199254740993", 9007199254740992.0, 16, false},  // tie to even
        {"9007199254740993." + repeat('0', 10000) + "1", 9007199254740994.0, 10018, false},
        {"9007199254740995", 9007199254740996.0, 16, false},
        {"1" + repeat('0', 9999) + "e-9999", 1.0, 10006, false},
        {repeat('9', 10000) + "e-10000", 1.0, 10007, false},
        {"0." + repeat('0', 9999) + "1e10000", 1.0, 10008, false},
        {"0.1" + repeat('0', 9998), 0.1, 10001, false},
        // the top of the range
        {"1.7976931348623157e308", kDblMax, 22, false},
        {"1.7976931348623158e308", kDblMax, 22, false},
        {"1.7976931348623159e308", kInf, 22, true},
        {kAboveMaxMidpoint.substr(0, 308) + "1", kDblMax, 309, false},
        {kAboveMaxMidpoint, kInf, 309, true},
        {"1e999", kInf, 5, true},
        {"-1e999", -kInf, 6, true},
        {"1" + repeat('0', 10000), kInf, 10001, true},
        // the bottom: rounded values below 2^-1022 are a range error
        {"2.2250738585072014e-308", kDblMin, 23, false},
        {"2.2250738585072012e-308", kDblMin, 23, false},  // rounds up to it
        {"2.2250738585072011e-308", 0.0, 23, true},
        {"4.9e-324", 0.0, 8, true},
        {"1e-400", 0.0, 6, true},
        {"-1e-400", 0.0, 7, true},
        {"0." + repeat('0', 10000) + "1", 0.0, 10003, true},
    };
}

template <class Unit, class Convert>
void expect_double(const std::basic_string<Unit> &text, Convert convert, const DoubleCase &c)
{
    Unit *end = nullptr;
    seterrno(kMarker);
    // Comparing the bits tells -0.0 from 0.0, which compare equal as doubles. The conversion in
    // the message runs only after a mismatch.
    EXPECT_EQ(std::bit_cast<uint64_t>(convert(text.c_str(), &end)), std::bit_cast<uint64_t>(c.value))
        << convert(text.c_str(), nullptr) << " expected " << c.value;
    EXPECT_EQ(end - text.c_str(), c.end);
    EXPECT_EQ(geterrno(), c.range ? TAVIX_ERANGE : kMarker);
}

TEST(Strtod, NarrowAndWide)
{
    for (const DoubleCase &c : double_cases()) {
        SCOPED_TRACE(c.text.substr(0, 40));
        expect_double(c.text, Strtod, c);
        expect_double(widen(c.text), Wcstod, c);
    }
}

// Wide texts whose units have no narrow form, so no narrow twin.
struct WideCase {
    // Holds the expected error number itself instead of a flag, since these rows must tell
    // TAVIX_EILSEQ, TAVIX_ERANGE and the untouched marker apart.
    std::u16string text;
    double value;
    std::ptrdiff_t end;
    int32_t error;
};

void expect_wide(const WideCase &c)
{
    // The expected end and value identify the row, as its text may have no narrow form to print.
    SCOPED_TRACE(testing::PrintToString(c.end) + " " + testing::PrintToString(c.value));
    char16_t *end = nullptr;
    seterrno(kMarker);
    EXPECT_EQ(Wcstod(c.text.c_str(), &end), c.value);
    EXPECT_EQ(end - c.text.c_str(), c.end);
    EXPECT_EQ(geterrno(), c.error);
}

TEST(Wcstod, UnitWithoutNarrowFormEndsTheText)
{
    const WideCase cases[] = {
        {u"12\u0100", 12.0, 2, TAVIX_EILSEQ},          // after the number
        {u"1\u01002", 1.0, 1, TAVIX_EILSEQ},           // inside it
        {u"1.\u0135", 1.0, 2, TAVIX_EILSEQ},
        {u"1e\u01002", 1.0, 1, TAVIX_EILSEQ},
        {u"1.5 x \u20ac", 1.5, 3, TAVIX_EILSEQ},       // anywhere before the end
        {u"  \u0100", 0.0, 0, TAVIX_EILSEQ},
        {u"\u2003" u"5", 0.0, 0, TAVIX_EILSEQ},        // not white space, no narrow form
        {u"1e999\u0100", kInf, 5, TAVIX_ERANGE},       // the range error comes last
        {u"1.5 \u00e9\u00ff", 1.5, 3, kMarker},
        {std::u16string(u"7\0\u0100", 3), 7.0, 1, kMarker},  // nothing read past the end
    };
    for (const WideCase &c : cases)
        expect_wide(c);
}

// Outside "C" the decimal point and the narrowing are the locale's.
class NumbersInGerman : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a missing locale is not reported
    // as wrong numbers.
    void SetUp() override { ASSERT_NE(Setlocale(TAVIX_LC_ALL, "German"), nullptr); }
    // The locale outlives the test, and the other tests in this program expect "C".
    void TearDown() override { Setlocale(TAVIX_LC_ALL, "C"); }
};

TEST_F(NumbersInGerman, DecimalCommaNarrowAndWide)
{
    // The comma replaces the point rather than joining it: "1.5" ends after the 1, and "1,5" is
    // read whole. The last row shows that the lower range limit does not depend on the decimal
    // character.
    const DoubleCase cases[] = {
        {"1,5", 1.5, 3, false},
        {" -,25e1", -2.5, 7, false},
        {"1.5", 1.0, 1, false},
        {",", 0.0, 0, false},
        {"2,2250738585072011e-308", 0.0, 23, true},
    };
    for (const DoubleCase &c : cases) {
        SCOPED_TRACE(c.text);
        expect_double(c.text, Strtod, c);
        expect_double(widen(c.text), Wcstod, c);
    }
}

TEST_F(NumbersInGerman, WideTextNarrowsThroughTheCodePage)
{
    // The euro sign ends the number here without an error, whereas in "C" it is an illegal
    // sequence. U+0100 is missing from Windows-1252 as well, so it still reports one.
    const WideCase cases[] = {
        {u"1,5\u20ac", 1.5, 3, kMarker},  // the euro sign and oe are in Windows-1252
        {u"1\u01535", 1.0, 1, kMarker},
        {u"1,5\u0100", 1.5, 3, TAVIX_EILSEQ},
    };
    for (const WideCase &c : cases)
        expect_wide(c);
}

// Each category alone: the decimal point is LC_NUMERIC's, the white space
// LC_CTYPE's.
TEST(NumbersInCategories, DecimalPointFromLcNumericWhiteSpaceFromLcCtype)
{
    struct Row {
        const char *ctype, *numeric;
        DoubleCase number;
    };
    // Byte 0xA0 is white space under the German LC_CTYPE but not in "C". With "german" and "C" it
    // is skipped and the comma then ends the number, giving 1 with end 2; with the two names
    // exchanged nothing is converted.
    const Row rows[] = {
        {"C", "C", {"1,5", 1.0, 1, false}},
        {"C", "german", {"1,5", 1.5, 3, false}},
        {"C", "german", {"1.5", 1.0, 1, false}},
        {"C", "german", {" \t1,5", 1.5, 5, false}},
        {"C", "german", {"\xA0" "1,5", 0.0, 0, false}},
        {"german", "C", {"\xA0" "1,5", 1.0, 2, false}},
        {"german", "english", {"1,5", 1.0, 1, false}},
    };
    // Set in both orders, so that neither category's change may touch what
    // the other gives.
    for (const Row &r : rows) {
        // Each pass sets both categories, so nothing of the previous row is left when the number
        // is read.
        for (const int32_t first : {TAVIX_LC_CTYPE, TAVIX_LC_NUMERIC}) {
            SCOPED_TRACE(testing::Message() << r.ctype << " / " << r.numeric << ": " << r.number.text);
            const bool ctype_first = first == TAVIX_LC_CTYPE;
            ASSERT_NE(Setlocale(first, ctype_first ? r.ctype : r.numeric), nullptr);
            ASSERT_NE(Setlocale(ctype_first ? TAVIX_LC_NUMERIC : TAVIX_LC_CTYPE, ctype_first ? r.numeric : r.ctype),
                      nullptr);
            expect_double(r.number.text, Strtod, r.number);
            // Byte 0xA0 and U+00A0 are the same character in Windows-1252 too, so plain widening
            // stays right under the German LC_CTYPE.
            expect_double(widen(r.number.text), Wcstod, r.number);
        }
    }
    // The last row leaves other locales in both categories, so all are reset before LC_NUMERIC is
    // changed alone. Integer conversion must still skip the blank and read 12.
    Setlocale(TAVIX_LC_ALL, "C");
    ASSERT_NE(Setlocale(TAVIX_LC_NUMERIC, "german"), nullptr);
    EXPECT_EQ(Strtol(" 12", nullptr, 10), 12);
    Setlocale(TAVIX_LC_ALL, "C");
}

class NumbersInJapanese : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(Setlocale(TAVIX_LC_ALL, "Japanese"), nullptr); }
    void TearDown() override { Setlocale(TAVIX_LC_ALL, "C"); }
};

// A character that the code page holds in two bytes has a narrow form: it
// ends the number like any other non-digit, but it is no illegal sequence.
TEST_F(NumbersInJapanese, TwoByteCharactersHaveANarrowForm)
{
    // An end offset counts UTF-16 units, not bytes of the code page. In the last row the first
    // character ends the number at 1 without an error, and the e acute after it still causes one,
    // because the rest of the text is narrowed too.
    const WideCase cases[] = {
        {u"1.5\u65e5\u672c", 1.5, 3, kMarker},
        {u"2\u3000", 2.0, 1, kMarker},
        {u"3\uff71", 3.0, 1, kMarker},  // half-width katakana: one byte
        {u"\u65e5" u"4", 0.0, 0, kMarker},
        {u"5\u65e5\u00e9", 5.0, 1, TAVIX_EILSEQ},  // no e acute in this code page
    };
    for (const WideCase &c : cases)
        expect_wide(c);
}

}  // namespace
