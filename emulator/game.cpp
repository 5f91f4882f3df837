// The emulated game's host side: plug-ins and their script fibres, frames and virtual time,
// keyboard messages and the asynchronous key state, asset loading, faults and the timeline
// events. Frames are driven from here; a script never switches to another script directly.
#include "game.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>

#include "fibre.h"

Game* currentGame = nullptr;

Plugin::Plugin() = default;
Plugin::~Plugin() = default;

Game::Game() {
    currentGame = this;
    for (const char* name : {"player_zero", "player_one", "player_two", "SP0_TOTAL_CASH",
                             "SP1_TOTAL_CASH", "SP2_TOTAL_CASH", "WEAPON_UNARMED"}) {
        NameHash(name);
    }
    world.player.modelHash = GameHash(world.player.model);
    world.player.ped = NewHandle();
}

Game::~Game() {
    if (currentGame == this) {
        currentGame = nullptr;
    }
}

void Game::NameHash(const std::string& name) {
    world.hashNames[GameHash(name)] = name;
}

std::uint32_t Game::TickOfFrame(std::uint64_t frame) const {
    return boot_ + static_cast<std::uint32_t>(frame * 1000u / static_cast<std::uint64_t>(fps_));
}

// --- plug-ins -------------------------------------------------------------------------------

int Game::BeginLoading(const std::string& name, ModuleHandle module) {
    auto plugin = std::make_unique<Plugin>();
    plugin->name = name;
    plugin->module = module;
    plugins_.push_back(std::move(plugin));
    lastStatus_.push_back("");
    lastMenu_.emplace_back();
    loading_ = static_cast<int>(plugins_.size()) - 1;
    return loading_;
}

void Game::EndLoading() {
    loading_ = -1;
}

int Game::PluginIndexByName(const std::string& name) const {
    for (std::size_t i = 0; i < plugins_.size(); ++i) {
        if (plugins_[i]->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

static void ScriptEntry(void* argument) {
    auto* plugin = static_cast<Plugin*>(argument);
    plugin->scriptMain();
    plugin->returned = true;
    currentGame->Fault(plugin->name + ": script main returned");
    while (true) {
        Fibre::Yield();
    }
}

void Game::RegisterScript(ModuleHandle module, ScriptMainFn main) {
    Plugin* plugin = nullptr;
    if (loading_ >= 0) {
        plugin = plugins_[static_cast<std::size_t>(loading_)].get();
    } else {
        for (auto& p : plugins_) {
            if (p->module == module) {
                plugin = p.get();
            }
        }
    }
    if (plugin == nullptr) {
        Fault("scriptRegister from a module that is not being loaded");
        return;
    }
    if (plugin->scriptMain != nullptr) {
        Fault(plugin->name + ": scriptRegister called twice");
        return;
    }
    plugin->scriptMain = main;
    plugin->fibre = std::make_unique<Fibre>(ScriptEntry, plugin);
}

void Game::UnregisterScript(ScriptMainFn main) {
    for (auto& p : plugins_) {
        if (p->scriptMain == main) {
            p->scriptMain = nullptr;
            return;
        }
    }
    Fault("scriptUnregister of a script that is not registered");
}

void Game::RegisterKeyboardHandler(KeyboardHandlerFn handler) {
    if (loading_ < 0) {
        Fault("keyboardHandlerRegister outside a plug-in's load");
        return;
    }
    plugins_[static_cast<std::size_t>(loading_)]->keyboardHandlers.push_back(handler);
}

void Game::UnregisterKeyboardHandler(KeyboardHandlerFn handler) {
    for (auto& p : plugins_) {
        for (auto it = p->keyboardHandlers.begin(); it != p->keyboardHandlers.end(); ++it) {
            if (*it == handler) {
                p->keyboardHandlers.erase(it);
                return;
            }
        }
    }
    Fault("keyboardHandlerUnregister of a handler that is not registered");
}

void Game::ScriptWait(std::uint32_t ms) {
    Plugin* plugin = current_;
    if (plugin == nullptr || !Fibre::OnFibre()) {
        Fault("scriptWait called off a script fibre");
        return;
    }
    plugin->waiting = true;
    plugin->waitFrame = frame_;
    plugin->waitStart = now_;
    plugin->waitMs = ms;
    Fibre::Yield();
}

// --- frames and time ------------------------------------------------------------------------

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
    world.drawing.rects.clear();
    world.drawing.markers.clear();

    for (std::size_t i = 0; i < plugins_.size(); ++i) {
        Plugin* p = plugins_[i].get();
        if (p->scriptMain == nullptr || p->returned || !p->fibre) {
            continue;
        }
        // scriptWait(0) returns at the next frame, scriptWait(n) at the first frame n ms later.
        const bool ready =
            !p->started || !p->waiting || (k > p->waitFrame && tick - p->waitStart >= p->waitMs);
        if (!ready) {
            continue;
        }
        p->started = true;
        p->waiting = false;
        ResumeScript(p, static_cast<int>(i));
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

void Game::ResumeScript(Plugin* plugin, int index) {
    current_ = plugin;
    currentIndex_ = index;
    plainCalls_ = !callsWatched_;
    if (countAllocations_) {
        SetAllocationOwner(index);
    }
    plugin->fibre->Resume();
    if (countAllocations_) {
        SetAllocationOwner(AllocationGame);
    }
    current_ = nullptr;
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
    if ((world.fade == Fade::FadingOut || world.fade == Fade::FadingIn) &&
        static_cast<std::int32_t>(tick - world.fadeEndsAt) >= 0) {
        world.fade = world.fade == Fade::FadingOut ? Fade::Out : Fade::In;
        Event(world.fade == Fade::Out ? "screen faded out" : "screen faded in");
    }
    DiffScreen();
    AdvanceClock(nextTick - tick);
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
            c.month = 0;
            ++c.year;
        }
    }
}

// --- keyboard -------------------------------------------------------------------------------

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
        }
    }
    DeliverKey(vk, wasDown, false);
}

