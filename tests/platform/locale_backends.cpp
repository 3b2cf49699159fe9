// SPDX-License-Identifier: MIT
// The locale database of this build (ICU, or Win32 NLS in the Windows DLL)
// asked the same questions. A row names one answer for both backends, or
// two where they differ; backend_differences.md beside this file says why.
#include "locale_db.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using tvx::plat::locale_db;

// The tags the library asks for, by locale.
namespace tags {
// Turns each table row into a string constant named by its id, and the variadic part swallows the
// remaining columns. It has to be undefined after the include, because the last test expands the
// same table with another definition.
#define LOCALE(id, tag, ...) constexpr const char *id = tag;
#include "locale/locale_table.inc"
#undef LOCALE
}  // namespace tags

#if defined(_WIN32)
// A constant rather than conditional rows: both answers of each row are compiled in every build,
// and here() selects one at run time.
constexpr bool kWin32 = true;
#else
constexpr bool kWin32 = false;
#endif

// An answer per backend.
template <class T>
struct Per {
    // The order matters in the braced rows: {1, -1} means 1 from ICU and -1 from Win32.
    T icu, win32;
    T here() const { return kWin32 ? win32 : icu; }
};
template <class T>
Per<T> both(T v) { return {v, v}; }

// Counts char16_t units before the 0 unit, not characters, so a surrogate pair counts as two.
int32_t length(const char16_t *s) { return static_cast<int32_t>(std::char_traits<char16_t>::length(s)); }

struct CompareRow {
    const char *tag;
    const char16_t *a, *b;
    bool ignore_case;
    // Compared for equality, not by sign, so a collator has to return exactly -1, 0 or 1.
    Per<int> want;
};

tvx::plat::Case case_of(const CompareRow &r)
{
    return r.ignore_case ? tvx::plat::Case::ignored : tvx::plat::Case::significant;
}

// Asks each row three ways: with explicit lengths, with the operands swapped, and with -1 as both
// lengths. The three answers must agree, which catches a backend that is right in only one
// direction or mishandles terminated input.
TEST(LocaleBackends, Compare)
{
    const CompareRow rows[] = {
        {tags::en_US, u"a", u"B", false, both(-1)},
        {tags::en_US, u"ABC", u"abc", false, both(1)},
        {tags::en_US, u"ABC", u"abc", true, both(0)},
        {tags::en_US, u"co-op", u"coop", false, both(-1)},     // string sort: the hyphen weighs
        {tags::en_US, u"co-op", u"co op", false, {1, -1}},     // punctuation among itself
        {tags::en_US, u"_", u"-", false, {-1, 1}},
        {tags::en_US, u"", u"a", false, both(-1)},
        {tags::de_DE, u"\u00E4", u"b", false, both(-1)},
        {tags::de_DE, u"\u00C4", u"\u00E4", true, both(0)},
        {tags::es_ES_trad, u"chico", u"cuna", false, both(1)},
        {tags::es_ES, u"chico", u"cuna", false, both(-1)},
        {tags::cs_CZ, u"ch", u"h", false, both(1)},
        {tags::sv_SE, u"\u00E4", u"z", false, both(1)},
        {tags::ru_RU, u"\u0430", u"z", false, both(1)},       // Latin first in every locale
        {tags::tr_TR, u"\u0131", u"i", false, {-1, 1}},        // dotless i first
        {tags::el_GR, u"\u03B1", u"z", false, both(1)},
        {tags::el_GR, u"\u03B1", u"\u0436", false, both(-1)},  // then Greek, then Cyrillic
        {tags::da_DK, u"a", u"A", false, {1, -1}},             // capitals first
        {tags::is_IS, u"\u00E4", u"b", false, {1, -1}},        // a letter of its own
        {tags::ja_JP, u"\u3042", u"\u30A2", true, {-1, 1}},    // kana type: not a case
    };
    for (const CompareRow &r : rows) {
        SCOPED_TRACE(std::string(r.tag) + (r.ignore_case ? " ignoring case" : ""));
        auto c = locale_db().open_collator(r.tag);
        // Ends the whole test on a null collator, since the calls below dereference it; a wrong
        // answer only records a failure and lets the later rows run.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->compare(r.a, length(r.a), r.b, length(r.b), case_of(r)), r.want.here())
            << "row " << (&r - rows);
        // Swapping the operands must negate the answer: a row wanting -1 wants 1 here, and 0 stays
        // 0.
        EXPECT_EQ(c->compare(r.b, length(r.b), r.a, length(r.a), case_of(r)), -r.want.here());
        EXPECT_EQ(c->compare(r.a, -1, r.b, -1, case_of(r)), r.want.here()) << "up to the 0 unit";
    }
}

