// SPDX-License-Identifier: MIT
// Collation and sort keys in English, German and Japanese beside what a C
// program would do instead:
//   - glibc's strcoll_l and strxfrm_l in the matching glibc locale, on the
//     same text in that locale's encoding (glibc has no case-blind collation,
//     so strcoll_l is the peer of every form);
//   - ICU from the code page: ucnv_toUChars with a converter kept open, then
//     ucol_strcoll or ucol_getSortKey;
//   - the strictest fair peer of narrow text: decoding by a table built once
//     (256 entries; for a double-byte page with the pair table beside it),
//     then ucol_strcoll;
//   - for the wide forms, and for reference the narrow ones, ICU on the same
//     UTF-16 units, with a collator of the library's attributes kept open.
// Pairs of texts differ at their end (late: the whole text is read) or only
// in the case of their first letter (case: every level is read).
#include "glibc_locale.h"
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Lang {
    const char *name, *tag, *converter;
    std::vector<const char *> glibc;  // the first in the code page's bytes, any other in UTF-8
    bool double_byte;
};

const Lang kEnglish{"english", "en-US", "windows-1252", {"en_US.ISO-8859-1"}, false};
const Lang kGerman{"german", "de-DE", "windows-1252", {"de_DE.ISO-8859-1", "de_DE.UTF-8"}, false};
const Lang kJapanese{"japanese", "ja-JP-u-kr-zzzz", "windows-932", {"ja_JP.UTF-8"}, true};

bool is_utf8(const char *glibc) { return std::strstr(glibc, "UTF-8") != nullptr; }

UConverter *converter(const Lang &l)
{
    UErrorCode err = U_ZERO_ERROR;
    static std::vector<std::pair<std::string, UConverter *>> open;
    for (auto &[name, c] : open)
        if (name == l.converter)
            return c;
    open.emplace_back(l.converter, ucnv_open(l.converter, &err));
    return open.back().second;
}

enum class Kind { late, case_first };

// n characters of the language: English is ASCII, German has an umlaut in
// every 13 (the sixth, so short text has one too), Japanese is hiragana.
std::u16string letters(const Lang &l, std::size_t n)
{
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i) {
        if (l.double_byte)
            s += static_cast<char16_t>(0x3042 + 2 * (i % 13));  // あいうえお...
        else
            s += (std::strcmp(l.name, kGerman.name) == 0 ? u"abcde\u00E4fghijkl" : u"abcdefghijklm")[i % 13];
    }
    return s;
}

// A pair of texts in UTF-16, in the code page and in UTF-8.
struct Texts {
    Texts(const Lang &l, std::size_t n, Kind kind)
    {
        wa = wb = letters(l, n);
        if (kind == Kind::late) {
            wb.back() = u'z';
        } else {
            wa[0] = u'A';
            wb[0] = u'a';
        }
        a = encode(l, wa), b = encode(l, wb);
        ua = utf8(wa), ub = utf8(wb);
    }
    static std::string encode(const Lang &l, const std::u16string &w)
    {
        char out[1024];
        UErrorCode err = U_ZERO_ERROR;
        int32_t n = ucnv_fromUChars(converter(l), out, sizeof out, w.data(), static_cast<int32_t>(w.size()), &err);
        return std::string(out, U_SUCCESS(err) ? n : 0);
    }
    static std::string utf8(const std::u16string &w)
    {
        char out[1024];
        int32_t n = 0;
        UErrorCode err = U_ZERO_ERROR;
        u_strToUTF8(out, sizeof out, &n, w.data(), static_cast<int32_t>(w.size()), &err);
        return std::string(out, U_SUCCESS(err) ? n : 0);
    }
    // The bytes glibc reads in the locale.
    const std::string &glibc_a(const char *locale) const { return is_utf8(locale) ? ua : a; }
    const std::string &glibc_b(const char *locale) const { return is_utf8(locale) ? ub : b; }
    uint32_t count() const { return static_cast<uint32_t>(wa.size()); }

    std::u16string wa, wb;
    std::string a, b, ua, ub;
};

