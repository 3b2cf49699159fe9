// Tavix.dll as a run-time caller reaches it: by file name, then by export.
#pragma once

#include <windows.h>

#include <cstdint>

inline HMODULE tavix_dll()
{
    static HMODULE module = LoadLibraryA("Tavix.dll");
    return module;
}

inline const void *tavix_proc(const char *name_or_ordinal)
{
    return reinterpret_cast<const void *>(GetProcAddress(tavix_dll(), name_or_ordinal));
}

inline const void *tavix_proc(uint32_t ordinal) { return tavix_proc(MAKEINTRESOURCEA(ordinal)); }
