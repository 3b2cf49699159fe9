// SPDX-License-Identifier: MIT
// The wide scans and comparisons beside their peers: the C library's
// functions on its 32-bit wchar_t text of the same length and on bytes, and
// ICU's UTF-16 functions. Beyond the short size every pair works on the same
// number of bytes, so a time ratio below 1 means more bytes per second than
// the peer; at the short size (16 characters of each type) every export is
// also paired with strlen on 16 bytes, also where the text ends just before a
// page does. Run with AVX2 turned off (cpu_level.h), it measures the SSE2
// forms at the short size and at 4 KiB alone, each row marked SSE2.
#include "cpu_level.h"
#include "peer_ratio.h"
#include "sizes.h"

#include <tavix/tavix.h>

#include <unicode/ustring.h>

#include <cstring>
#include <cstdint>
#include <cwchar>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// units characters from 'a' to 'y', so 'z' is never found, and a terminator.
template <class C>
std::vector<C> text(std::size_t units)
{
    std::vector<C> s(units + 1);
    for (std::size_t i = 0; i < units; ++i)
        s[i] = static_cast<C>('a' + i % 25);
    return s;
}

// Two texts of units characters of type C, equal or (upper) the second in
// capitals, as they fall on the heap or ending 16 bytes before the end of a
// page.
template <class C>
struct Pair {
    Pair(std::size_t units, bool page_end, bool upper) : a(text<C>(units)), b(text<C>(units))
    {
        if (upper)
            for (std::size_t i = 0; i < units; ++i)
                b[i] = static_cast<C>(b[i] - 0x20);
        pa = a.data(), pb = b.data();
        if (page_end) {
            std::size_t bytes = (units + 1) * sizeof(C);
            pages.assign(3 * 4096, 0);
            auto end = (reinterpret_cast<std::uintptr_t>(pages.data()) + 4095) / 4096 * 4096 + 4096;
            auto *first = reinterpret_cast<char *>(end - 16 - bytes);
            std::memcpy(first, a.data(), bytes);
            std::memcpy(first + 4096, b.data(), bytes);  // the next page, the same place in it
            pa = reinterpret_cast<const C *>(first), pb = reinterpret_cast<const C *>(first + 4096);
        }
    }
    std::vector<C> a, b;
    std::vector<char> pages;
    const C *pa, *pb;
};

struct Place {
    bool page_end = false;
    bool upper = false;  // the second text in capitals
};

// Times f(a, b, n) on two texts of units characters of type C.
template <class C, class F>
auto timed(std::size_t units, F f, Place at = {})
{
    return [units, f, at](benchmark::State &state) {
        Pair<C> texts(units, at.page_end, at.upper);
        const C *pa = texts.pa, *pb = texts.pb;
        for (auto _ : state) {
            benchmark::DoNotOptimize(pa);
            benchmark::DoNotOptimize(pb);
            benchmark::DoNotOptimize(f(pa, pb, units + 1));
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * units * sizeof(C)));
    };
}

using perf::kSizes;
using perf::Size;

// Results of every kind as one type.
template <class T>
std::size_t as_size(T v)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<std::uintptr_t>(v);
    else
        return static_cast<std::size_t>(v);
}

#define CALL(type, body) [](const type *a, const type *b, std::size_t n) { (void)b; (void)n; return as_size(body); }

const auto kStrlen = CALL(char, std::strlen(a));

const bool kSse2 = perf::sse2_only();

// The goals of a run: with AVX2 the library's own forms, without it the
// SSE2 forms beside glibc's forms without AVX2.
const perf::Goal kShortVsStrlen{kSse2 ? 1.3 : 1.2,
                                "the export's call and the vector set-up are most of a 16-unit scan"};
const perf::Goal kShortVsWchar{kSse2 ? 1.3 : 1.0, "a short scan pays the call and a check of the page end"};
const perf::Goal kLong{kSse2 ? 1.1 : 1.5, "a wide scan should run at the C library's bytes per second"};