using Shared = std::shared_ptr<const Texts>;

// The code page's characters by table, built once from ICU's converter: what
// a program that decodes for itself would keep.
struct DecodeTable {
    explicit DecodeTable(const Lang &l) : pairs(l.double_byte ? 65536 : 0)
    {
        UConverter *c = converter(l);
        UBool starters[256] = {};
        UErrorCode err = U_ZERO_ERROR;
        if (l.double_byte)
            ucnv_getStarters(c, starters, &err);
        for (int byte = 1; byte < 256; ++byte) {
            lead[byte] = starters[byte] && U_SUCCESS(err);
            single[byte] = unit(c, {static_cast<char>(byte)});
        }
        for (std::size_t p = 0; p < pairs.size(); ++p)
            if (lead[p >> 8] && (p & 0xFF) != 0)
                pairs[p] = unit(c, {static_cast<char>(p >> 8), static_cast<char>(p)});
    }
    // The unit of one character's bytes.
    static char16_t unit(UConverter *c, const std::string &bytes)
    {
        UChar u[4];
        UErrorCode err = U_ZERO_ERROR;
        int32_t n = ucnv_toUChars(c, u, 4, bytes.data(), static_cast<int32_t>(bytes.size()), &err);
        return n >= 1 && U_SUCCESS(err) ? u[0] : 0xFFFD;
    }
    int32_t decode(const char *s, UChar *out) const
    {
        UChar *o = out;
        for (auto *p = reinterpret_cast<const unsigned char *>(s); *p; ++p) {
            if (lead[*p] && p[1]) {
                *o++ = pairs[*p << 8 | p[1]];
                ++p;
            } else {
                *o++ = single[*p];
            }
        }
        return static_cast<int32_t>(o - out);
    }
    // Whether it decodes both texts as ICU's converter did.
    bool reads(const Texts &t) const
    {
        UChar u[256];
        return std::u16string(u, u + decode(t.a.c_str(), u)) == t.wa &&
               std::u16string(u, u + decode(t.b.c_str(), u)) == t.wb;
    }
    char16_t single[256] = {};
    bool lead[256] = {};
    std::vector<char16_t> pairs;
};

// The library's attributes: punctuation not variable; the kana told apart
// on the fourth level where the locale puts them there.
UCollator *open_like_ours(const char *tag, bool ignore_case)
{
    UErrorCode err = U_ZERO_ERROR;
    UCollator *c = ucol_open(tag, &err);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &err);
    ucol_setAttribute(c, UCOL_STRENGTH, ignore_case ? UCOL_SECONDARY : UCOL_TERTIARY, &err);
    if (!ignore_case && ucol_strcoll(c, u"\u3042", 1, u"\u30A2", 1) == UCOL_EQUAL)
        ucol_setAttribute(c, UCOL_STRENGTH, UCOL_QUATERNARY, &err);
    return c;
}

// Runs fn(texts) in our locale of the language.
template <typename Fn>
auto run(const Lang &l, Shared t, Fn fn)
{
    return [name = l.name, t, fn](benchmark::State &state) {
        if (!Setlocale(TAVIX_LC_ALL, name)) {
            state.SkipWithError("no such locale");
            return;
        }
        for (auto _ : state)
            benchmark::DoNotOptimize(fn(*t));
        Setlocale(TAVIX_LC_ALL, "C");
    };
}

// A peer that cannot be measured, and why.
auto fails(const char *why)
{
    return [why](benchmark::State &state) { state.SkipWithError(why); };
}

// Runs fn(texts, locale) with the glibc locale, or says it is missing.
template <typename Fn>
auto run_glibc(const char *locale, Shared t, Fn fn)
{
    return [locale, t, fn](benchmark::State &state) {
        locale_t g = perf::glibc_locale_or_skip(state, locale);
        if (!g)
            return;
        for (auto _ : state)
            benchmark::DoNotOptimize(fn(*t, g));
    };
}