// The key of s, made from its length and again up to its 0 unit.
std::vector<uint8_t> key(const tvx::plat::Collator &c, const char16_t *s)
{
    // With no buffer and capacity 0 the call only reports the size needed. Both real calls below
    // pass that size and must return it again.
    int32_t n = c.sort_key(s, length(s), nullptr, 0);
    EXPECT_GT(n, 0);
    // If the size came back as 0 or less, the failure is already recorded and one byte is still
    // allocated, so that the caller's back() stays valid. The filler is not 0, so a terminator
    // that was never written shows up as a wrong last byte.
    std::vector<uint8_t> out(n > 0 ? n : 1, 0xEE), again(out.size(), 0xEE);
    EXPECT_EQ(c.sort_key(s, length(s), out.data(), n), n);
    EXPECT_EQ(c.sort_key(s, -1, again.data(), n), n);
    EXPECT_EQ(again, out);
    return out;
}

struct KeyRow {
    const char *tag;
    const char16_t *a, *b;
    Per<int> order;  // of the keys, as unsigned bytes
};

// Key order need not follow compare(): for "co-op" against "coop" the Compare test wants -1, while
// the keys here must order as 1. A change that makes the two agree breaks one of the tests.
TEST(LocaleBackends, SortKeys)
{
    const KeyRow rows[] = {
        {tags::en_US, u"a", u"b", both(-1)},
        {tags::en_US, u"a", u"A", both(-1)},              // case-sensitive
        {tags::en_US, u"abc", u"abc", both(0)},
        {tags::en_US, u"", u"a", both(-1)},
        {tags::en_US, u"co-op", u"coop", both(1)},         // default sort: the hyphen comes last
        {tags::en_US, u"can't", u"cant", both(1)},
        {tags::de_DE, u"\u00C4pfel", u"Apfel", both(1)},
        {tags::es_ES_trad, u"chico", u"cuna", both(1)},
        {"und", u"a", u"b", both(-1)},
    };
    for (const KeyRow &r : rows) {
        SCOPED_TRACE(std::string(r.tag) + " row " + std::to_string(&r - rows));
        auto c = locale_db().open_collator(r.tag);
        ASSERT_NE(c, nullptr);
        std::vector<uint8_t> ka = key(*c, r.a), kb = key(*c, r.b);
        for (const auto *k : {&ka, &kb}) {
            // Together with the next check this demands exactly one 0 byte, at the very end, so a
            // key can be handled as a terminated byte string. For a key of one byte the search
            // covers 0 bytes and finds nothing.
            EXPECT_EQ(k->back(), 0);
            EXPECT_EQ(std::memchr(k->data(), 0, k->size() - 1), nullptr) << "a 0 byte inside the key";
        }
        // Vector comparison goes byte by byte on uint8_t, hence unsigned, and a key that is a
        // prefix of another sorts first.
        int order = ka < kb ? -1 : ka > kb ? 1 : 0;
        EXPECT_EQ(order, r.order.here());
    }
}

// Negative, so it can't collide with a real unit or byte value, 0 included; this is why the rows
// hold int32_t rather than char16_t.
constexpr int32_t kNone = -1;  // no unit, or no code page

struct CodePageRow {
    uint32_t number;
    Per<int> max_bytes;  // 0: not opened
};