// One export against its wchar_t, byte and ICU peers, and strlen at the short size.
template <class Ours, class Wide, class Narrow, class Icu>
void family(const Size &size, const char *name, Ours ours, const char *wide_name, Wide wide,
            const char *narrow_name, Narrow narrow, const char *icu_name, Icu icu)
{
    const std::string at = size.name + perf::level_suffix();
    auto us = timed<char16_t>(size.units<char16_t>(), ours);
    const bool short_size = size.bytes == 0;
    perf::compare(name, wide_name, at, us, timed<wchar_t>(size.units<wchar_t>(), wide),
                  short_size ? kShortVsWchar : kLong);
    if (std::string(narrow_name) != "strlen" || !short_size)
        perf::compare(name, narrow_name, at, us, timed<char>(size.units<char>(), narrow),
                      short_size ? perf::Goal{} : kLong);
    if (!kSse2)
        perf::compare(name, icu_name, at, us, timed<UChar>(size.units<UChar>(), icu));
    if (!short_size)
        return;
    const Place end{.page_end = true};
    perf::compare(name, "strlen", at, us, timed<char>(size.units<char>(), kStrlen), kShortVsStrlen);
    const std::string page_end = std::string(name) + "_page_end";
    auto us_at_end = timed<char16_t>(size.units<char16_t>(), ours, end);
    perf::compare(page_end, "strlen_page_end", at, us_at_end, timed<char>(size.units<char>(), kStrlen, end),
                  kShortVsStrlen);
    perf::compare(page_end, std::string(wide_name) + "_page_end", at, us_at_end,
                  timed<wchar_t>(size.units<wchar_t>(), wide, end), kShortVsWchar);
}

void families(const Size &s)
{
    family(s, "Wcslen", CALL(char16_t, Wcslen(a)), "wcslen", CALL(wchar_t, std::wcslen(a)), "strlen", kStrlen,
           "u_strlen", CALL(UChar, u_strlen(a)));
    family(s, "Wcschr", CALL(char16_t, Wcschr(a, 'z')), "wcschr", CALL(wchar_t, std::wcschr(a, L'z')), "strchr",
           CALL(char, std::strchr(a, 'z')), "u_strchr", CALL(UChar, u_strchr(a, u'z')));
    family(s, "Wcsrchr", CALL(char16_t, Wcsrchr(a, 'z')), "wcsrchr", CALL(wchar_t, std::wcsrchr(a, L'z')),
           "strrchr", CALL(char, std::strrchr(a, 'z')), "u_strrchr", CALL(UChar, u_strrchr(a, u'z')));
    family(s, "Wcscmp", CALL(char16_t, Wcscmp(a, b)), "wcscmp", CALL(wchar_t, std::wcscmp(a, b)), "strcmp",
           CALL(char, std::strcmp(a, b)), "u_strcmp", CALL(UChar, u_strcmp(a, b)));
    family(s, "Wcsncmp", CALL(char16_t, Wcsncmp(a, b, static_cast<uint32_t>(n))), "wcsncmp",
           CALL(wchar_t, std::wcsncmp(a, b, n)), "strncmp", CALL(char, std::strncmp(a, b, n)), "u_strncmp",
           CALL(UChar, u_strncmp(a, b, static_cast<int32_t>(n))));
}

// _Wcsicmp in "C" on 8 units equal but for case (16 bytes), beside strlen on
// 16 bytes and glibc's wcscasecmp on 8 wchar_t, also at a page end.
void case_blind()
{
    const std::string at = "8" + perf::level_suffix();
    const auto ours = CALL(char16_t, _Wcsicmp(a, b));
    const auto peer = CALL(wchar_t, wcscasecmp(a, b));
    for (bool page_end : {false, true}) {
        const Place place{.page_end = page_end, .upper = true};
        const std::string tail = page_end ? "_page_end" : "";
        auto us = timed<char16_t>(8, ours, place);
        perf::compare("_Wcsicmp" + tail, "strlen_16B" + tail, at, us, timed<char>(16, kStrlen, place),
                      kShortVsStrlen);
        perf::compare("_Wcsicmp" + tail, "wcscasecmp" + tail, at, us, timed<wchar_t>(8, peer, place),
                      kShortVsWchar);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    for (const Size &size : kSizes)
        if (!kSse2 || size.bytes <= 4096)
            families(size);
    case_blind();
    if (const char *why = kSse2 ? perf::sse2_not_forced() : nullptr)
        return perf::report_unmeasured(why);
    return perf::run_with_ratios(argc, argv,
                                 kSse2 ? "SSE2 forms, AVX2 off: at most 1.30 over glibc at 16 units, 1.10 at 4KiB"
                                       : "goals: at 16 at most 1.20 over strlen on 16 bytes and 1.00 over the C "
                                         "library's wchar_t; beyond, at most 1.50 over the C library");
}
