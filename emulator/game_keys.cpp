// The keyboard as Windows gives it to a plug-in: key messages to the keyboard handlers, a held
// key's repeats, and the asynchronous key state with its "pressed since last asked" bit.
#include "game.h"

#include <bit>

void Game::DeliverKey(int vk, bool wasDown, bool isUp) {
    for (std::size_t i = 0; i < plugins_.size(); ++i) {
        if (countAllocations_) {
            SetAllocationOwner(static_cast<int>(i));
        }
        for (KeyboardHandlerFn handler : plugins_[i]->keyboardHandlers) {
            handler(static_cast<DWORD>(vk), 1, 0, 0, 0, wasDown ? 1 : 0, isUp ? 1 : 0);
        }
    }
    if (countAllocations_) {
        SetAllocationOwner(AllocationGame);
    }
}

void Game::KeyDown(int vk) {
    bool wasDown = false;
    if (vk >= 0 && vk < 256) {
        KeyState& key = keys_[vk];
        wasDown = key.down;
        if (!key.down) {
            key.down = true;
            key.pressedSinceAsked = true;
            key.nextRepeat = now_ + 500;
            keysDown_[vk / 64] |= std::uint64_t{1} << (vk % 64);
            world.controls.KeyboardKey(vk, true, frame_);
        }
    }
    DeliverKey(vk, wasDown, false);
}

void Game::KeyUp(int vk) {
    if (vk >= 0 && vk < 256) {
        if (keys_[vk].down) {
            world.controls.KeyboardKey(vk, false, frame_);
        }
        keys_[vk].down = false;
        keysDown_[vk / 64] &= ~(std::uint64_t{1} << (vk % 64));
    }
    DeliverKey(vk, true, true);
}

// A held key repeats its down message as Windows does: first after 500 ms, then every 33 ms.
// Only the keys that are down are looked at, lowest code first.
void Game::DeliverRepeats(std::uint32_t upTo) {
    if (!keyRepeat_) {
        return;
    }
    for (int word = 0; word < 4; ++word) {
        std::uint64_t down = keysDown_[word];
        while (down != 0) {
            const int vk = word * 64 + std::countr_zero(down);
            down &= down - 1;
            KeyState& key = keys_[vk];
            while (key.down && static_cast<std::int32_t>(upTo - key.nextRepeat) >= 0) {
                key.nextRepeat += 33;
                DeliverKey(vk, true, false);
            }
        }
    }
}

short Game::AsyncKeyState(int vk) {
    if (vk < 0 || vk > 255) {
        return 0;
    }
    KeyState& key = keys_[vk];
    unsigned state = key.down ? 0x8000u : 0u;
    if (key.pressedSinceAsked) {
        state |= 0x0001u;
        key.pressedSinceAsked = false;
    }
    return static_cast<short>(state);
}
