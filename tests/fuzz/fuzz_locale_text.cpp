// SPDX-License-Identifier: MIT
// Text from the fuzzer under one of the locales and a code page: case
// conversion, case-blind comparison, collation, sort keys and the number
// conversions, checked against each other rather than against a second
// implementation. The first byte picks the locale, the second the code page;
// the rest is split into two texts.
#include <tavix/tavix.h>

#include "case_blind_loop.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The first input byte, modulo the array size, picks an entry, so adding or removing a name
// changes which locale a saved input runs under.
const char *const kLocales[] = {
    "chh", "chs", "chi", "cht", "csy", "dan", "nlb", "nld", "ena", "enc", "eni", "enz", "eng", "enu",
    "fin", "frb", "frc", "fra", "frs", "dea", "deu", "des", "ell", "hun", "isl", "ita", "its", "jpn",
    "kor", "nor", "non", "plk", "ptb", "ptg", "rus", "sky", "esm", "esn", "esp", "sve", "trk"};
// Each entry is appended to a locale name as it stands; the empty one leaves the bare name.
const char *const kCodePages[] = {"",     ".OCP", ".1250", ".1251", ".1252", ".1253", ".1254", ".437",
                                  ".850", ".852", ".866",  ".932",  ".936",  ".949",  ".950"};

// Both the comparisons and the key functions are tested against this value; the latter return
// unsigned lengths, hence the casts in narrow_key and wide_key.
constexpr int32_t kFailed = 2147483647;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Reduces a result to -1, 0 or 1, since std::basic_string::compare promises only a sign.
int sign(long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Hyphens, dashes and apostrophes, which keys pass over (and a few more).
bool has_mark(const std::u16string &s)
{
    // two_texts leaves out the key-against-comparison check when either text has one of these,
    // because the comparisons do weigh them.
    for (char16_t u : s)
        if (u == u'-' || u == u'\'' || u == u'\u058A' || (u >= u'\u2010' && u <= u'\u201B') || u == u'\u2212' ||
            u == u'\u301C' || u == u'\uFE58' || u == u'\uFE63' || u == u'\uFF07' || u == u'\uFF0D')
            return true;
    return false;
}

// Accepts 0x20 to 0x7E only, so a tab or 0x7F fails; an empty string passes.
bool ascii_only(const std::string &s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7F)
            return false;
    return true;
}

