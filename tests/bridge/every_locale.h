// SPDX-License-Identifier: MIT
// A language key and a country key for each locale of the library, in the
// order of its table; the compiler holds the list to the table's length.
#pragma once

#include "locale/data.h"

#include <iterator>

struct LocaleKeys {
    const char *language, *country;
};

// clang-format off
inline constexpr LocaleKeys kEveryLocale[] = {
    {"chh", "hkg"}, {"chs", "chn"}, {"chi", "sgp"}, {"cht", "twn"}, {"csy", "cze"}, {"dan", "dnk"},
    {"nlb", "bel"}, {"nld", "nld"}, {"ena", "aus"}, {"enc", "can"}, {"eni", "irl"}, {"enz", "nzl"},
    {"eng", "gbr"}, {"enu", "usa"}, {"fin", "fin"}, {"frb", "bel"}, {"frc", "can"}, {"fra", "fra"},
    {"frs", "che"}, {"dea", "aut"}, {"deu", "deu"}, {"des", "che"}, {"ell", "grc"}, {"hun", "hun"},
    {"isl", "isl"}, {"ita", "ita"}, {"its", "che"}, {"jpn", "jpn"}, {"kor", "kor"}, {"nor", "nor"},
    {"non", "nor"}, {"plk", "pol"}, {"ptb", "bra"}, {"ptg", "prt"}, {"rus", "rus"}, {"sky", "svk"},
    {"esm", "mex"}, {"esn", "esp"}, {"esp", "esp"}, {"sve", "swe"}, {"trk", "tur"},
};
// clang-format on
static_assert(std::size(kEveryLocale) == tvx::kLocaleCount, "a locale of the library's table has no keys here");
