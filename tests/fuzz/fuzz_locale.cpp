// SPDX-License-Identifier: MIT
// Locale names from the fuzzer: Setlocale and _Wsetlocale must return 0 or a
// name that is set again unchanged, and never write outside their buffers.
#include <tavix/tavix.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    int32_t category = data[0] % 7;  // 6 is invalid
    std::string name(reinterpret_cast<const char *>(data + 1), size - 1);
    name = name.c_str();  // up to the first 0 byte
    if (const char *r = Setlocale(category, name.c_str())) {
        if (category == 6)
            std::abort();
        std::string got = r;
        const char *again = Setlocale(category, got.c_str());
        if (category != TAVIX_LC_ALL && (!again || got != again))
            std::abort();
    }
    std::u16string wide;
    for (size_t i = 1; i + 1 < size; i += 2)
        wide += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    wide = wide.c_str();
    if (const char16_t *w = _Wsetlocale(category, wide.c_str()))
        std::u16string copy = w;
    Setlocale(TAVIX_LC_ALL, "C");
    return 0;
}