// The wide forms: ICU's compare and the locale's look-up, and for the
// others what each adds.
const perf::Goal kWide{1.15, "the call and the locale's look-up on top of ICU's compare of a short text"};
const perf::Goal kWideCounted{1.15, "the counted forms first measure both texts to hand ICU their lengths"};
const perf::Goal kWideBlind{1.15, "the call and the locale's look-up on top of ICU's compare; the kana pass where ICU finds them equal"};
const perf::Goal kSingleByte{1.0, "decoding into a buffer and the locale's look-up come on top of ICU's compare"};
const perf::Goal kSingleByteTable{1.3, "our decode and the locale's look-up cost more than the peer's table loop"};
const perf::Goal kDoubleByte{1.6, "the double-byte decode into a buffer comes on top of ICU's compare"};
const perf::Goal kJapaneseVsWide{2.0, kDoubleByte.why};
const perf::Goal kCaseBlindVsExact{1.15, "texts equal but for case take the kana pass in a code page that "
                                         "has kana"};
// Where glibc's collation is the cheaper job: its ja_JP orders code points on
// one level, so "A..." and "a..." part at the first letter, where a
// collation by the locale's rules reads every level of both texts.
const char *const kCollationFloor = "ICU's collation of the text already decoded, which the export calls, "
                                    "against a peer that orders code points on one level";
const perf::Goal kKey{1.3, "the key is made into a buffer of ours and then copied"};

// A collator of the library's attributes per language and case, kept for
// the program's life as a program would.
struct Collators {
    explicit Collators(const Lang &l) : exact(open_like_ours(l.tag, false)), blind(open_like_ours(l.tag, true)) {}
    UCollator *exact, *blind;
    UCollator *of(bool ignore_case) const { return ignore_case ? blind : exact; }
};

struct Form {
    const char *narrow, *wide;
    bool ignore_case, counted;
};
constexpr Form kForms[] = {{"Strcoll", "Wcscoll", false, false},
                           {"_Stricoll", "_Wcsicoll", true, false},
                           {"_Strncoll", "_Wcsncoll", false, true},
                           {"_Strnicoll", "_Wcsnicoll", true, true}};

int narrow_call(const Form &f, const Texts &t)
{
    const char *a = t.a.c_str(), *b = t.b.c_str();
    if (f.counted)
        return f.ignore_case ? _Strnicoll(a, b, t.count()) : _Strncoll(a, b, t.count());
    return f.ignore_case ? _Stricoll(a, b) : Strcoll(a, b);
}

int wide_call(const Form &f, const Texts &t)
{
    const char16_t *a = t.wa.c_str(), *b = t.wb.c_str();
    if (f.counted)
        return f.ignore_case ? _Wcsnicoll(a, b, t.count()) : _Wcsncoll(a, b, t.count());
    return f.ignore_case ? _Wcsicoll(a, b) : Wcscoll(a, b);
}