void Game::KeyUp(int vk) {
    if (vk >= 0 && vk < 256) {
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

// --- assets ---------------------------------------------------------------------------------

void Game::RequestAsset(std::string_view kind, std::string_view name) {
    for (const AssetRequest& a : assets_) {
        if (a.kind == kind && a.name == name) {
            return;
        }
    }
    assets_.push_back({std::string(kind), std::string(name), frame_});
}

bool Game::AssetLoaded(std::string_view kind, std::string_view name) {
    if (assetDelay_ < 0) {
        return false;
    }
    for (const AssetRequest& a : assets_) {
        if (a.kind == kind && a.name == name) {
            return frame_ >= a.firstRequestFrame + static_cast<std::uint64_t>(assetDelay_);
        }
    }
    return false;
}

// --- player ---------------------------------------------------------------------------------

void Game::SetPlayerModel(const std::string& model) {
    PlayerState& p = world.player;
    NameHash(model);
    p.model = model;
    p.modelHash = GameHash(model);
    // A new character is a new ped: what belonged to the old ped goes with it.
    p.ped = NewHandle();
    p.frozen = false;
    p.drunk = false;
    p.ambientAnims = true;
    p.movementClipset.clear();
    p.alternateIdle.clear();
    p.anim.clear();
    p.weapon = 0xA2719263;
}

// --- faults and timeline --------------------------------------------------------------------

void Game::Fault(const std::string& what) {
    trace_.Flush(); // the calls up to a fault are on file even if the game dies of it
    faults.push_back(what);
    Event("FAULT " + what);
}

void Game::Event(const std::string& text) {
    if (eventSink_) {
        eventSink_(GameEvent{frame_, world.clock, text});
    }
}

void Game::FileWritten(const std::string& name) {
    ++fileWrites_;
    if (lastFileEventFrame_ == frame_ + 1 && lastFileEventName_ == name) {
        return; // one line per file and frame, however many keys were written
    }
    lastFileEventFrame_ = frame_ + 1;
    lastFileEventName_ = name;
    Event("file written: " + name);
}

// The timeline names a menu by its title and number of lines; only a change makes a line, so
// the frame's texts are looked at in place and nothing is copied unless it changed.
void Game::DiffScreen() {
    static const std::string none;
    for (std::size_t i = 0; i < plugins_.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& name = plugins_[i]->name;
        const std::string* status = StatusTextOf(world.lastFrame, index);
        const std::string& shownStatus = status != nullptr ? *status : none;
        if (shownStatus != lastStatus_[i]) {
            Event(name + ": status \"" + shownStatus + "\"");
            lastStatus_[i] = shownStatus;
        }
        MenuShown& last = lastMenu_[i];
        const std::string* title = nullptr;
        std::size_t lines = 0;
        const bool shown = MenuSummaryOf(world.lastFrame, index, &title, &lines);
        const std::string& shownTitle = title != nullptr ? *title : none;
        if (shown != last.shown || (shown && (lines != last.lines || shownTitle != last.title))) {
            if (!shown) {
                Event(name + ": menu closed");
            } else {
                Event(name + ": menu \"" + shownTitle + " [" + std::to_string(lines) + " lines]\"");
            }
            last.shown = shown;
            last.title = shown ? shownTitle : std::string();
            last.lines = shown ? lines : 0;
        }
    }
    static const char* const characters[] = {"michael", "franklin", "trevor"};
    static const std::uint32_t cashStats[] = {
        GameHash("SP0_TOTAL_CASH"), GameHash("SP1_TOTAL_CASH"), GameHash("SP2_TOTAL_CASH")};
    lastCash_.resize(3, INT_MIN);
    for (int c = 0; c < 3; ++c) {
        const auto it = world.stats.find(cashStats[c]);
        const int cash = it == world.stats.end() ? 0 : it->second;
        if (cash != lastCash_[c]) {
            if (lastCash_[c] != INT_MIN) {
                Event(std::string("cash ") + characters[c] + " " + std::to_string(cash));
            }
            lastCash_[c] = cash;
        }
    }
    if (world.player.health != lastHealth_) {
        if (lastHealth_ != -1) {
            Event("health " + std::to_string(world.player.health));
        }
        lastHealth_ = world.player.health;
    }
    for (std::size_t i = 0; i < blipChanges_.size(); ++i) {
        if (blipChanges_[i].created > 0) {
            Event(plugins_[i]->name + ": " + std::to_string(blipChanges_[i].created) +
                  " blips created");
        }
        if (blipChanges_[i].removed > 0) {
            Event(plugins_[i]->name + ": " + std::to_string(blipChanges_[i].removed) +
                  " blips removed");
        }
        blipChanges_[i] = {};
    }
}

void Game::CountBlipChange(int plugin, bool created) {
    if (plugin < 0) {
        return;
    }
    if (blipChanges_.size() < plugins_.size()) {
        blipChanges_.resize(plugins_.size());
    }
    (created ? blipChanges_[static_cast<std::size_t>(plugin)].created
             : blipChanges_[static_cast<std::size_t>(plugin)].removed)++;
}
