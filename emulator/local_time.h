// The emulated game's local date and time, for GetLocalTime on both builds: a fixed start plus
// the game's tick count, so that a log's start line is the same in every run.
#pragma once

#include <cstdint>

struct EmulatedDateTime {
    int year, month, dayOfWeek, day, hour, minute, second, milliseconds; // month 1-12, Sunday 0
};

// 2013-09-17 00:00:00, a Tuesday, at tick 0. The tick count spans under 50 days, so the date is
// walked on a day at a time.
inline EmulatedDateTime EmulatedLocalTime(std::uint32_t tickMs) {
    EmulatedDateTime t{2013, 9, 2, 17, 0, 0, 0, 0};
    const std::uint32_t seconds = tickMs / 1000;
    for (std::uint32_t day = 0; day < seconds / 86400; ++day) {
        const bool leap = t.year % 4 == 0 && (t.year % 100 != 0 || t.year % 400 == 0);
        static const int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int monthDays = t.month == 2 && leap ? 29 : Days[t.month - 1];
        t.dayOfWeek = (t.dayOfWeek + 1) % 7;
        if (++t.day > monthDays) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
    t.hour = static_cast<int>(seconds % 86400 / 3600);
    t.minute = static_cast<int>(seconds % 3600 / 60);
    t.second = static_cast<int>(seconds % 60);
    t.milliseconds = static_cast<int>(tickMs % 1000);
    return t;
}
