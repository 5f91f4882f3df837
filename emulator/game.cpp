// The emulated game's host side: plug-ins and their script fibres, the player's model, faults
// and the timeline events. Frames are driven from here (game_frames.cpp); a script never switches
// to another script directly. Keys, assets and the screen's timeline lines have files of their
// own (game_keys.cpp, game_assets.cpp, game_screen_diff.cpp).
#include "game.h"

#include "fibre.h"

// The last Game constructed becomes the current one, and a destructor clears it only if it is
// still that Game, so destroying an older Game leaves a newer one in place.
Game* currentGame = nullptr;

ScriptThread::ScriptThread() = default;
ScriptThread::~ScriptThread() = default;

// Unregistering sets a script's main to null, so a plug-in whose scripts have all been
// unregistered counts as unregistered and may call scriptRegister again.
bool Plugin::Registered() const {
    for (const auto& script : scripts) {
        if (script->main != nullptr) {
            return true;
        }
    }
    return false;
}

Game::Game() {
    currentGame = this;
    // These hashes map back to their names in world.hashNames from the start, before any plug-in
    // asks for them.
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

// The millisecond count is computed before dividing by fps, so precision is kept. For example,
// boot 60000 at 60 fps gives 60000 + 90*1000/60 = 61500 for frame 90; the integer division
// truncates, and the uint32 cast wraps.
std::uint32_t Game::TickOfFrame(std::uint64_t frame) const {
    return boot_ + static_cast<std::uint32_t>(frame * 1000u / static_cast<std::uint64_t>(fps_));
}

// --- plug-ins -------------------------------------------------------------------------------

int Game::BeginLoading(const std::string& name, ModuleHandle module) {
    // The plug-in's index is its position in plugins_; lastStatus_ and lastMenu_ grow alongside it
    // so they share that index. The plug-in stays the loading one until EndLoading.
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

// A main that returns is marked, faulted and then parked in the yield loop, so resuming its fibre
// again does nothing.
static void ScriptEntry(void* argument) {
    auto* script = static_cast<ScriptThread*>(argument);
    script->main();
    script->returned = true;
    currentGame->Fault(script->plugin->name + ": script main returned");
    while (true) {
        Fibre::Yield();
    }
}

// The plug-in a registration belongs to: the one being loaded, or else the one of that module
// (a script registering another from its own fibre).
Plugin* Game::PluginOfModule(ModuleHandle module, const char* caller) {
    // While a load is running, the plug-in being loaded wins whatever module is passed.
    if (loading_ >= 0) {
        return plugins_[static_cast<std::size_t>(loading_)].get();
    }
    for (auto& p : plugins_) {
        if (p->module == module) {
            return p.get();
        }
    }
    Fault(std::string(caller) + " from a module that is not being loaded");
    return nullptr;
}

void Game::AddScript(Plugin* plugin, ScriptMainFn main) {
    auto script = std::make_unique<ScriptThread>();
    script->plugin = plugin;
    script->main = main;
    // The fibre is only created here and runs when the frame loop first resumes it. It holds a raw
    // pointer to the ScriptThread, which stays valid because the unique_ptr keeps the object in
    // place as the vector grows.
    script->fibre = std::make_unique<Fibre>(ScriptEntry, script.get());
    plugin->scripts.push_back(std::move(script));
}

void Game::RegisterScript(ModuleHandle module, ScriptMainFn main) {
    Plugin* plugin = PluginOfModule(module, "scriptRegister");
    if (plugin == nullptr) {
        return;
    }
    // Only the first scriptRegister of a plug-in is allowed; RegisterAdditionalScript skips this
    // check.
    if (plugin->Registered()) {
        Fault(plugin->name + ": scriptRegister called twice");
        return;
    }
    AddScript(plugin, main);
}

void Game::RegisterAdditionalScript(ModuleHandle module, ScriptMainFn main) {
    Plugin* plugin = PluginOfModule(module, "scriptRegisterAdditionalThread");
    if (plugin != nullptr) {
        AddScript(plugin, main);
    }
}

void Game::RestartScripts() {
    for (auto& p : plugins_) {
        for (auto& script : p->scripts) {
            if (script->main == nullptr) {
                continue;
            }
            // Replacing the fibre destroys the old one wherever it waited; the ScriptThread
            // itself, and any pointer to it, stays.
            script->fibre = std::make_unique<Fibre>(ScriptEntry, script.get());
            script->started = false;
            script->waiting = false;
            script->returned = false;
        }
    }
    // The host drops every texture when it reloads the scripts; ids count from 1 again.
    world.host.textures.clear();
    world.host.textureDraws.clear();
    Event("ScriptHookV restarts the scripts");
}

void Game::ClosePauseMenu() {
    GameStates& states = world.states;
    // The closing state is entered only if the menu was really up and the pause stops scripts. For
    // example, with now_ at 61500 it ends at 61750.
    if (states.pauseMenu && pauseStopsScripts_) {
        states.pauseMenuClosing = true;
        states.pauseMenuClosedAt = now_ + PauseMenuClosingMs;
    }
    states.pauseMenu = false;
}

void Game::UnregisterScript(ScriptMainFn main) {
    for (auto& p : plugins_) {
        for (auto& script : p->scripts) {
            // Only the first script with this main is cleared; its fibre stays, as a running
            // script may be unregistering itself.
            if (script->main == main) {
                script->main = nullptr;
                return;
            }
        }
    }
    Fault("scriptUnregister of a script that is not registered");
}

void Game::UnregisterModule(ModuleHandle module) {
    for (auto& p : plugins_) {
        // Only the first plug-in of this module that still has a registered script is cleared, all
        // of its scripts at once.
        if (p->module == module && p->Registered()) {
            for (auto& script : p->scripts) {
                script->main = nullptr;
            }
            return;
        }
    }
    Fault("scriptUnregister of a module with no script registered");
}

void Game::ForgetPlugin(Plugin& plugin) {
    for (auto& script : plugin.scripts) {
        script->main = nullptr;
    }
    plugin.keyboardHandlers.clear();
}

void Game::RegisterKeyboardHandler(KeyboardHandlerFn handler) {
    // Keyboard handlers attach only to the plug-in being loaded; no module lookup is made.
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
                // Returning right after the erase means the invalidated iterator is never used
                // again.
                p->keyboardHandlers.erase(it);
                return;
            }
        }
    }
    Fault("keyboardHandlerUnregister of a handler that is not registered");
}

void Game::ScriptWait(std::uint32_t ms) {
    ScriptThread* script = currentScript_;
    if (script == nullptr || !Fibre::OnFibre()) {
        Fault("scriptWait called off a script fibre");
        return;
    }
    // The script only records its wait and yields; the frame loop decides from waitFrame,
    // waitStart and waitMs when to resume it.
    script->waiting = true;
    script->waitFrame = frame_;
    script->waitStart = now_;
    script->waitMs = ms;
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
    // Without a sink, events, fault lines included, go nowhere; the fault is still kept in faults.
    if (eventSink_) {
        eventSink_(GameEvent{frame_, world.clock, text});
    }
}

void Game::FileWritten(const std::string& name) {
    ++fileWrites_;
    // The frame is stored plus one, so the initial 0 never matches frame 0. Two writes of the same
    // file in frame 5 give fileWrites_ 2 but a single timeline line.
    if (lastFileEventFrame_ == frame_ + 1 && lastFileEventName_ == name) {
        return; // one line per file and frame, however many keys were written
    }
    lastFileEventFrame_ = frame_ + 1;
    lastFileEventName_ = name;
    Event("file written: " + name);
}
