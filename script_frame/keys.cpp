// Owns the KeyStateTable. The keyboard handler writes it from the host's message path; the
// queries read it on the script fibre. Every field is one aligned 32-bit store, so the two
// sides need no lock. Tick values are compared by unsigned subtraction so that a release
// that straddles the 32-bit wrap of the tick count is still seen.
#include "keys.h"

KeyRecord keyStates[KeyRecordCount];
std::uint32_t keyPresses[KeyRecordCount];
static std::uint32_t pressesTaken[KeyRecordCount]; // the script side's count of the same

static bool InTable(int key) {
    return key >= 0 && key < KeyRecordCount;
}

void RecordKeyMessage(DWORD key, std::uint16_t, std::uint8_t, int, int, int wasDownBefore,
                      int isUpNow) {
    if (key >= static_cast<DWORD>(KeyRecordCount)) {
        return;
    }
    keyStates[key].stampMs = static_cast<std::uint32_t>(GetTickCount());
    keyStates[key].released = isUpNow;
    if (isUpNow == 0 && wasDownBefore == 0) {
        keyPresses[key] = keyPresses[key] + 1; // one aligned store; only the handler writes it
    }
}

bool KeyPressWaiting(int key) {
    return InTable(key) && keyPresses[key] != pressesTaken[key];
}

void TakeKeyPress(int key) {
    if (KeyPressWaiting(key)) {
        ++pressesTaken[key];
    }
}

void ForgetKeyPresses() {
    for (int key = 0; key < KeyRecordCount; ++key) {
        pressesTaken[key] = keyPresses[key];
    }
}

bool KeyJustReleased(int key) {
    if (!InTable(key)) {
        return false;
    }
    const std::uint32_t now = static_cast<std::uint32_t>(GetTickCount());
    if (now - keyStates[key].stampMs < KeyReleaseWindowMs && keyStates[key].released != 0) {
        ClearKeyRecord(key);
        return true;
    }
    return false;
}

// A cleared record (stamp 0) means no message since: it must not count as held in the first
// 5000 ms after the tick count wraps, when "now - 0" is small again.
bool KeyHeld(int key) {
    if (!InTable(key) || keyStates[key].stampMs == 0) {
        return false;
    }
    const std::uint32_t now = static_cast<std::uint32_t>(GetTickCount());
    return now - keyStates[key].stampMs < KeyHoldWindowMs && keyStates[key].released == 0;
}

void ClearKeyRecord(int key) {
    if (!InTable(key)) {
        return;
    }
    keyStates[key].stampMs = 0;
    keyStates[key].released = 0;
}
