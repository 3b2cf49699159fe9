// SPDX-License-Identifier: MIT
// Locale names and categories: expansion, combined names, wide names, limits,
// and the locale-dependent case and white space (the decimal point is with
// the numbers).
#include <gtest/gtest.h>
#include <tavix/tavix.h>

#include "every_locale.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A refusal becomes the text "(null)", so tables can list it beside real names; building a
// std::string from a null pointer would be undefined.
std::string name_of(const char *p) { return p ? p : "(null)"; }
// The answer is copied into a std::string at once, so later calls cannot change a value already
// taken. A null name only asks for the current one.
std::string set(int32_t category, const char *name) { return name_of(Setlocale(category, name)); }

// Five different values, in the order the library reports the categories, so the text can serve as
// input and as expected answer. It is 170 characters long.
const char *kCombinedLong =
    "LC_COLLATE=French_Canada.1252;LC_CTYPE=German_Switzerland.850;LC_MONETARY=English_New Zealand.1252;"
    "LC_NUMERIC=Portuguese_Brazil.1252;LC_TIME=Norwegian-Nynorsk_Norway.1252";
// What LC_ALL reports when LC_CTYPE alone is German: one category that differs is enough to give
// the combined form instead of a single name.
const char *kCombinedGerman =
    "LC_COLLATE=C;LC_CTYPE=German_Germany.1252;LC_MONETARY=C;LC_NUMERIC=C;LC_TIME=C";

