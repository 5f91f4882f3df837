// The commands that press keys and let time pass: `down`, `up`, `tap` and `run`, with the
// plug-ins loaded and entered at the first of them that lets frames pass, and the invariants
// checked after every frame when they are on.
#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "game.h"
#include "platform/os.h"
#include "scenario/play.h"

namespace fs = std::filesystem;

namespace {

int LoadPlugins(Play& play) {
    for (const Command& command : play.scenario.commands) {
        if (command.op != Op::Plugin || command.word == NoPlugin) {
            continue;
        }
        const fs::path path = fs::path(play.options.pluginDirectory) / PluginFileName(command.word);
        std::error_code unreadable;
        if (!fs::exists(path, unreadable)) {
            return Refuse(play, command, "no plug-in " + command.word + " at " + path.string());
        }
        ModuleHandle module = nullptr;
        std::string error;
        const int index = play.game.BeginLoading(command.word, nullptr);
        const bool loaded = LoadAndEnterPlugin(path.string(), &module, &error);
        play.game.EndLoading();
        if (!loaded) {
            return Refuse(play, command, "cannot load " + path.string() + ": " + error);
        }
        play.game.Plugins()[static_cast<std::size_t>(index)]->module = module;
        Say(play, "plug-in " + command.word + " loaded");
    }
    play.pluginsLoaded = true;
    if (play.invariants) {
        play.invariants->PluginsLoaded();
    }
    return 0;
}

} // namespace

// Each plug-in's entry is told of its unload (process detach) off every script fibre, where no
// native may be called; afterwards nothing of it may still be registered with the host. The
// libraries stay mapped, and the game plays on without them.
int UnloadPlugins(Play& play, const Command& c) {
    if (!play.pluginsLoaded) {
        return Refuse(play, c, "scripts unload before a run has loaded the plug-ins");
    }
    if (play.pluginsUnloaded) {
        return Refuse(play, c, "the plug-ins are unloaded already");
    }
    play.pluginsUnloaded = true;
    play.game.Event("ScriptHookV unloads the plug-ins");
    for (const auto& plugin : play.game.Plugins()) {
        LeavePlugin(plugin->module);
        if (plugin->Registered() || !plugin->keyboardHandlers.empty()) {
            play.game.Fault(plugin->name + ": still registered with the host after its unload");
            // The host forgets what an unloaded library left: its code may be gone.
            play.game.ForgetPlugin(*plugin);
        }
    }
    return 0;
}

// Lets frames pass, loading the plug-ins first if this is the first time.
int LetFramesPass(Play& play, std::uint64_t frames) {
    if (!play.pluginsLoaded) {
        if (int status = LoadPlugins(play)) {
            return status;
        }
    }
    if (!play.invariants) {
        play.game.RunFrames(frames);
        return 0;
    }
    for (std::uint64_t i = 0; i < frames; ++i) {
        play.game.RunFrames(1);
        if (!play.invariants->AfterFrame(&play.broken)) {
            std::fflush(stdout);
            std::printf("%s: invariant broken at frame %" PRIu64 ": %s\n",
                        play.scenario.path.c_str(), play.game.Frame(), play.broken.c_str());
            return 1;
        }
    }
    return 0;
}

int PressKey(Play& play, const Command& c) {
    Game& game = play.game;
    const int n = static_cast<int>(c.number[0]);
    switch (c.op) {
    case Op::KeyDown:
        game.KeyDown(n);
        break;
    case Op::KeyUp:
        game.KeyUp(n);
        break;
    case Op::KeyTap:
        game.KeyDown(n);
        if (int status = LetFramesPass(play, 1)) {
            return status;
        }
        game.KeyUp(n);
        break;
    default:
        break;
    }
    return 0;
}

int PressControl(Play& play, const Command& c) {
    Game& game = play.game;
    ControlPad& controls = game.world.controls;
    const int n = static_cast<int>(c.number[0]);
    switch (c.op) {
    case Op::PadDown:
        controls.Press(n, game.Frame(), ControlPad::Controller);
        break;
    case Op::PadUp:
        controls.Release(n, game.Frame(), ControlPad::Controller);
        break;
    case Op::PadTap:
        controls.Press(n, game.Frame(), ControlPad::Controller);
        if (int status = LetFramesPass(play, 1)) {
            return status;
        }
        controls.Release(n, game.Frame(), ControlPad::Controller);
        break;
    case Op::Device:
        controls.SetDevice(c.flag ? ControlPad::Controller : ControlPad::Keyboard, game.Frame());
        break;
    default:
        break;
    }
    return 0;
}
