// GetTickCount, GetLocalTime and GetAsyncKeyState for the Linux build: they answer from the
// emulated game's virtual time and keyboard, so every run can be replayed.
#include "game.h"
#include "local_time.h"

extern "C" {

DWORD GetTickCount(void) {
    return currentGame != nullptr ? currentGame->Now() : 0;
}

void GetLocalTime(LocalTime* time) {
    const EmulatedDateTime t = EmulatedLocalTime(currentGame != nullptr ? currentGame->Now() : 0);
    *time = LocalTime{
        static_cast<std::uint16_t>(t.year),      static_cast<std::uint16_t>(t.month),
        static_cast<std::uint16_t>(t.dayOfWeek), static_cast<std::uint16_t>(t.day),
        static_cast<std::uint16_t>(t.hour),      static_cast<std::uint16_t>(t.minute),
        static_cast<std::uint16_t>(t.second),    static_cast<std::uint16_t>(t.milliseconds)};
}

short GetAsyncKeyState(int virtualKey) {
    return currentGame != nullptr ? currentGame->AsyncKeyState(virtualKey) : 0;
}

} // extern "C"