// Only for text that passed ascii_only: where char is signed, a byte such as 0xE4 would widen to
// 0xFFE4 instead of 0x00E4.
std::u16string widen(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// The key, written into a buffer of exactly its length.
std::string narrow_key(const std::string &s)
{
    // With a count of 0 the call only reports the length and leaves this cell alone.
    char none[1];
    uint32_t n = Strxfrm(none, s.c_str(), 0);
    if (n == static_cast<uint32_t>(kFailed))
        return {};
    std::unique_ptr<char[]> key(new char[n]);
    // The length already includes the final 0, so n cells are enough, and a write beyond them
    // leaves the allocation, where a memory checker can see it.
    check(Strxfrm(key.get(), s.c_str(), n) == n);
    return std::string(key.get(), n);
}

std::u16string wide_key(const std::u16string &s)
{
    // Wcsxfrm's length leaves out the final 0, unlike Strxfrm's. The buffer and the returned
    // string therefore take n + 1 units, which makes the size equal to that of narrow_key for the
    // same text: a narrow length of 12 goes with a wide one of 11.
    char16_t none[1];
    uint32_t n = Wcsxfrm(none, s.c_str(), 0);
    if (n == static_cast<uint32_t>(kFailed))
        return {};
    std::unique_ptr<char16_t[]> key(new char16_t[n + 1]);
    check(Wcsxfrm(key.get(), s.c_str(), n + 1) == n);
    check(key[n] == 0);
    return std::u16string(key.get(), n + 1);
}

// Case conversion in place, in a buffer of exactly the string's size.
template <typename Unit, typename Map>
std::basic_string<Unit> mapped(const std::basic_string<Unit> &s, Map map)
{
    // The text must hold no 0 before its end, or the size check below fails. That check also
    // catches a mapping that writes a 0 into the text or overwrites the terminator.
    std::unique_ptr<Unit[]> buf(new Unit[s.size() + 1]);
    std::memcpy(buf.get(), s.c_str(), (s.size() + 1) * sizeof(Unit));
    check(map(buf.get()) == buf.get());
    std::basic_string<Unit> out(buf.get());
    check(out.size() == s.size());
    return out;
}

// Swapping the arguments must flip the sign, unless either direction reports failure. A text
// against itself must give 0, so failure is not accepted there.
template <typename Unit, typename Compare>
void check_order(const Unit *a, const Unit *b, Compare cmp)
{
    int ab = cmp(a, b), ba = cmp(b, a);
    check(cmp(a, a) == 0);
    if (ab != kFailed && ba != kFailed)
        check(sign(ab) == -sign(ba));
}

template <typename Unit, typename Convert>
void check_end(const std::basic_string<Unit> &s, Convert convert)
{
    // Starts as null so that a conversion that never stores an end fails the range check.
    Unit *end = nullptr;
    convert(s.c_str(), &end);
    check(end >= s.c_str() && end <= s.c_str() + s.size());
}

// The case-blind comparisons against a loop that asks the export itself of
// each pair of units alone.
void case_blind_against_pairs(const std::string &a, const std::string &b, const std::u16string &wa,
                              const std::u16string &wb)
{
    // One more than the longer text, so the loop can reach the terminator: sizes 3 and 5 give 6.
    const std::size_t all = std::max(a.size(), b.size()) + 1, wall = std::max(wa.size(), wb.size()) + 1;
    const auto some = static_cast<uint32_t>(a.size() / 2 + 1), wsome = static_cast<uint32_t>(wa.size() / 2 + 1);
    check(_Stricmp(a.c_str(), b.c_str()) == case_blind_loop(a, b, all, true));
    check(_Strnicmp(a.c_str(), b.c_str(), some) == case_blind_loop(a, b, some, true));
    // _Memicmp does not stop at a 0, so its count is held to the shorter text.
    const auto both = static_cast<uint32_t>(std::min(a.size(), b.size()));
    check(_Memicmp(a.c_str(), b.c_str(), both) == case_blind_loop(a, b, both, false));
    check(_Wcsicmp(wa.c_str(), wb.c_str()) == case_blind_loop(wa, wb, wall, true));
    check(_Wcsnicmp(wa.c_str(), wb.c_str(), wsome) == case_blind_loop(wa, wb, wsome, true));
}

void one_text(const std::string &a, const std::u16string &wa)
{
    std::string up = mapped(a, _Strupr), low = mapped(a, _Strlwr);
    std::u16string wup = mapped(wa, _Wcsupr), wlow = mapped(wa, _Wcslwr);
    check_end(a, [](const char *s, char **e) { Strtod(s, e); });
    check_end(a, [](const char *s, char **e) { Strtol(s, e, 0); });
    check_end(wa, [](const char16_t *s, char16_t **e) { Wcstod(s, e); });
    check_end(wa, [](const char16_t *s, char16_t **e) { Wcstol(s, e, 0); });
    // Only failure is ruled out; the two forms need not collate as equal.
    check(_Stricoll(up.c_str(), low.c_str()) != kFailed);
    // The same text in either case compares alike all the way, through the
    // long scans.
    case_blind_against_pairs(up, low, wup, wlow);
    case_blind_against_pairs(a, up, wa, wup);

    if (!ascii_only(a))
        return;
    // Text that reads the same in every code page: both forms agree.
    std::u16string w = widen(a);
    char *end = nullptr;
    char16_t *wend = nullptr;
    double d = Strtod(a.c_str(), &end), wd = Wcstod(w.c_str(), &wend);
    // The second half accepts two NaNs, which never compare equal. Ends are compared as offsets
    // because the units differ in size.
    check((d == wd || (d != d && wd != wd)) && end - a.c_str() == wend - w.c_str());
    // Both calls finish before the right side of && reads end and wend.
    check(Strtol(a.c_str(), &end, 0) == Wcstol(w.c_str(), &wend, 0) && end - a.c_str() == wend - w.c_str());
    // If a mapping leaves ASCII, widen no longer gives the matching wide text.
    if (ascii_only(up) && ascii_only(low)) {
        std::u16string wu = mapped(w, _Wcsupr), wl = mapped(w, _Wcslwr);
        check(wu == widen(up) && wl == widen(low));
    }
    std::string key = narrow_key(a);
    std::u16string wkey = wide_key(w);
    // Both sizes count the final 0, or are 0 when both calls failed.
    check(key.size() == wkey.size());
    for (std::size_t i = 0; i < key.size(); ++i)
        check(static_cast<unsigned char>(key[i]) == wkey[i]);
}

void two_texts(const std::string &a, const std::string &b, const std::u16string &wa, const std::u16string &wb)
{
    check_order(a.c_str(), b.c_str(), Strcoll);
    check_order(a.c_str(), b.c_str(), _Stricoll);
    check_order(a.c_str(), b.c_str(), _Stricmp);
    check_order(wa.c_str(), wb.c_str(), Wcscoll);
    check_order(wa.c_str(), wb.c_str(), _Wcsicoll);
    check_order(wa.c_str(), wb.c_str(), _Wcsicmp);
    case_blind_against_pairs(a, b, wa, wb);
    // Counts past both ends compare the whole strings.
    uint32_t past = static_cast<uint32_t>(a.size() + b.size() + 1);
    // Sizes count bytes and a character takes at least one, so the count is also past the end in
    // characters.
    check(_Strncoll(a.c_str(), b.c_str(), past) == Strcoll(a.c_str(), b.c_str()));
    check(_Strnicoll(a.c_str(), b.c_str(), past) == _Stricoll(a.c_str(), b.c_str()));
    uint32_t wpast = static_cast<uint32_t>(wa.size() + wb.size() + 1);
    check(_Wcsncoll(wa.c_str(), wb.c_str(), wpast) == Wcscoll(wa.c_str(), wb.c_str()));
    check(_Wcsnicoll(wa.c_str(), wb.c_str(), wpast) == _Wcsicoll(wa.c_str(), wb.c_str()));

    int wc = Wcscoll(wa.c_str(), wb.c_str());
    // The comparison must return exactly -1, 0 or 1 to match. The keys keep their final 0, which
    // sorts a key before any longer one that it begins.
    if (wc != kFailed && !has_mark(wa) && !has_mark(wb))
        check(sign(wide_key(wa).compare(wide_key(wb))) == wc);
    if (ascii_only(a) && ascii_only(b)) {
        std::u16string na = widen(a), nb = widen(b);
        int nc = Strcoll(a.c_str(), b.c_str());
        check(nc == Wcscoll(na.c_str(), nb.c_str()));
        check(_Stricoll(a.c_str(), b.c_str()) == _Wcsicoll(na.c_str(), nb.c_str()));
        if (nc != kFailed && !has_mark(na) && !has_mark(nb))
            check(sign(narrow_key(a).compare(narrow_key(b))) == nc);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    std::string name = std::string(kLocales[data[0] % std::size(kLocales)]) +
                       kCodePages[data[1] % std::size(kCodePages)];
    // Not every page need go with every locale, so a refused pair falls back to the bare name;
    // only a refusal of that too is an error.
    if (!Setlocale(TAVIX_LC_ALL, name.c_str()) && !Setlocale(TAVIX_LC_ALL, kLocales[data[0] % std::size(kLocales)]))
        std::abort();
    std::string text(reinterpret_cast<const char *>(data + 2), size - 2);
    std::size_t half = text.size() / 2;
    // Cut at the first 0 byte, so size() is the length the C functions see. An odd size gives the
    // extra byte to b: 5 bytes split into 2 and 3.
    std::string a = text.substr(0, half).c_str(), b = text.substr(half).c_str();
    std::u16string wa, wb;
    // Pairs are read low byte first from the uncut text, so 0x34 0x12 gives 0x1234; the masks undo
    // sign extension. A last unpaired byte is dropped.
    for (std::size_t i = 0; i + 1 < half; i += 2)
        wa += static_cast<char16_t>(text[i] & 0xFF | (text[i + 1] & 0xFF) << 8);
    for (std::size_t i = half; i + 1 < text.size(); i += 2)
        wb += static_cast<char16_t>(text[i] & 0xFF | (text[i + 1] & 0xFF) << 8);
    // Cut at the first 0 unit, which mapped relies on.
    wa = wa.c_str();
    wb = wb.c_str();
    one_text(a, wa);
    one_text(b, wb);
    two_texts(a, b, wa, wb);
    return 0;
}
