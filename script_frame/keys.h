// The KeyStateTable: what the keyboard handler last heard of each virtual key, and the two
// queries the script code asks of it. Chords are not read here but polled with
// GetAsyncKeyState by the steps that use them.
#pragma once

#include <cstdint>

#include "host.h"

struct KeyRecord {
    std::uint32_t stampMs; // tick count of the key's last message; 0 after clearing
    std::int32_t released; // nonzero when that message was a release
};

constexpr int KeyRecordCount = 255; // codes 0..254; 255 and above are never recorded
extern KeyRecord keyStates[KeyRecordCount];
// Presses (a down message that is no repeat) the handler has heard of each key, counted on:
// a menu takes them one by one, so a tap between two polls still counts.
extern std::uint32_t keyPresses[KeyRecordCount];

constexpr std::uint32_t KeyReleaseWindowMs = 100;
constexpr std::uint32_t KeyHoldWindowMs = 5000;

void RecordKeyMessage(DWORD key, std::uint16_t repeats, std::uint8_t scanCode, int isExtended,
                      int isWithAlt, int wasDownBefore, int isUpNow);
bool KeyJustReleased(int key);
bool KeyHeld(int key);
void ClearKeyRecord(int key);
// Whether a press of the key has come since the last one taken; taking it counts it as used.
bool KeyPressWaiting(int key);
void TakeKeyPress(int key);
void ForgetKeyPresses(); // every press so far counts as taken

// Virtual-key codes the plug-ins use.
enum VirtualKey : int {
    VkBack = 0x08,
    VkReturn = 0x0D,
    VkAlt = 0x12,
    VkLeft = 0x25,
    VkRight = 0x27,
    VkB = 0x42,
    VkE = 0x45,
    VkN = 0x4E,
    VkNumpad0 = 0x60,
    VkNumpad2 = 0x62,
    VkNumpad5 = 0x65,
    VkNumpad8 = 0x68,
    VkLeftControl = 0xA2,
    VkRightControl = 0xA3,
};

// A key counts as down when GetAsyncKeyState answers anything but 0.
inline bool AsyncKeyDown(int key) {
    return GetAsyncKeyState(key) != 0;
}
