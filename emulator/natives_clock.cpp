// Natives of the game clock. Months are zero-based here as in the game; a time or month out
// of range is a fault, since the game would answer with an unpredictable date.
#include <cstdio>

#include "native_handlers.h"

void Native_GET_CLOCK_HOURS(const NativeCall& call) {
    call.ReturnInt(W().clock.hour);
}
void Native_GET_CLOCK_MINUTES(const NativeCall& call) {
    call.ReturnInt(W().clock.minute);
}
void Native_GET_CLOCK_YEAR(const NativeCall& call) {
    call.ReturnInt(W().clock.year);
}
void Native_GET_CLOCK_MONTH(const NativeCall& call) {
    call.ReturnInt(W().clock.month);
}
void Native_GET_CLOCK_DAY_OF_MONTH(const NativeCall& call) {
    call.ReturnInt(W().clock.day);
}

void Native_SET_CLOCK_TIME(const NativeCall& call) {
    const int hour = call.Int(0), minute = call.Int(1), second = call.Int(2);
    char text[64];
    std::snprintf(text, sizeof text, "%d:%d:%d", hour, minute, second);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        G().Fault(std::string("SET_CLOCK_TIME out of range: ") + text);
        return;
    }
    GameClock& c = W().clock;
    c.hour = hour;
    c.minute = minute;
    c.second = second;
    std::snprintf(text, sizeof text, "clock set to %02d:%02d", hour, minute);
    G().Event(text);
}

// The day is not checked against the month's length: the clock puts it right as it runs on.
void Native_SET_CLOCK_DATE(const NativeCall& call) {
    const int day = call.Int(0), month = call.Int(1), year = call.Int(2);
    char text[64];
    if (month < 0 || month > 11 || day < 1 || year < FirstClockYear || year > LastClockYear) {
        std::snprintf(text, sizeof text, "day %d, month %d, year %d", day, month, year);
        G().Fault(std::string("SET_CLOCK_DATE out of range: ") + text);
        return;
    }
    GameClock& c = W().clock;
    c.day = day;
    c.month = month;
    c.year = year;
    std::snprintf(text, sizeof text, "date set to %04d-%02d-%02d", year, month + 1, day);
    G().Event(text);
}
