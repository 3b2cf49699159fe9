// SPDX-License-Identifier: MIT
// The glibc locales of the peers that a C program would call instead
// (strcoll_l, strxfrm_l, strcasecmp_l, setlocale). They are not installed on
// a bare system: scripts/perf.sh makes them with localedef into a folder of
// the build tree and points LOCPATH there; a program run by hand looks there
// too. A peer whose locale is missing says so instead of running.
#pragma once

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <string>

namespace perf {

inline const char *locale_path()
{
#ifdef TAVIX_PERF_LOCPATH
    setenv("LOCPATH", TAVIX_PERF_LOCPATH, 0);  // unless the caller chose one
#endif
    const char *p = std::getenv("LOCPATH");
    return p ? p : "(unset)";
}

// The locale, opened once; null when glibc cannot find it.
inline locale_t glibc_locale(const std::string &name)
{
    static std::map<std::string, locale_t> opened;
    auto it = opened.find(name);
    if (it == opened.end()) {
        locale_path();
        it = opened.emplace(name, newlocale(LC_ALL_MASK, name.c_str(), nullptr)).first;
    }
    return it->second;
}

inline std::string missing_locale(const std::string &name)
{
    return "glibc locale " + name + " not found under LOCPATH=" + locale_path() +
           " (scripts/perf.sh makes it with localedef)";
}

// The locale for a peer's benchmark, or null after marking the benchmark
// as unable to run.
inline locale_t glibc_locale_or_skip(benchmark::State &state, const std::string &name)
{
    locale_t l = glibc_locale(name);
    if (!l)
        state.SkipWithError(missing_locale(name).c_str());
    return l;
}

}  // namespace perf
