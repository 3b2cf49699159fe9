// SPDX-License-Identifier: MIT
// The instruction set the library's vector forms run with here: AVX2, or
// SSE2 when glibc's tunables turn AVX2 off (scripts/perf.sh runs the case and
// wide programs once more with GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2), as
// Windows DLLs and CPUs without AVX2 run them. glibc's own string functions
// then take their forms without AVX2 as well.
#pragma once

#include <sys/platform/x86.h>

#include <dlfcn.h>

#include <fstream>
#include <iterator>
#include <string>

namespace perf {

inline bool sse2_only() { return !CPU_FEATURE_ACTIVE(AVX2); }

// What a row's name carries to tell the two runs apart.
inline std::string level_suffix() { return sse2_only() ? "/SSE2" : ""; }

// Why the SSE2 forms cannot be forced from outside, or null when they can:
// the tunables reach a library that asks glibc for the CPU's features, not
// one that reads them from the CPU itself.
inline const char *sse2_not_forced()
{
    Dl_info info{};
    void *export_address = dlsym(RTLD_DEFAULT, "Wcslen");
    if (!export_address || !dladdr(export_address, &info) || !info.dli_fname)
        return "the library's file was not found";
    std::ifstream file(info.dli_fname, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.find("__x86_get_cpuid_feature_leaf") == std::string::npos)
        return "the library reads the CPU's features itself, so glibc's tunables cannot turn its AVX2 forms off";
    return nullptr;
}

}  // namespace perf
