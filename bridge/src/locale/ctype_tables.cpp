// SPDX-License-Identifier: MIT
// The character tables of LC_CTYPE, built once per code page and locale
// from the platform's database and kept for the process.
#include "locale/ctype_tables.h"

#include "locale_db.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace tvx {
namespace {

// Builds the tables that turn bytes into UTF-16 units and back, and joins them to a locale's case
// mapping. ctype_tables drives it: code_page and case_tables each find or build their half, and
// build_ctype derives the narrow tables from the two. Results stay in function-local statics that
// are never erased, so the raw pointers between them stay valid. Those maps have no lock of their
// own, so the caller's lock must cover every lookup.
std::unique_ptr<CodePageTables> c_tables()
{
    auto t = std::make_unique<CodePageTables>();
    t->number = 0;
    t->encode = std::make_unique<uint16_t[]>(0x10000);
    for (int b = 0; b < 256; ++b) {
        t->lead[b] = false;
        t->single[b] = t->decoded[b] = static_cast<char16_t>(b);
        t->encode[b] = static_cast<uint16_t>(b);
    }
    t->two_byte = false;
    t->ascii_same = t->printable_same = true;
    t->lead_ranges = false;
    t->has_kana = false;
    return t;
}

// The set of bytes as at most two ranges, each its first byte and its span
// over 16 bytes; false when it needs more or is empty. A second range not
// needed repeats the first.
bool as_ranges(const bool (&set)[256], uint8_t (&first)[2][16], uint8_t (&span)[2][16]) noexcept
{
    int ranges = 0;
    for (int b = 0; b < 256; ++b) {
        // A range starts at a set byte whose predecessor is clear, so bytes inside a range already
        // measured are skipped. Leads 0x81 to 0x9F and 0xE0 to 0xFC give firsts 0x81 and 0xE0 with
        // spans 0x1E and 0x1C.
        if (!set[b] || (b > 0 && set[b - 1]))
            continue;
        if (ranges == 2)
            return false;
        int end = b;
        while (end < 255 && set[end + 1])
            ++end;
        std::memset(first[ranges], b, 16);
        std::memset(span[ranges], end - b, 16);
        ++ranges;
    }
    // Left zeroed, the second range would be first 0 with span 0, and the vector step would take
    // the terminator for a lead byte.
    if (ranges == 1) {
        std::memcpy(first[1], first[0], 16);
        std::memcpy(span[1], span[0], 16);
    }
    return ranges > 0;
}

std::unique_ptr<CodePageTables> build_code_page(uint32_t number)
{
    auto cp = plat::locale_db().open_code_page(number);
    // Longer characters would not fit the 16-bit index of pairs or the 16-bit values of encode.
    if (!cp || cp->max_char_bytes() > 2)
        return nullptr;
    auto t = std::make_unique<CodePageTables>();
    t->number = number;
    t->encode = std::make_unique<uint16_t[]>(0x10000);
    bool any_lead = false;
    for (int b = 0; b < 256; ++b) {
        uint8_t byte = static_cast<uint8_t>(b);
        t->lead[b] = cp->is_lead(byte);
        any_lead |= t->lead[b];
        // A lead byte has no unit by itself, so it is marked without asking the platform.
        if (t->lead[b] || !cp->to_unit(&byte, 1, t->single[b]))
            t->single[b] = kNoUnit;
        t->decoded[b] = t->single[b] == kNoUnit ? u'\uFFFD' : t->single[b];
    }
    t->two_byte = any_lead;
    t->ascii_same = t->printable_same = true;
    // Byte 0 is left out as the terminator. A page that moves only a control such as 0x1A loses
    // ascii_same but keeps printable_same, and decode may still take its vector steps.
    for (int b = 1; b < 0x80; ++b) {
        t->ascii_same &= t->single[b] == b;
        t->printable_same &= t->single[b] == b || b < 0x20 || b == 0x7F;
    }
    t->lead_ranges = as_ranges(t->lead, t->lead_first, t->lead_span);
    t->has_kana = false;
    for (int b = 0; b < 256; ++b)
        t->has_kana |= plat::is_kana(t->single[b]);
    if (any_lead) {
        t->pairs = std::make_unique<char16_t[]>(0x10000);
        for (int i = 0; i < 0x10000; ++i) {
            uint8_t bytes[2] = {static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
            // A zero second byte ends the text, so it never counts as a trail. Index 0x8140 stands
            // for lead 0x81 and trail 0x40.
            if (!t->lead[bytes[0]] || bytes[1] == 0 || !cp->to_unit(bytes, 2, t->pairs[i]))
                t->pairs[i] = kNoUnit;
            t->has_kana |= plat::is_kana(t->pairs[i]);
        }
    }
    for (uint32_t u = 1; u < 0x10000; ++u) {
        uint8_t out[2];
        int n = cp->from_unit(static_cast<char16_t>(u), out);
        // Bytes 0x82 and 0xA0 are stored as 0x82A0. Any length other than 1 or 2 gives 0, which
        // readers take as no counterpart.
        t->encode[u] = static_cast<uint16_t>(n == 1 ? out[0] : n == 2 ? out[0] << 8 | out[1] : 0);
    }
    return t;
}

struct CaseTables {
    std::unique_ptr<char16_t[]> lower, upper;
};

// Case mappings differ between only a few locales: equal ones are shared.
const CaseTables *case_tables(const char *tag)
{
    static std::map<std::string, const CaseTables *, std::less<>> of_tag;
    if (auto it = of_tag.find(tag); it != of_tag.end())
        return it->second;
    static std::vector<std::unique_ptr<CaseTables>> known;
    const CaseTables *&slot = of_tag[tag];
    auto t = std::make_unique<CaseTables>();
    t->lower = std::make_unique<char16_t[]>(0x10000);
    t->upper = std::make_unique<char16_t[]>(0x10000);
    plat::locale_db().case_tables(tag, t->lower.get(), t->upper.get());
    // Each table is 65536 units of two bytes, hence 0x20000. Returning the known pointer also lets
    // ctype_tables share one result between such tags.
    for (const auto &k : known)
        if (std::memcmp(k->lower.get(), t->lower.get(), 0x20000) == 0 &&
            std::memcmp(k->upper.get(), t->upper.get(), 0x20000) == 0)
            return slot = k.get();
    // Growth of the vector moves only the owning pointers, so addresses already handed out stay
    // good.
    known.push_back(std::move(t));
    return slot = known.back().get();
}

const CodePageTables *code_page(uint32_t number)
{
    static std::map<uint32_t, std::unique_ptr<CodePageTables>> known;
    auto it = known.find(number);
    // A null result is stored as well, so a code page that cannot be served is opened only once.
    if (it == known.end())
        it = known.emplace(number, build_code_page(number)).first;
    return it->second.get();
}

// The byte a single-byte character becomes under map, or the byte itself.
uint8_t map_byte(const CodePageTables &cp, const char16_t *map, int b) noexcept
{
    char16_t u = cp.single[b];
    if (u == kNoUnit)
        return static_cast<uint8_t>(b);
    // From byte to unit, through the case map, and back to a byte. A mapped unit without a byte
    // (0) or needing two bytes (256 or more) leaves the byte as it was, since narrow case tables
    // replace one byte by one byte.
    uint16_t e = cp.encode[map[u]];
    return static_cast<uint8_t>(e != 0 && e < 256 ? e : b);
}

// The result borrows cp and the wide case arrays and owns only its narrow tables, so both
// arguments must outlive it.
std::unique_ptr<CtypeTables> build_ctype(const CodePageTables *cp, const CaseTables *cases)
{
    auto t = std::make_unique<CtypeTables>();
    t->cp = cp;
    t->lower = cases->lower.get();
    t->upper = cases->upper.get();
    const auto &db = plat::locale_db();
    for (int b = 0; b < 256; ++b) {
        t->narrow_lower[b] = map_byte(*cp, t->lower, b);
        t->narrow_upper[b] = map_byte(*cp, t->upper, b);
        t->narrow_space[b] = cp->single[b] != kNoUnit && db.is_space(cp->single[b]);
    }
    return t;
}

}  // namespace

const CodePageTables &c_code_page() noexcept
{
    static const std::unique_ptr<CodePageTables> c = c_tables();
    return *c;
}

const CtypeTables *ctype_tables(uint32_t number, const char *tag)
{
    const CodePageTables *cp = code_page(number);
    if (!cp)
        return nullptr;
    const CaseTables *cases = case_tables(tag);
    // Pointers can serve as the key because both caches return the same address for the same
    // content.
    static std::map<std::pair<const CodePageTables *, const CaseTables *>, std::unique_ptr<CtypeTables>> known;
    auto &slot = known[{cp, cases}];
    if (!slot)
        slot = build_ctype(cp, cases);
    return slot.get();
}

// One bit per unit, 0x2000 bytes in all: unit u is bit u & 7 of byte u >> 3, so U+3000 is bit 0 of
// byte 0x600. The static's initializer runs once, on the first call.
const uint8_t *wide_space_bits()
{
    static const std::unique_ptr<uint8_t[]> bits = [] {
        auto b = std::make_unique<uint8_t[]>(0x2000);
        for (uint32_t u = 0; u < 0x10000; ++u)
            if (plat::locale_db().is_space(static_cast<char16_t>(u)))
                b[u >> 3] |= static_cast<uint8_t>(1u << (u & 7));
        return b;
    }();
    return bits.get();
}

}  // namespace tvx