// Every collation form on one pair of texts, beside its peers.
void collations(const Lang &l, const Collators &c, const DecodeTable &table, std::size_t n, Kind kind)
{
    auto t = std::make_shared<const Texts>(l, n, kind);
    const std::string at = std::string(l.name) + "/" + std::to_string(n) + (kind == Kind::late ? "/late" : "/case");
    const perf::Goal narrow = l.double_byte ? kDoubleByte : kSingleByte;
    const perf::Goal narrow_table = l.double_byte ? kDoubleByte : kSingleByteTable;
    for (const Form &f : kForms) {
        UCollator *coll = c.of(f.ignore_case);
        const std::string ci = f.ignore_case ? "_ci" : "";
        auto ours = run(l, t, [f](const Texts &t) { return narrow_call(f, t); });
        auto ours_wide = run(l, t, [f](const Texts &t) { return wide_call(f, t); });
        const std::string icu_name = "ucol_strcoll" + ci + (f.counted ? "_n" : "");
        for (const char *g : l.glibc) {
            auto glibc = run_glibc(g, t, [g](const Texts &t, locale_t loc) {
                return strcoll_l(t.glibc_a(g).c_str(), t.glibc_b(g).c_str(), loc);
            });
            perf::compare(f.narrow, std::string("strcoll_l_") + g, at, ours, glibc, narrow);
            perf::bound_by(icu_name, kCollationFloor);
        }
        UConverter *cnv = converter(l);
        perf::compare(f.narrow, "ucnv+ucol_strcoll" + ci, at, ours, run(l, t, [cnv, coll](const Texts &t) {
                          UChar ua[256], ub[256];
                          UErrorCode err = U_ZERO_ERROR;
                          int32_t na = ucnv_toUChars(cnv, ua, 256, t.a.c_str(), -1, &err);
                          int32_t nb = ucnv_toUChars(cnv, ub, 256, t.b.c_str(), -1, &err);
                          return ucol_strcoll(coll, ua, na, ub, nb);
                      }), narrow);
        auto table_peer = run(l, t, [&table, coll](const Texts &t) {
            UChar ua[256], ub[256];
            int32_t na = table.decode(t.a.c_str(), ua), nb = table.decode(t.b.c_str(), ub);
            return ucol_strcoll(coll, ua, na, ub, nb);
        });
        perf::compare(f.narrow, "table+ucol_strcoll" + ci, at, ours,
                      table.reads(*t) ? std::function<void(benchmark::State &)>(table_peer)
                                      : fails("the table decode disagrees with ICU's converter"),
                      narrow_table);
        // ICU on the units, 0-terminated as the uncounted exports get them
        // (its fastest form), with the lengths the counted ones find.
        auto icu = run(l, t, [coll, counted = f.counted](const Texts &t) {
            const int32_t n = counted ? static_cast<int32_t>(t.count()) : -1;
            return ucol_strcoll(coll, t.wa.c_str(), n, t.wb.c_str(), n);
        });
        const perf::Goal wide = f.counted ? kWideCounted : f.ignore_case ? kWideBlind : kWide;
        perf::compare(f.wide, icu_name, at, ours_wide, icu, wide);
        perf::compare(f.narrow, icu_name, at, ours, icu);  // a peer no caller of narrow text has
        if (l.double_byte && n == 100)
            perf::compare(f.narrow, f.wide, at, ours, ours_wide, kJapaneseVsWide);
    }
    if (!l.double_byte && kind == Kind::case_first)
        perf::compare("_Stricoll", "Strcoll", at,
                      run(l, t, [](const Texts &t) { return _Stricoll(t.a.c_str(), t.b.c_str()); }),
                      run(l, t, [](const Texts &t) { return Strcoll(t.a.c_str(), t.b.c_str()); }), kCaseBlindVsExact);
}

// Sort keys of one text beside ICU's and glibc's, and their sizes.
void keys(const Lang &l, const Collators &c, std::size_t n)
{
    auto t = std::make_shared<const Texts>(l, n, Kind::late);
    const std::string at = std::string(l.name) + "/" + std::to_string(n);
    UCollator *exact = c.exact;
    UConverter *cnv = converter(l);
    auto strxfrm = run(l, t, [](const Texts &t) {
        char key[512];
        return Strxfrm(key, t.a.c_str(), sizeof key);
    });
    perf::compare("Strxfrm", "ucnv+ucol_getSortKey", at, strxfrm, run(l, t, [cnv, exact](const Texts &t) {
                      UChar u[256];
                      uint8_t key[512];
                      UErrorCode err = U_ZERO_ERROR;
                      int32_t len = ucnv_toUChars(cnv, u, 256, t.a.c_str(), -1, &err);
                      return ucol_getSortKey(exact, u, len, key, sizeof key);
                  }), kKey);
    auto icu_key = run(l, t, [exact](const Texts &t) {
        uint8_t key[512];
        return ucol_getSortKey(exact, t.wa.c_str(), -1, key, sizeof key);
    });
    perf::compare("Wcsxfrm", "ucol_getSortKey", at, run(l, t, [](const Texts &t) {
                      char16_t key[512];
                      return Wcsxfrm(key, t.wa.c_str(), 512);
                  }), icu_key, kKey);
    perf::compare("Strxfrm", "ucol_getSortKey", at, strxfrm, icu_key, kKey);
    Setlocale(TAVIX_LC_ALL, l.name);
    const double ours = static_cast<double>(Strxfrm(nullptr, t->a.c_str(), 0));
    Setlocale(TAVIX_LC_ALL, "C");
    for (const char *g : l.glibc) {
        auto glibc = run_glibc(g, t, [g](const Texts &t, locale_t loc) {
            char key[4096];
            return strxfrm_l(key, t.glibc_a(g).c_str(), sizeof key, loc);
        });
        perf::compare("Strxfrm", std::string("strxfrm_l_") + g, at, strxfrm, glibc);
        if (locale_t loc = perf::glibc_locale(g)) {
            const double theirs = static_cast<double>(strxfrm_l(nullptr, t->glibc_a(g).c_str(), 0, loc) + 1);
            char note[128];
            std::snprintf(note, sizeof note, "key bytes per character, 0 included: %.2f ours, %.2f glibc's",
                          ours / static_cast<double>(n), theirs / static_cast<double>(n));
            const std::string peer = std::string("strxfrm_l_key_bytes_") + g + "/" + at;
            perf::value_pairs().push_back({"Strxfrm_key_bytes/" + at, peer, ours, theirs, note});
        }
    }
}

