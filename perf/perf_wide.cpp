// SPDX-License-Identifier: MIT
// The wide scans and comparisons beside their peers: the C library's
// functions on its 32-bit wchar_t and on bytes, and ICU's UTF-16 functions.
// Every pair works on the same number of bytes (16 characters each for the
// short size), so a time ratio below 1 means more bytes per second than the
// peer; at the short size every export is also paired with strlen.
#include "peer_ratio.h"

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

// Two equal texts of units characters of type C, as they fall on the heap
// or ending 16 bytes before the end of a page.
template <class C>
struct Pair {
    Pair(std::size_t units, bool page_end) : a(text<C>(units)), b(text<C>(units))
    {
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

// Times f(a, b, n) on two equal texts of units characters of type C.
template <class C, class F>
auto timed(std::size_t units, F f, bool page_end = false)
{
    return [units, f, page_end](benchmark::State &state) {
        Pair<C> texts(units, page_end);
        const C *pa = texts.pa, *pb = texts.pb;
        for (auto _ : state) {
            benchmark::DoNotOptimize(pa);
            benchmark::DoNotOptimize(pb);
            benchmark::DoNotOptimize(f(pa, pb, units + 1));
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * units * sizeof(C)));
    };
}

struct Size {
    std::size_t bytes;  // 0: the short size
    std::string name;
    template <class C>
    std::size_t units() const
    {
        return bytes == 0 ? 16 : bytes / sizeof(C);
    }
};

const Size kSizes[] = {{0, "16"}, {4096, "4KiB"}, {1 << 20, "1MiB"}};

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

// One export against its wchar_t, byte and ICU peers, and strlen at the short size.
template <class Ours, class Wide, class Narrow, class Icu>
void family(const Size &size, const char *name, Ours ours, const char *wide_name, Wide wide,
            const char *narrow_name, Narrow narrow, const char *icu_name, Icu icu)
{
    auto us = timed<char16_t>(size.units<char16_t>(), ours);
    // The wide scans stay at the C library's speed beyond the short size.
    const double keep = size.bytes == 0 ? 0 : 1.5;
    perf::compare(name, wide_name, size.name, us, timed<wchar_t>(size.units<wchar_t>(), wide), keep);
    if (std::string(narrow_name) != "strlen" || size.bytes != 0)
        perf::compare(name, narrow_name, size.name, us, timed<char>(size.units<char>(), narrow), keep);
    perf::compare(name, icu_name, size.name, us, timed<UChar>(size.units<UChar>(), icu));
    if (size.bytes != 0)
        return;
    // At the short size every one within 1.2 of strlen on 16 bytes, also
    // where the text ends 16 bytes before a page does.
    perf::compare(name, "strlen", size.name, us, timed<char>(size.units<char>(), kStrlen), 1.2);
    perf::compare(std::string(name) + "_page_end", "strlen_page_end", size.name,
                  timed<char16_t>(size.units<char16_t>(), ours, true), timed<char>(size.units<char>(), kStrlen, true),
                  1.2);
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

}  // namespace

int main(int argc, char **argv)
{
    for (const Size &size : kSizes)
        families(size);
    return perf::run_with_ratios(argc, argv,
                                 "goals: at 4KiB and 1MiB at most 1.50 over the C library (0.66 of its bytes "
                                 "per second) and at most 0.10 over ICU at 4KiB; at 16 at most 1.20 over strlen");
}
