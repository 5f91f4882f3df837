// The emulated game's host side: plug-ins and their script fibres, the player's model, faults
// and the timeline events. Frames are driven from here (game_frames.cpp); a script never switches
// to another script directly. Keys, assets and the screen's timeline lines have files of their
// own (game_keys.cpp, game_assets.cpp, game_screen_diff.cpp).
#include "game.h"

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

void Game::RestartScripts() {
    for (auto& p : plugins_) {
        if (p->scriptMain == nullptr || !p->fibre) {
            continue;
        }
        p->fibre = std::make_unique<Fibre>(ScriptEntry, p.get());
        p->started = false;
        p->waiting = false;
        p->returned = false;
    }
    Event("ScriptHookV restarts the scripts");
}

void Game::ClosePauseMenu() {
    GameStates& states = world.states;
    if (states.pauseMenu && pauseStopsScripts_) {
        states.pauseMenuClosing = true;
        states.pauseMenuClosedAt = now_ + PauseMenuClosingMs;
    }
    states.pauseMenu = false;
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