TEST(LocaleBackends, CodePages)
{
    const CodePageRow rows[] = {
        {1252, both(1)}, {850, both(1)},  {437, both(1)},     {932, both(2)},
        {936, both(2)},  {949, both(2)},  {950, both(2)},     {1253, both(1)},
        {9999, both(0)}, {0, both(0)},    {28591, {0, 1}},    {65001, {3, 4}},
        {1200, {4, 0}},
    };
    for (const CodePageRow &r : rows) {
        SCOPED_TRACE(r.number);
        auto cp = locale_db().open_code_page(r.number);
        // A page that does not open counts as 0, so one column covers both whether it opens and
        // how wide its characters are.
        EXPECT_EQ(cp ? cp->max_char_bytes() : 0, r.max_bytes.here());
    }
    auto cp932 = locale_db().open_code_page(932);
    ASSERT_NE(cp932, nullptr);
    EXPECT_TRUE(cp932->is_lead(0x81));
    EXPECT_TRUE(cp932->is_lead(0xE0));
    EXPECT_FALSE(cp932->is_lead(0x41));
    // 0xA1 lies between the two lead bytes tested above, so treating everything from 0x81 to 0xE0
    // as a lead byte would fail here.
    EXPECT_FALSE(cp932->is_lead(0xA1));  // half-width katakana, one byte
}

struct ByteRow {
    uint32_t code_page;
    uint8_t bytes[2];
    // How many of the bytes are passed on; in one-byte rows the second element is just
    // zero-filled.
    int n;
    Per<int32_t> unit;  // kNone: no character
};

TEST(LocaleBackends, BytesToUnits)
{
    const ByteRow rows[] = {
        {1252, {0x80}, 1, both<int32_t>(0x20AC)},
        {1252, {0x81}, 1, both<int32_t>(0x0081)},    // unassigned: the C1 control
        {1252, {0xE4}, 1, both<int32_t>(0x00E4)},
        {850, {0x84}, 1, both<int32_t>(0x00E4)},
        {850, {0x1A}, 1, {0x001C, 0x001A}},           // controls kept as they are
        {850, {0x7F}, 1, {0x001A, 0x007F}},
        {437, {0xE6}, 1, {0x03BC, 0x00B5}},           // mu or micro sign
        {852, {0xAA}, 1, {kNone, 0x00AC}},
        {1253, {0xAA}, 1, {0x00AA, kNone}},
        {932, {0x82, 0xA0}, 2, both<int32_t>(0x3042)},
        {932, {0xB1}, 1, both<int32_t>(0xFF71)},
        {932, {0x80}, 1, {kNone, 0x0080}},
        {936, {0xFF}, 1, {0xF8F5, kNone}},
    };
    for (const ByteRow &r : rows) {
        SCOPED_TRACE(std::to_string(r.code_page) + " row " + std::to_string(&r - rows));
        auto cp = locale_db().open_code_page(r.code_page);
        ASSERT_NE(cp, nullptr);
        char16_t unit = 0;
        bool ok = cp->to_unit(r.bytes, r.n, unit);
        // The unit is looked at only when the conversion succeeded; on failure its content is
        // ignored and kNone stands in.
        EXPECT_EQ(ok ? int32_t{unit} : kNone, r.unit.here());
    }
}

struct UnitRow {
    uint32_t code_page;
    char16_t unit;
    Per<int32_t> bytes;  // the bytes as one number, first byte high; kNone: no form
};

TEST(LocaleBackends, UnitsToBytes)
{
    const UnitRow rows[] = {
        {1252, 0x20AC, both<int32_t>(0x80)},
        {1252, 0x0131, both(kNone)},      // no best fit to "i"
        {1252, 0x2019, both<int32_t>(0x92)},
        {1254, 0x0131, both<int32_t>(0xFD)},
        {850, 0x20AC, both(kNone)},
        {850, 0x001A, {0x7F, 0x1A}},
        {932, 0x3042, both<int32_t>(0x82A0)},
        {932, 0x00A5, both(kNone)},       // no best fit to the backslash
    };
    for (const UnitRow &r : rows) {
        SCOPED_TRACE(std::to_string(r.code_page) + " row " + std::to_string(&r - rows));
        auto cp = locale_db().open_code_page(r.code_page);
        ASSERT_NE(cp, nullptr);
        uint8_t out[2] = {};
        int n = cp->from_unit(r.unit, out);
        // Joins the bytes first byte high: U+3042 in 932 gives 0x82 and 0xA0, so 0x82 << 8 | 0xA0
        // is 0x82A0. Any count other than 1 or 2 becomes kNone.
        int32_t got = n == 1 ? out[0] : n == 2 ? out[0] << 8 | out[1] : kNone;
        EXPECT_EQ(got, r.bytes.here());
    }
}