// Runs first: the state right after loading.
TEST(Locale, StateAfterLoading)
{
    // Nothing may set a locale before these queries. gtest runs a suite's tests in the order they
    // are defined unless told to shuffle, so a test added above this one must not change the
    // state.
    EXPECT_EQ(set(TAVIX_LC_ALL, nullptr), "C");
    EXPECT_EQ(set(TAVIX_LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(std::u16string(_Wsetlocale(TAVIX_LC_ALL, nullptr)), u"C");
    // Neither 6 nor -1 is a category, and both are refused: the first with a name that is
    // otherwise valid, the second with a mere query.
    EXPECT_EQ(Setlocale(6, "C"), nullptr);
    EXPECT_EQ(Setlocale(-1, nullptr), nullptr);
}

struct NameCase {
    const char *name;
    const char *expanded;  // "(null)" when refused
};

// Takes a half-open range, so tables of different lengths share it. LC_ALL is back at "C" when it
// returns.
void expect_expansions(const NameCase *begin, const NameCase *end)
{
    for (const NameCase *c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        // Starting from "C" makes a refusal visible: without the reset, the name left by the row
        // before would still be in force.
        ASSERT_EQ(set(TAVIX_LC_CTYPE, "C"), "C");
        EXPECT_EQ(set(TAVIX_LC_CTYPE, c->name), c->expanded);
        // A refused name must leave the category as it was: "klingon" gives "(null)" and the query
        // after it still says "C". The std::string makes this a comparison of text, not of
        // pointers.
        EXPECT_EQ(set(TAVIX_LC_CTYPE, nullptr), std::string(c->expanded) == "(null)" ? "C" : c->expanded);
    }
    set(TAVIX_LC_ALL, "C");
}

TEST(Locale, ExpandsNames)
{
    // Case is ignored in language and country words but not in "C", so "GERMAN" passes and "c"
    // does not. A code page after a language alone is refused, as in "german.1252", while the same
    // number after a country is taken, as in "German_Germany.1252".
    const NameCase cases[] = {
        {"C", "C"},
        {"german", "German_Germany.1252"},
        {"GERMAN", "German_Germany.1252"},
        {"c", "(null)"},
        {"german.1252", "(null)"},
        {"C.ACP", "(null)"},
        {"german_switzerland", "German_Switzerland.1252"},
        {"german_SWITZERLAND.OCP", "German_Switzerland.850"},
        {"italian_switzerland", "Italian_Switzerland.1252"},
        {"english_spain", "English_Spain.1252"},         // no English there: Spain's principal
        {"slovak_czech", "Slovak_Slovakia.1250"},        // one country, two locales
        {"german_svk", "German_Czech Republic.1250"},
        {"american english", "English_United States.1252"},
        {"english_usa.OCP", "English_United States.437"},
        {"english_us.acp", "(null)"},                    // the words are capitals only
        {"english_us.850", "English_United States.850"},
        {"english_us.850x", "English_United States.850"},  // leading digits
        {"english_us.0", "(null)"},
        {"english_us.x", "(null)"},
        {"english_us.12345", "(null)"},                  // longer than 4 characters
        {"english_us.9999", "(null)"},                   // no such code page
        {"english_us,anything.else", "English_United States.1252"},
        {"english,", "English_United States.1252"},
        {"english_", "(null)"},
        {"english_us_uk", "(null)"},
        {"english_us.850.1", "(null)"},
        {"_us", "(null)"},
        {"klingon", "(null)"},
        {"english_mars", "(null)"},
        {".", "(null)"},
        {"japanese", "Japanese_Japan.932"},
        {"chinese_china", "Chinese_China.936"},
        {"korean_kor", "Korean_Korea.949"},
        {"norwegian-nynorsk", "Norwegian-Nynorsk_Norway.1252"},
        {"turkish", "Turkish_Turkey.1254"},
        {"German_Germany.1252", "German_Germany.1252"},
    };
    expect_expansions(std::begin(cases), std::end(cases));
}

#ifndef _WIN32
// The user's default locale comes from the environment, as POSIX programs find it.
TEST(Locale, UserDefaultFromEnvironment)
{
    // Cleared so that a value inherited from the shell cannot decide the result in place of the
    // two variables set below.
    unsetenv("LC_CTYPE");
    setenv("LANG", "fr_CA.UTF-8", 1);
    // LANG and LC_ALL disagree on purpose: the Austrian names below can only come from LC_ALL.
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    // With no language before the dot, language and country come from the environment and only the
    // code page from the name: ".1250" gives German_Austria.1250, although that locale's own page
    // is 1252.
    const NameCase by_lc_all[] = {
        {"", "German_Austria.1252"},
        {".OCP", "German_Austria.850"},
        {".1250", "German_Austria.1250"},
    };
    expect_expansions(std::begin(by_lc_all), std::end(by_lc_all));
    // The same empty name must now give another locale, so an earlier expansion of it may not be
    // reused once the environment has changed.
    unsetenv("LC_ALL");
    const NameCase by_lang[] = {{"", "French_Canada.1252"}};
    expect_expansions(std::begin(by_lang), std::end(by_lang));
    // Neither part names a known locale, and the fallback is English of the United States.
    setenv("LANG", "xx_YY", 1);
    const NameCase unknown[] = {{"", "English_United States.1252"}};
    expect_expansions(std::begin(unknown), std::end(unknown));
    unsetenv("LANG");
}

// A language alone, or with a territory none of the locales has, stands for
// the language's default locale.
TEST(Locale, UserDefaultByLanguage)
{
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    const char *defaults[][2] = {
        {"zh", "Chinese_Taiwan.950"},      {"cs", "Czech_Czech Republic.1250"},
        {"da", "Danish_Denmark.1252"},     {"nl", "Dutch_Netherlands.1252"},
        {"en", "English_United States.1252"}, {"fi", "Finnish_Finland.1252"},
        {"fr", "French_France.1252"},      {"de", "German_Germany.1252"},
        {"el", "Greek_Greece.1253"},       {"hu", "Hungarian_Hungary.1250"},
        {"is", "Icelandic_Iceland.1252"},  {"it", "Italian_Italy.1252"},
        {"ja", "Japanese_Japan.932"},      {"ko", "Korean_Korea.949"},
        {"nb", "Norwegian_Norway.1252"},   {"nn", "Norwegian-Nynorsk_Norway.1252"},
        {"pl", "Polish_Poland.1250"},      {"pt", "Portuguese_Brazil.1252"},
        {"ru", "Russian_Russia.1251"},     {"sk", "Slovak_Slovakia.1250"},
        {"es", "Spanish_Spain.1252"},      {"sv", "Swedish_Sweden.1252"},
        {"tr", "Turkish_Turkey.1254"},
    };
    for (const auto &d : defaults) {
        // Each language is tried bare, with a territory and encoding, and with a territory alone:
        // "de", "de_ZA.UTF-8" and "de_IN" must all give German_Germany.1252.
        for (const char *territory : {"", "_ZA.UTF-8", "_IN"}) {
            std::string lang = std::string(d[0]) + territory;
            SCOPED_TRACE(lang);
            setenv("LANG", lang.c_str(), 1);
            // All five categories take the same locale here, so LC_ALL answers with the single
            // name and not the combined form.
            EXPECT_EQ(set(TAVIX_LC_ALL, ""), d[1]);
        }
    }
    // Spanish of Spain is the modern sort: "ch" sorts within "c".
    setenv("LANG", "es", 1);
    set(TAVIX_LC_ALL, "");
    // In the modern sort "h" comes before "u", so "chico" is first. The traditional sort treats
    // "ch" as a letter after "c" and would put it last.
    EXPECT_EQ(Strcoll("chico", "cuna"), -1);
    // A known territory still decides.
    setenv("LANG", "de_CH", 1);
    EXPECT_EQ(set(TAVIX_LC_ALL, ""), "German_Switzerland.1252");
    unsetenv("LANG");
    set(TAVIX_LC_ALL, "C");
}
#endif

// UTF-16 is the one code page of 4 digits whose characters are longer than
// 2 bytes; a platform that has no narrow form of it refuses it outright.
TEST(Locale, RefusedCodePageOfCtypeLeavesCategory)
{
    set(TAVIX_LC_ALL, "german");
    // This both probes for the page and sets LC_COLLATE, whose new name is checked next.
    if (!Setlocale(TAVIX_LC_COLLATE, "english_us.1200"))
        GTEST_SKIP() << "code page 1200 unknown to this platform";
    EXPECT_EQ(set(TAVIX_LC_COLLATE, nullptr), "English_United States.1200");
    EXPECT_EQ(set(TAVIX_LC_CTYPE, "english_us.1200"), "(null)");
    EXPECT_EQ(set(TAVIX_LC_CTYPE, nullptr), "German_Germany.1252");
    // LC_ALL: every category but LC_CTYPE takes it, so the combined name comes back.
    EXPECT_EQ(set(TAVIX_LC_ALL, "english_us.1200"),
              "LC_COLLATE=English_United States.1200;LC_CTYPE=German_Germany.1252;"
              "LC_MONETARY=English_United States.1200;LC_NUMERIC=English_United States.1200;"
              "LC_TIME=English_United States.1200");
    set(TAVIX_LC_ALL, "C");
}

TEST(Locale, CombinedNames)
{
    // The result and the state afterwards are separate fields because a call can be refused and
    // still have changed a category.
    struct Case {
        const char *name, *result, *after;  // after: the LC_ALL name afterwards
    };
    // Parts take effect from left to right and are not undone: "LC_CTYPE=german;LC_TIME=" returns
    // null, yet LC_CTYPE stays German. An unknown category or a refused value does not fail the
    // call when another part is accepted, so "LC_CTYPE=klingon;LC_TIME=C" succeeds, while either
    // one alone gives null. One closing semicolon is allowed, an empty part between two is not.
    const Case cases[] = {
        {"LC_CTYPE=german", kCombinedGerman, kCombinedGerman},
        {"LC_CTYPE=german;LC_TIME=", "(null)", kCombinedGerman},
        {"LC_FOO=x", "(null)", "C"},
        {"LC_FOO=x;LC_CTYPE=C", "C", "C"},
        {"LC_ALL=german", "(null)", "C"},
        {"LC_CTYPE=german;", kCombinedGerman, kCombinedGerman},
        {"LC_CTYPE=german;;LC_TIME=C", "(null)", kCombinedGerman},
        {"LC_CTYPE;LC_TIME=german", "(null)", "C"},
        {"LC_CTYPE=german;=C", "(null)", kCombinedGerman},
        {"LC_CTYPE=klingon;LC_TIME=C", "C", "C"},
        {"LC_CTYPE=klingon", "(null)", "C"},
        {kCombinedGerman, kCombinedGerman, kCombinedGerman},
        {"LC_COLLATE=german;LC_CTYPE=german;LC_MONETARY=german;LC_NUMERIC=german;LC_TIME=german",
         "German_Germany.1252", "German_Germany.1252"},
        // Longer than any one name may be: only each value is bounded.
        {kCombinedLong, kCombinedLong, kCombinedLong},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The expected names show "C" for every category a row does not touch, so nothing may
        // remain from the row before.
        ASSERT_EQ(set(TAVIX_LC_ALL, "C"), "C");
        EXPECT_EQ(set(TAVIX_LC_ALL, c.name), c.result);
        EXPECT_EQ(set(TAVIX_LC_ALL, nullptr), c.after);
    }
    set(TAVIX_LC_ALL, "C");
}

TEST(Locale, EachCategoryKeepsItsName)
{
    set(TAVIX_LC_ALL, "C");
    // Setting one category returns that category's own name; only LC_ALL reports the others with
    // it.
    EXPECT_EQ(set(TAVIX_LC_NUMERIC, "french"), "French_France.1252");
    EXPECT_EQ(set(TAVIX_LC_TIME, "english_uk"), "English_United Kingdom.1252");
    EXPECT_EQ(set(TAVIX_LC_ALL, nullptr),
              "LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=C;LC_NUMERIC=French_France.1252;"
              "LC_TIME=English_United Kingdom.1252");
    // A plain name for LC_ALL overwrites the two categories set apart above, and the answer
    // shrinks to one name again.
    EXPECT_EQ(set(TAVIX_LC_ALL, "french"), "French_France.1252");
    EXPECT_EQ(set(TAVIX_LC_COLLATE, nullptr), "French_France.1252");
    set(TAVIX_LC_ALL, "C");
}

// Every locale's name, with its ANSI and its OEM code page, set again must
// come back unchanged, but for the locales whose customary country name is no
// country key.
TEST(Locale, ReturnedNamesAreAcceptedAgain)
{
    const std::vector<std::string> not_keys = {"Czech Republic", "Slovakia"};
    for (const LocaleKeys &key : kEveryLocale) {
        for (const char *cp : {".ACP", ".OCP"}) {
            std::string asked = std::string(key.language) + "_" + key.country + cp;
            SCOPED_TRACE(asked);
            std::string name = set(TAVIX_LC_ALL, asked.c_str());
            ASSERT_NE(name, "(null)");
            // Another name in between, so the expansion memory does not answer.
            set(TAVIX_LC_ALL, std::string(key.language) == "deu" ? "enu" : "deu");
            std::string again = set(TAVIX_LC_ALL, name.c_str());
            bool expect_refused = false;
            // The underscore and the dot around the country make the search match a whole country
            // name only: "Slovak_Slovakia.1250" contains "_Slovakia." and is expected to be
            // refused.
            for (const auto &country : not_keys)
                expect_refused |= name.find("_" + country + ".") != std::string::npos;
            EXPECT_EQ(again, expect_refused ? "(null)" : name);
        }
    }
    set(TAVIX_LC_ALL, "C");
}

TEST(Locale, WideNames)
{
    set(TAVIX_LC_ALL, "C");
    // The pointer is kept, not copied, because a later check reads through it again after another
    // call.
    char16_t *first = _Wsetlocale(TAVIX_LC_ALL, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::u16string(first), u"C");
    EXPECT_EQ(std::u16string(_Wsetlocale(TAVIX_LC_CTYPE, u"GERMAN")), u"German_Germany.1252");
    EXPECT_EQ(std::u16string(first), u"German_Germany.1252");  // one buffer, replaced
    // The error number tells two kinds of null apart: a character that cannot be narrowed sets
    // TAVIX_EILSEQ, a name that narrows but is unknown leaves the 0 set here.
    seterrno(0);
    // In 1252 the euro sign has a narrow form, a Cyrillic letter has none.
    EXPECT_EQ(_Wsetlocale(TAVIX_LC_CTYPE, u"german\u20AC"), nullptr);
    EXPECT_EQ(geterrno(), 0);
    // LC_CTYPE is still German from the call above, so page 1252 decides which characters have a
    // narrow form.
    EXPECT_EQ(_Wsetlocale(TAVIX_LC_CTYPE, u"german\u0416"), nullptr);
    EXPECT_EQ(geterrno(), TAVIX_EILSEQ);
    set(TAVIX_LC_ALL, "C");
    seterrno(0);
    EXPECT_EQ(_Wsetlocale(TAVIX_LC_ALL, u"\u0100"), nullptr);
    EXPECT_EQ(geterrno(), TAVIX_EILSEQ);
    // Cleared again, since the call before left TAVIX_EILSEQ behind.
    seterrno(0);
    EXPECT_EQ(_Wsetlocale(TAVIX_LC_ALL, u"\u00FF"), nullptr);  // narrows, but names nothing
    EXPECT_EQ(geterrno(), 0);
}

TEST(Locale, OverlongNamesAreRefused)
{
    set(TAVIX_LC_ALL, "C");
    // 2000 parts of 15 characters make 30000, far longer than the refused names below, but each
    // value is just "german".
    std::string parts;
    for (int i = 0; i < 2000; ++i)
        parts += "LC_TIME=german;";
    // Each entry is too long in a different place: the whole name, the code page, the language,
    // the country, bare commas, one value of a combined name, and the text after a comma. That
    // last text is otherwise ignored, as "english_us,anything.else" shows, but its length still
    // counts.
    const std::string cases[] = {
        std::string(5000, 'a'),
        "english_us." + std::string(200, '1'),
        std::string(64, 'e') + "_us",
        "english_" + std::string(64, 'u'),
        std::string(132, ','),
        "LC_CTYPE=" + std::string(10000, 'x'),
        "LC_CTYPE=german," + std::string(200, 'x'),
    };
    for (const auto &name : cases) {
        SCOPED_TRACE(name.substr(0, 20));
        EXPECT_EQ(Setlocale(TAVIX_LC_ALL, name.c_str()), nullptr);
        EXPECT_EQ(set(TAVIX_LC_ALL, nullptr), "C");
    }
    EXPECT_EQ(set(TAVIX_LC_ALL, parts.c_str()),
              "LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=C;LC_NUMERIC=C;LC_TIME=German_Germany.1252");
    std::u16string wide(5000, u'a');
    EXPECT_EQ(_Wsetlocale(TAVIX_LC_ALL, wide.c_str()), nullptr);
    set(TAVIX_LC_ALL, "C");
}

struct CaseRow {
    const char *locale;
    const char *text, *upper, *lower;  // narrow, in the locale's code page
};

TEST(Locale, NarrowCaseFollowsCtype)
{
    // In "C" only ASCII letters change. Turkish pairs i with dotted \xDD and dotless \xFD with I,
    // so "iI" becomes "\xDDI" in upper case and "i\xFD" in lower.
    const CaseRow rows[] = {
        {"C", "a\xE4z\xC4", "A\xE4Z\xC4", "a\xE4z\xC4"},
        {"german", "a\xE4z\xC4", "A\xC4Z\xC4", "a\xE4z\xE4"},
        {"turkish", "iI\xFD\xDD", "\xDDII\xDD", "i\xFD\xFDi"},
        {"russian", "\xE0\xC1z", "\xC0\xC1Z", "\xE0\xE1z"},
        {"greek", "\xE1\xC1", "\xC1\xC1", "\xE1\xE1"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.locale);
        ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, r.locale), nullptr);
        // The functions write in place, so each works on its own copy of the literal.
        std::string up = r.text, low = r.text;
        _Strupr(up.data());
        _Strlwr(low.data());
        EXPECT_EQ(up, r.upper);
        EXPECT_EQ(low, r.lower);
        EXPECT_EQ(_Stricmp(r.upper, r.lower), 0);
        // The count of 99 is longer than any row, so the comparison has to end at the terminator.
        EXPECT_EQ(_Strnicmp(r.upper, r.lower, 99), 0);
        EXPECT_EQ(_Memicmp(r.upper, r.lower, std::string(r.lower).size()), 0);
    }
    // The upper case of the micro sign has no byte in 1252: nothing changes.
    ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, "german"), nullptr);
    std::string micro = "a\xB5";
    EXPECT_EQ(std::string(_Strupr(micro.data())), "a\xB5");
    // Two-byte characters map as characters: full-width A and a in 932.
    ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, "japanese"), nullptr);
    // Only the second byte tells the two letters apart, \x60 for A and \x81 for a; the lead byte
    // \x82 must stay.
    std::string sjis = "a\x82\x60\x82\x81";
    EXPECT_EQ(std::string(_Strupr(sjis.data())), "A\x82\x60\x82\x60");
    EXPECT_EQ(std::string(_Strlwr(sjis.data())), "a\x82\x81\x82\x81");
    set(TAVIX_LC_ALL, "C");
}

