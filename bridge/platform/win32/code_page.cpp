// SPDX-License-Identifier: MIT
// Code pages through the system's own tables. A character without a form is
// an error, never the default character or a best-fit substitute.
#include "../backend.h"

#include <windows.h>

namespace tvx::plat {
namespace {

// Keeps the CPINFO read at opening, so max_char_bytes and is_lead answer without a system call;
// both conversions ask the system each time.
class Win32CodePage final : public CodePage {
public:
    Win32CodePage(UINT number, const CPINFO &info) noexcept : number_(number), info_(info) {}

    int max_char_bytes() const noexcept override { return static_cast<int>(info_.MaxCharSize); }

    bool is_lead(uint8_t byte) const noexcept override
    {
        // LeadByte holds inclusive ranges as byte pairs, ended by zeros: with 0x81, 0x9F, 0xE0,
        // 0xFC, 0, 0 the byte 0xE5 misses the first pair and matches the second.
        for (int i = 0; i + 1 < MAX_LEADBYTES && info_.LeadByte[i]; i += 2)
            if (byte >= info_.LeadByte[i] && byte <= info_.LeadByte[i + 1])
                return true;
        return false;
    }

    bool to_unit(const uint8_t *bytes, int n, char16_t &unit) const noexcept override
    {
        WCHAR out[2];
        int len = MultiByteToWideChar(number_, MB_ERR_INVALID_CHARS, reinterpret_cast<LPCCH>(bytes), n, out, 2);
        // 0 is a failed conversion, such as an invalid sequence; 2 means two units, which one
        // char16_t cannot hold. unit then stays untouched.
        if (len != 1)
            return false;
        unit = static_cast<char16_t>(out[0]);
        return true;
    }

    int from_unit(char16_t unit, uint8_t out[2]) const noexcept override
    {
        WCHAR u = static_cast<WCHAR>(unit);
        char bytes[8];
        BOOL defaulted = FALSE;
        int len = WideCharToMultiByte(number_, WC_NO_BEST_FIT_CHARS, &u, 1, bytes, sizeof bytes, nullptr, &defaulted);
        // A substituted default character still returns a normal length, so only defaulted reveals
        // it.
        if (defaulted || len < 1 || len > 2)
            return 0;
        out[0] = static_cast<uint8_t>(bytes[0]);
        out[1] = static_cast<uint8_t>(len == 2 ? bytes[1] : 0);
        return len;
    }

private:
    UINT number_;
    CPINFO info_;
};

}  // namespace

std::unique_ptr<CodePage> Backend::open_code_page(uint32_t number) const
{
    CPINFO info;
    // 0 is CP_ACP, the system's current ANSI page and not a fixed one, so it is refused before the
    // system is asked.
    if (number == 0 || number > 0xFFFF || !IsValidCodePage(number) || !GetCPInfo(number, &info))
        return nullptr;
    return std::make_unique<Win32CodePage>(number, info);
}

}  // namespace tvx::plat