// Opening a collator per call, for reference: what keeping it open spares.
void open_per_call(const Lang &l, const Collators &c, std::size_t n)
{
    auto t = std::make_shared<const Texts>(l, n, Kind::late);
    UCollator *exact = c.exact;
    perf::compare("ucol_open_per_call", "ucol_strcoll", std::string(l.name) + "/" + std::to_string(n) + "/late",
                  run(l, t, [tag = l.tag](const Texts &t) {
                      UCollator *c = open_like_ours(tag, false);
                      int r = ucol_strcoll(c, t.wa.c_str(), -1, t.wb.c_str(), -1);
                      ucol_close(c);
                      return r;
                  }),
                  run(l, t, [exact](const Texts &t) {
                      return ucol_strcoll(exact, t.wa.c_str(), -1, t.wb.c_str(), -1);
                  }));
}

// In "C" the collations are the plain comparisons, at their cost.
void in_c(std::size_t n)
{
    const Lang c{"C", "und", "windows-1252", {}, false};
    auto t = std::make_shared<const Texts>(kEnglish, n, Kind::late);
    const std::string at = "C/" + std::to_string(n);
    perf::compare("Strcoll", "Strcmp", at, run(c, t, [](const Texts &t) { return Strcoll(t.a.c_str(), t.b.c_str()); }),
                  run(c, t, [](const Texts &t) { return Strcmp(t.a.c_str(), t.b.c_str()); }));
    perf::compare("Wcscoll", "Wcscmp", at,
                  run(c, t, [](const Texts &t) { return Wcscoll(t.wa.c_str(), t.wb.c_str()); }),
                  run(c, t, [](const Texts &t) { return Wcscmp(t.wa.c_str(), t.wb.c_str()); }));
}

}  // namespace

int main(int argc, char **argv)
{
    for (const Lang *l : {&kEnglish, &kGerman, &kJapanese}) {
        static std::vector<std::unique_ptr<DecodeTable>> tables;
        tables.push_back(std::make_unique<DecodeTable>(*l));
        const Collators c(*l);  // the collators are kept open; the handles are copied
        for (std::size_t n : {10, 100}) {
            for (Kind kind : {Kind::late, Kind::case_first})
                collations(*l, c, *tables.back(), n, kind);
            keys(*l, c, n);
            if (!l->double_byte)
                open_per_call(*l, c, n);
        }
    }
    for (std::size_t n : {10, 100})
        in_c(n);
    return perf::run_with_ratios(argc, argv,
                                 "goals: narrow collation at most 1.00 over glibc's strcoll_l and ICU converting "
                                 "then collating, 1.30 over a table decode then ucol_strcoll, 1.60 in double-byte "
                                 "code pages and 2.00 over Wcscoll in Japanese at 100; wide collation at most 1.15 "
                                 "over ucol_strcoll; _Stricoll at most 1.15 over Strcoll; keys at most 1.30");
}
