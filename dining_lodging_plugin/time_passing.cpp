// The time a meal or a night brings: the clock moved on by half an hour or ten hours, and the
// date by a day past midnight, through the month's and the year's ends and leap days.
#include "natives.h"
#include "supperwell.h"

constexpr int MealMinutes = 30;
constexpr int NightHours = 10;

static bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

static int DaysInMonth(int month, int year) {
    static const int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 0-11 (the game's own date out of range already) counts 31 days: only the
    // day moves on.
    const bool known = month >= 0 && month <= 11;
    return !known ? 31 : month == 1 && IsLeapYear(year) ? 29 : Days[month];
}

// The game's month is zero-based. The day never goes past the month's end: the last day of a
// month moves to the first of the next, and 31 December to 1 January of the next year.
static void MoveDateOnOneDay() {
    int year = GET_CLOCK_YEAR();
    int month = GET_CLOCK_MONTH();
    int day = GET_CLOCK_DAY_OF_MONTH() + 1;
    if (day > DaysInMonth(month, year)) {
        day = 1;
        if (month == 11) {
            month = 0;
            ++year;
        } else if (month >= 0 && month < 11) {
            ++month;
        }
    }
    SET_CLOCK_DATE(day, month, year);
}

void PassMealTime() {
    int hour = GET_CLOCK_HOURS();
    int minute = GET_CLOCK_MINUTES() + MealMinutes;
    if (minute >= 60) {
        minute -= 60;
        ++hour;
    }
    if (hour >= 24) {
        // Setting the time never moves the date on by itself: a meal past midnight does it.
        hour = 0;
        MoveDateOnOneDay();
    }
    SET_CLOCK_TIME(hour, minute, 0);
}

void PassNight() {
    int hour = GET_CLOCK_HOURS() + NightHours;
    const int minute = GET_CLOCK_MINUTES();
    if (hour >= 24) {
        hour -= 24;
        MoveDateOnOneDay();
    }
    SET_CLOCK_TIME(hour, minute, 0);
}