TEST(Locale, WideCaseFollowsCtype)
{
    struct Row {
        const char *locale;
        const char16_t *text, *upper, *lower;
    };
    // The German row changes a Cyrillic letter that 1252 has no byte for: wide case is not limited
    // to the characters of the code page.
    const Row rows[] = {
        {"C", u"a\u00E4\u0436I", u"A\u00E4\u0436I", u"a\u00E4\u0436i"},
        {"german", u"a\u00E4\u0436I", u"A\u00C4\u0416I", u"a\u00E4\u0436i"},
        {"turkish", u"i\u0131I\u0130", u"\u0130II\u0130", u"i\u0131\u0131i"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.locale);
        ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, r.locale), nullptr);
        std::u16string up = r.text, low = r.text;
        EXPECT_EQ(std::u16string(_Wcsupr(up.data())), r.upper);
        EXPECT_EQ(std::u16string(_Wcslwr(low.data())), r.lower);
        EXPECT_EQ(_Wcsicmp(up.c_str(), low.c_str()), 0);
    }
    ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, "C"), nullptr);
    // "C" does not fold these letters, so the result is the difference of the units: 0xC0 - 0xE0 =
    // 192 - 224 = -32.
    EXPECT_EQ(_Wcsicmp(u"\u00C0", u"\u00E0"), -32);
    ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, "german"), nullptr);
    EXPECT_EQ(_Wcsicmp(u"\u00C0", u"\u00E0"), 0);
    set(TAVIX_LC_ALL, "C");
}

TEST(Locale, WhiteSpaceFollowsCtype)
{
    // A value of 7 means everything before the digit was skipped as white space; 0 means a
    // character stopped the parse before any digit.
    struct Row {
        const char *locale;
        const char *narrow;
        int32_t narrow_value;
        const char16_t *wide;
        int32_t wide_value;
    };
    // The narrow literals are split before the 7 because a hex escape takes every hex digit that
    // follows, and "\xA07" would be one escape.
    const Row rows[] = {
        {"C", "\xA0" "7", 0, u"\u00A0" "7", 0},
        {"C", " \t\n\v\f\r7", 7, u" \t\n\v\f\r7", 7},
        {"german", "\xA0" "7", 7, u"\u00A0\u2003" "7", 7},  // no-break space, em space
        // The ideographic space is two bytes in 932, so no narrow white space.
        {"japanese", "\x81\x40" "7", 0, u"\u00A0\u3000" "7", 7},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.locale);
        ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, r.locale), nullptr);
        EXPECT_EQ(Strtol(r.narrow, nullptr, 10), r.narrow_value);
        EXPECT_EQ(Wcstol(r.wide, nullptr, 10), r.wide_value);
    }
    set(TAVIX_LC_ALL, "C");
}

}  // namespace
