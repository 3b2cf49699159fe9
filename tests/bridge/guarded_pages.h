// SPDX-License-Identifier: MIT
// Two readable pages between two that fault on any access, for showing that
// a function reads nothing beyond the text it was given.
#pragma once

#include <cstddef>
#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

class GuardedPages {
public:
#if defined(_WIN32)
    GuardedPages()
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        page_ = info.dwPageSize;
        base_ = static_cast<char *>(VirtualAlloc(nullptr, 4 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old;
        if (!base_ || !VirtualProtect(base_, page_, PAGE_NOACCESS, &old) ||
            !VirtualProtect(base_ + 3 * page_, page_, PAGE_NOACCESS, &old))
            std::abort();
    }
    ~GuardedPages() { VirtualFree(base_, 0, MEM_RELEASE); }
#else
    GuardedPages()
    {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void *map = mmap(nullptr, 4 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED)
            std::abort();
        base_ = static_cast<char *>(map);
        if (mprotect(base_, page_, PROT_NONE) != 0 || mprotect(base_ + 3 * page_, page_, PROT_NONE) != 0)
            std::abort();
    }
    ~GuardedPages() { munmap(base_, 4 * page_); }
#endif
    GuardedPages(const GuardedPages &) = delete;
    GuardedPages &operator=(const GuardedPages &) = delete;

    std::size_t page() const { return page_; }
    // The first readable byte, the boundary between the two readable pages,
    // and the end of the readable bytes.
    char *start_bytes() const { return base_ + page_; }
    char *middle_bytes() const { return base_ + 2 * page_; }
    char *end_bytes() const { return base_ + 3 * page_; }
    char16_t *start() const { return reinterpret_cast<char16_t *>(start_bytes()); }
    char16_t *middle() const { return reinterpret_cast<char16_t *>(middle_bytes()); }
    char16_t *end() const { return reinterpret_cast<char16_t *>(end_bytes()); }

private:
    std::size_t page_;
    char *base_;
};
