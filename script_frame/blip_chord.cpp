// Owns the blip chord's rest (restingFromFlip, restStart) and the plug-in's chord pieces it was
// given. Time is the tick count, compared by unsigned subtraction.
#include "blip_chord.h"

#include "host.h"

constexpr std::uint32_t FlipRestMs = 500;

static bool (*chordIsDown)() = nullptr;
static void (*flipChoice)() = nullptr;
static void (*applyBlipChoice)() = nullptr;
static bool restingFromFlip = false;
static std::uint32_t restStart = 0;

void SetBlipChord(bool (*chordDown)(), void (*flip)(), void (*applyChoice)()) {
    chordIsDown = chordDown;
    flipChoice = flip;
    applyBlipChoice = applyChoice;
}

void BlipChordTick() {
    if (restingFromFlip) {
        BlipChordFrame();
        return;
    }
    if (chordIsDown()) {
        flipChoice();
        scriptWait(FlipRestMs);
    }
    applyBlipChoice();
}

// The frame the rest ends in applies the choice and reads nothing, as the main loop's tick does
// after its wait: both plug-ins read the chord again in the same frame.
void BlipChordFrame() {
    const std::uint32_t now = static_cast<std::uint32_t>(GetTickCount());
    if (restingFromFlip) {
        if (now - restStart >= FlipRestMs) {
            restingFromFlip = false;
            applyBlipChoice();
        }
        return;
    }
    if (chordIsDown()) {
        flipChoice();
        restingFromFlip = true;
        restStart = now;
    }
}

void WaitWatchingBlipChord(std::uint32_t ms) {
    const std::uint32_t start = static_cast<std::uint32_t>(GetTickCount());
    while (static_cast<std::uint32_t>(GetTickCount()) - start < ms) {
        scriptWait(0);
        BlipChordFrame();
    }
}

void RemakeBlipsAfterRestart(bool shown, bool* applied, void (*remove)(), void (*create)()) {
    if (shown) {
        remove();
        create();
    }
    *applied = true;
}
