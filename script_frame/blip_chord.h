// The blip chord's rest, the same in both plug-ins: a flip of the blips rests 500 ms before the
// chord is read again, so a held chord flips about twice a second. The main loop waits the rest
// out in place; a menu, eating or an action's fade counts it frame by frame instead, reading the
// chord in every frame, because the other plug-in reads it in those frames too and a press only
// one of the two saw would leave their blips out of step for good.
#pragma once

#include <cstdint>

// The plug-in's own pieces, given once at start-up: whether the chord is down now, the flip of
// the player's choice (shown or hidden), and making the map match that choice.
void SetBlipChord(bool (*chordDown)(), void (*flip)(), void (*applyChoice)());

// A step of the main loop: a flip waits out its rest here. A rest begun in a wait is finished
// first, counted as it began.
void BlipChordTick();
// One frame inside a wait or a menu: the rest counted, never waited.
void BlipChordFrame();
// scriptWait(ms), with BlipChordFrame in every frame of it.
void WaitWatchingBlipChord(std::uint32_t ms);

// When the host runs the script main again: the blips the last run made are made anew if the
// player's choice shows them (so none is there twice), and the map then matches the choice.
void RemakeBlipsAfterRestart(bool shown, bool* applied, void (*remove)(), void (*create)());
