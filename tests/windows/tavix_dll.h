// SPDX-License-Identifier: MIT
// Tavix.dll as a run-time caller reaches it: by file name, then by export,
// with what the export table says of each export.
#pragma once

#include <tavix/exports.h>

#include <windows.h>

#include <cstdint>
#include <string_view>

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

struct Export {
    uint32_t ordinal;
    const char *name;
    uint32_t arity;
    bool real;  // a double result: on the x87 stack on 32-bit x86
    bool wide;  // takes and returns wide strings
};

constexpr uint32_t arity(std::string_view args)
{
    if (args == "(VOID)")
        return 0;
    uint32_t n = 1;
    for (char c : args)
        n += c == ',';
    return n;
}

#define TVX_ROW(ordinal, name, result, args, note) \
    {ordinal, #name, arity(#args), std::string_view(#result) == "DOUBLE", ordinal >= 300},
inline constexpr Export kExports[] = {TAVIX_EXPORT_TABLE(TVX_ROW)};
#undef TVX_ROW

inline const Export *by_ordinal(uint32_t ordinal)
{
    for (const Export &e : kExports)
        if (e.ordinal == ordinal)
            return &e;
    return nullptr;
}

inline const Export *by_name(std::string_view name)
{
    for (const Export &e : kExports)
        if (name == e.name)
            return &e;
    return nullptr;
}
