// SPDX-License-Identifier: MIT
// _Strdate, _Strtime and their wide twins: the local date and time as the
// fixed eight-character text, whatever the locale.
#include "internal.h"
#include "unit_access.h"

#include <ctime>

namespace {

std::tm local_now() noexcept
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    _tzset();  // as below: the run-time reads TZ again only when told to
    localtime_s(&tm, &now);
#else
    tzset();  // localtime_r need not look at TZ again; the zone may have changed
    localtime_r(&now, &tm);
#endif
    return tm;
}

// "AA?BB?CC" and a terminator, each field two digits, into 9 units.
template <typename Unit>
Unit *write_fields(Unit *buf, int a, int b, int c, char sep) noexcept
{
    const int fields[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        tvx::write_unit(buf + 3 * i, static_cast<Unit>('0' + fields[i] / 10 % 10));
        tvx::write_unit(buf + 3 * i + 1, static_cast<Unit>('0' + fields[i] % 10));
        if (i < 2)
            tvx::write_unit(buf + 3 * i + 2, static_cast<Unit>(sep));
    }
    tvx::write_unit(buf + 8, Unit{0});
    return buf;
}

template <typename Unit>
Unit *write_date(Unit *buf) noexcept
{
    std::tm tm = local_now();
    return write_fields(buf, tm.tm_mon + 1, tm.tm_mday, (tm.tm_year % 100 + 100) % 100, '/');
}

template <typename Unit>
Unit *write_time(Unit *buf) noexcept
{
    std::tm tm = local_now();
    // A leap second (60) is shown as 59, keeping the field in 00 to 59.
    return write_fields(buf, tm.tm_hour, tm.tm_min, tm.tm_sec < 60 ? tm.tm_sec : 59, ':');
}

}  // namespace

char *TAVIX_CALL _Strdate(char *buf) { return write_date(buf); }
char *TAVIX_CALL _Strtime(char *buf) { return write_time(buf); }
char16_t *TAVIX_CALL _WStrdate(char16_t *buf) { return write_date(buf); }
char16_t *TAVIX_CALL _WStrtime(char16_t *buf) { return write_time(buf); }
