// SPDX-License-Identifier: MIT
// Collation and sort keys of text under 256 units take no memory from the
// heap: the library's own allocations are counted here, where the program's
// operator new stands in for the one the library calls.
#include <gtest/gtest.h>
#include <tavix/tavix.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long> allocations{0};

void *counted(std::size_t n) noexcept
{
    ++allocations;
    return std::malloc(n ? n : 1);
}
}  // namespace

// The replacements pair malloc with free; GCC, seeing free called where a
// pointer from operator new arrives, cannot tell.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void *operator new(std::size_t n)
{
    if (void *p = counted(n))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t n) { return operator new(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept { return counted(n); }
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept { return counted(n); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(CollateMemory, ShortTextTakesNothingFromTheHeap)
{
#ifdef _WIN32
    GTEST_SKIP() << "the DLL carries its own operator new";
#endif
    // 255 units: mixed case and accents, kana, ideographs, and hyphens.
    std::u16string mixed, kana, ideographs, marked;
    for (int i = 0; i < 255; ++i) {
        mixed += i % 2 ? u'\u00E4' : u'B';
        kana += static_cast<char16_t>(0x30A1 + i % 80);
        ideographs += static_cast<char16_t>(0x4E00 + i * 37);
        marked += i % 3 ? u'a' : u'-';
    }
    std::string narrow(255, 'x');
    for (int i = 0; i < 255; i += 2)
        narrow[i] = i % 3 ? '\xE4' : '-';
    for (const char *locale : {"english", "german", "japanese", "chinese"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(Setlocale(TAVIX_LC_ALL, locale), nullptr);
        Strcoll("warm", "up");  // what a locale opens once is not counted
        char key[4096];
        char16_t wkey[4096];
        long before = allocations.load();
        for (const std::u16string *s : {&mixed, &kana, &ideographs, &marked}) {
            Wcscoll(s->c_str(), mixed.c_str());
            _Wcsicoll(s->c_str(), kana.c_str());
            _Wcsnicoll(s->c_str(), marked.c_str(), 200);
            EXPECT_LT(Wcsxfrm(wkey, s->c_str(), 4096), 4096u);
        }
        Strcoll(narrow.c_str(), "abc");
        _Strnicoll(narrow.c_str(), narrow.c_str(), 255);
        EXPECT_LE(Strxfrm(key, narrow.c_str(), sizeof key), sizeof key);
        EXPECT_EQ(allocations.load() - before, 0);
    }
    Setlocale(TAVIX_LC_ALL, "C");
}

}  // namespace