TEST(LocaleBackends, CaseTables)
{
    struct Row {
        const char *tag;
        char16_t unit, lower, upper;
    };
    const Row rows[] = {
        {tags::en_US, u'I', u'i', u'I'},
        {tags::en_US, u'i', u'i', u'I'},
        {tags::en_US, u'\u00DF', u'\u00DF', u'\u00DF'},  // one unit to one unit: sharp s stays
        {tags::en_US, u'\u00B5', u'\u00B5', u'\u039C'},
        {tags::en_US, u'\u00FF', u'\u00FF', u'\u0178'},
        {tags::en_US, u'\u0130', u'i', u'\u0130'},
        {tags::tr_TR, u'I', u'\u0131', u'I'},
        {tags::tr_TR, u'i', u'i', u'\u0130'},
        {tags::tr_TR, u'\u0130', u'i', u'\u0130'},
        {tags::ru_RU, u'\u0416', u'\u0436', u'\u0416'},
        {tags::en_US, u'\xD800', u'\xD800', u'\xD800'},
    };
    // One entry for every char16_t value, so indexing by any unit stays in range, even for the
    // lone surrogate in the last row.
    std::vector<char16_t> lower(65536), upper(65536);
    const char *loaded = nullptr;
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.tag) + " unit " + std::to_string(r.unit));
        // Refills the tables only when the tag changes, comparing text rather than pointers. Keep
        // rows of one locale together: the eleven rows need four loads, en_US being loaded again
        // for the last one after tr_TR and ru_RU have overwritten the same vectors.
        if (!loaded || std::strcmp(loaded, r.tag) != 0)
            locale_db().case_tables(loaded = r.tag, lower.data(), upper.data());
        EXPECT_EQ(lower[r.unit], r.lower);
        EXPECT_EQ(upper[r.unit], r.upper);
    }
}

TEST(LocaleBackends, SpaceAndNumbers)
{
    for (char16_t u : {u'\t', u'\r', u' ', u'\u00A0', u'\u3000', u'\u2028'})
        EXPECT_TRUE(locale_db().is_space(u)) << int{u};
    // U+200B must not count as a space although its Unicode name says zero width space.
    for (char16_t u : {u'a', u'\0', u'\u200B', u'\u001C', u'_'})
        EXPECT_FALSE(locale_db().is_space(u)) << int{u};

    struct Row {
        const char *tag;
        Per<char16_t> decimal, thousands;
    };
    const Row rows[] = {
        {tags::en_US, both(u'.'), both(u',')},
        {tags::de_DE, both(u','), both(u'.')},
        {tags::ja_JP, both(u'.'), both(u',')},
        {tags::fr_FR, both(u','), {u'\u202F', u'\u00A0'}},
        {tags::de_CH, both(u'.'), both(u'\u2019')},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.tag);
        // Zeroed for each row, so a field the backend leaves unset can't pass with the previous
        // locale's value.
        tvx::plat::Numeric n{};
        ASSERT_TRUE(locale_db().numeric(r.tag, n));
        EXPECT_EQ(n.decimal, r.decimal.here());
        EXPECT_EQ(n.thousands, r.thousands.here());
        EXPECT_EQ(n.grouping, 3);
    }
}

TEST(LocaleBackends, EverySupportedLocaleIsInstalled)
{
    // Expands the same table to its tags alone, so a locale added there is tested here without an
    // edit.
    const char *const tags[] = {
#define LOCALE(id, tag, ...) tag,
#include "locale/locale_table.inc"
#undef LOCALE
    };
    for (const char *tag : tags) {
        // These checks only record failures, as nothing is dereferenced, so one run names every
        // locale that is missing.
        EXPECT_TRUE(locale_db().installed(tag)) << tag;
        EXPECT_NE(locale_db().open_collator(tag), nullptr) << tag;
        tvx::plat::Numeric n{};
        EXPECT_TRUE(locale_db().numeric(tag, n)) << tag;
    }
    EXPECT_FALSE(locale_db().installed("xx-YY"));
    // The two calls answer different questions: under ICU an unknown tag is not installed and yet
    // opens a collator, so a non-null collator does not prove that the locale exists. On Win32 the
    // result must be null.
    EXPECT_EQ(locale_db().open_collator("xx-YY") != nullptr, !kWin32);  // ICU falls back to root
}

}  // namespace
