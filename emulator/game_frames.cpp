// The frame loop: each frame resumes the scripts that are due, swaps the drawing into the last
// completed frame, lets the timeline see what changed, and moves virtual time and the game clock
// on; heap allocations are counted per frame for --stats.
#include "game.h"

#include <algorithm>
#include <string>
#include <utility>

#include "fibre.h"

void Game::RunFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        RunOneFrame();
    }
}

void Game::RunOneFrame() {
    const std::uint64_t k = frame_;
    const std::uint32_t tick = TickOfFrame(k);
    now_ = tick;
    const std::uint64_t* counts = AllocationCounts();
    std::uint64_t before[1 + MaxCountedPlugins];
    if (countAllocations_) {
        std::copy(counts, counts + 1 + MaxCountedPlugins, before);
        SetAllocationOwner(AllocationGame);
    }
    RecycleTexts(world);
    if (!world.host.textureDraws.empty()) {
        DropShownTextures(tick);
    }
    world.drawing.rects.clear();
    world.drawing.markers.clear();
    world.drawing.movies.clear();

    for (std::size_t i = 0; i < plugins_.size(); ++i) {
        if (pauseStopsScripts_ && world.states.pauseMenu) {
            break;
        }
        Plugin* p = plugins_[i].get();
        for (std::size_t s = 0; s < p->scripts.size(); ++s) {
            ScriptThread* script = p->scripts[s].get();
            if (script->main == nullptr || script->returned) {
                continue;
            }
            // scriptWait(0) returns at the next frame, scriptWait(n) at the first frame n ms
            // later.
            const bool ready =
                !script->started || !script->waiting ||
                (k > script->waitFrame && tick - script->waitStart >= script->waitMs);
            if (!ready) {
                continue;
            }
            script->started = true;
            script->waiting = false;
            ResumeScript(script, static_cast<int>(i));
            // The anchoring is the game's for every script: one left set moves the next one's
            // draws.
            if (world.align.on) {
                Fault(p->name + " left SET_SCRIPT_GFX_ALIGN set at the end of its turn");
                world.align = GfxAlign();
            }
        }
    }

    const std::uint32_t next = TickOfFrame(k + 1);
    EndFrame(tick, next);
    frame_ = k + 1;
    // Between frames the tick count already answers the frame about to run.
    now_ = next;
    DeliverRepeats(next);
    if (countAllocations_) {
        SetAllocationOwner(AllocationUncounted);
        CountFrameAllocations(before, counts);
    }
}

void Game::ResumeScript(ScriptThread* script, int index) {
    current_ = script->plugin;
    currentScript_ = script;
    currentIndex_ = index;
    plainCalls_ = !callsWatched_;
    if (countAllocations_) {
        SetAllocationOwner(index);
    }
    script->fibre->Resume();
    if (!world.host.globals.empty()) {
        TraceGlobalWrites();
    }
    if (countAllocations_) {
        SetAllocationOwner(AllocationGame);
    }
    current_ = nullptr;
    currentScript_ = nullptr;
    currentIndex_ = -1;
    plainCalls_ = false;
}

void Game::CountFrameAllocations(const std::uint64_t* before, const std::uint64_t* after) {
    const std::size_t owners = 1 + std::min<std::size_t>(plugins_.size(), MaxCountedPlugins);
    allocations_.total.resize(owners);
    allocations_.busiest.resize(owners);
    for (std::size_t i = 0; i < owners; ++i) {
        const std::uint64_t made = after[i] - before[i];
        allocations_.total[i] += made;
        allocations_.busiest[i] = std::max(allocations_.busiest[i], made);
    }
    ++allocations_.frames;
}

void Game::EndFrame(std::uint32_t tick, std::uint32_t nextTick) {
    std::swap(world.lastFrame, world.drawing);

    PlayerState& player = world.player;
    if (!player.anim.empty() && static_cast<std::int32_t>(tick - player.animEndsAt) >= 0) {
        player.anim.clear();
    }
    if (world.states.pauseMenuClosing &&
        static_cast<std::int32_t>(tick - world.states.pauseMenuClosedAt) >= 0) {
        world.states.pauseMenuClosing = false;
    }
    if ((world.fade == Fade::FadingOut || world.fade == Fade::FadingIn) &&
        static_cast<std::int32_t>(tick - world.fadeEndsAt) >= 0) {
        world.fade = world.fade == Fade::FadingOut ? Fade::Out : Fade::In;
        Event(world.fade == Fade::Out ? "screen faded out" : "screen faded in");
    }
    DiffScreen();
    AdvanceClock(nextTick - tick);
}

void Game::FadeScreen(bool in, int ms, const char* what) {
    if (ms <= 0) {
        world.fade = in ? Fade::In : Fade::Out;
    } else {
        world.fade = in ? Fade::FadingIn : Fade::FadingOut;
        world.fadeEndsAt = now_ + static_cast<std::uint32_t>(ms);
    }
    Event(what);
}

// One game minute passes every 2000 ms of tick time: one game second every 100/3 ms.
void Game::AdvanceClock(std::uint32_t ms) {
    clockRemainder_ += ms * 3;
    const std::uint32_t seconds = clockRemainder_ / 100;
    clockRemainder_ %= 100;
    if (seconds == 0) {
        return;
    }
    GameClock& c = world.clock;
    c.second += static_cast<int>(seconds);
    c.minute += c.second / 60;
    c.second %= 60;
    c.hour += c.minute / 60;
    c.minute %= 60;
    c.day += c.hour / 24;
    c.hour %= 24;
    // A day set beyond the month's end is put right here, as the clock runs on.
    while (c.month >= 0 && c.month <= 11 && c.day > DaysInMonth(c.year, c.month)) {
        c.day -= DaysInMonth(c.year, c.month);
        if (++c.month > 11) {
            if (c.year >= LastClockYear) {
                // Past the last year the clock shows: it stays on the last day it can show.
                c.month = 11;
                c.day = 31;
                Fault("the game's clock ran past the last day of the year " +
                      std::to_string(c.year));
                break;
            }
            c.month = 0;
            ++c.year;
        }
    }
}
