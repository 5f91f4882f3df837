// Builds the state document from the game: player, cash, clock (month 1-based here), the last
// completed frame's screen (state_screen.cpp), blips, props, the models asked for and not
// released, sounds, particles, every file of the game folder, and the faults.
#include "scenario/state_json.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "scenario/characters.h"
#include "scenario/expectation.h"
#include "scenario/whole_file.h"

double Shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

Json PluginName(const Game& game, int plugin) {
    const auto& plugins = game.Plugins();
    if (plugin < 0 || plugin >= static_cast<int>(plugins.size())) {
        return nullptr;
    }
    return plugins[static_cast<std::size_t>(plugin)]->name;
}

static std::string HexHash(std::uint32_t hash) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", hash);
    return text;
}

Json PlayerObject(const PlayerState& p) {
    return Json{
        {"model", p.model},
        {"ped", p.ped},
        {"x", Shortest(p.x)},
        {"y", Shortest(p.y)},
        {"z", Shortest(p.z)},
        {"health", p.health},
        {"max_health", p.maxHealth},
        {"wanted", p.wanted},
        {"in_vehicle", p.inVehicle},
        {"dead", p.dead},
        {"arrested", p.arrested},
        {"frozen", p.frozen},
        {"weapon", HexHash(p.weapon)},
        {"drunk", p.drunk},
        {"ambient_anims", p.ambientAnims},
        {"movement_clipset", p.movementClipset},
        {"alternate_idle", p.alternateIdle},
        {"anim", p.anim},
        {"gameplay_shake", Shortest(p.gameplayShake)},
        {"cinematic_shake", Shortest(p.cinematicShake)},
        {"shake_amplitude", Shortest(p.shakeAmplitude)},
    };
}

Json CashObject(const World& world) {
    Json cash = Json::object();
    for (const CharacterNames& c : Characters) {
        const auto stat = world.stats.find(GameHash(c.cashStat));
        cash[c.word] = stat == world.stats.end() ? 0 : stat->second;
    }
    return cash;
}

Json ClockObject(const GameClock& c) {
    return Json{{"year", c.year}, {"month", c.month + 1}, {"day", c.day},
                {"hour", c.hour}, {"minute", c.minute},   {"second", c.second}};
}

// The game folder's files by name, and those of the per-user folders the plug-ins made in its
// LocalAppData folder as "LocalAppData/NAME/FILE". With `wanted`, the text of the files whose
// name the path (after "files.") could spell is read, and the others are there by name only
// (null): a check of one file reads that file alone, however many the folder holds.
static Json FilesObject(const std::string& directory, const std::string* wanted) {
    namespace fs = std::filesystem;
    Json files = Json::object();
    std::error_code error;
    std::vector<fs::path> paths;
    const fs::path userFolders = fs::path(directory) / "LocalAppData";
    // Links to folders are not walked into; a link is listed when it leads to a file, and one that
    // leads nowhere (a loop of links, a missing target) is left out rather than ending the game.
    fs::recursive_directory_iterator entry(directory, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const fs::path parent = entry->path().parent_path();
        std::error_code unreadable;
        if (entry->is_regular_file(unreadable) &&
            (parent == fs::path(directory) || parent.parent_path() == userFolders)) {
            paths.push_back(entry->path());
        }
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const std::string name = path.lexically_relative(directory).generic_string();
        const bool read = !wanted || *wanted == name || wanted->rfind(name + ".", 0) == 0;
        std::string text;
        if (read) {
            ReadWholeFile(path, &text);
        }
        files[name] = read ? Json(text) : Json(nullptr);
    }
    return files;
}

Json BlipsArray(const Game& game) {
    Json blips = Json::array();
    for (const BlipState& b : game.world.blips) {
        blips.push_back(Json{{"plugin", PluginName(game, b.plugin)},
                             {"handle", b.handle},
                             {"x", Shortest(b.x)},
                             {"y", Shortest(b.y)},
                             {"z", Shortest(b.z)},
                             {"sprite", b.sprite},
                             {"display", b.display},
                             {"short_range", b.shortRange}});
    }
    return blips;
}

Json PropsArray(const Game& game) {
    Json props = Json::array();
    for (const PropState& p : game.world.props) {
        props.push_back(Json{{"plugin", PluginName(game, p.plugin)},
                             {"handle", p.handle},
                             {"model", p.model},
                             {"attached", p.attached},
                             {"bone", p.bone}});
    }
    return props;
}

static Json ModelsArray(const Game& game) {
    Json models = Json::array(); // asked for and not released
    for (const ModelRequest& m : game.world.requestedModels) {
        models.push_back(Json{
            {"plugin", PluginName(game, m.plugin)}, {"model", m.model}, {"hash", HexHash(m.hash)}});
    }
    return models;
}

static Json SoundsArray(const Game& game) {
    Json sounds = Json::array();
    for (const SoundEvent& s : game.world.sounds) {
        sounds.push_back(Json{{"frame", s.frame},
                              {"plugin", PluginName(game, s.plugin)},
                              {"name", s.name},
                              {"set", s.set}});
    }
    return sounds;
}

static Json ParticlesArray(const Game& game) {
    Json particles = Json::array();
    for (const ParticleEvent& p : game.world.particles) {
        particles.push_back(Json{{"frame", p.frame},
                                 {"plugin", PluginName(game, p.plugin)},
                                 {"asset", p.asset},
                                 {"effect", p.effect}});
    }
    return particles;
}

// The device of the last input, the controls down, and per control group those disabled in the
// last completed frame (disabling lasts one frame).
Json ControlsObject(const Game& game) {
    const ControlPad& pad = game.world.controls;
    static const char* const GroupNames[ControlPad::GroupCount] = {"player", "camera", "frontend"};
    Json disabled = Json::object();
    for (int group = 0; group < ControlPad::GroupCount; ++group) {
        disabled[GroupNames[group]] =
            game.Frame() == 0 ? Json::array() : Json(pad.DisabledIn(group, game.Frame() - 1));
    }
    return Json{{"device", pad.LastDevice() == ControlPad::Controller ? "controller" : "keyboard"},
                {"down", pad.Down()},
                {"disabled", disabled}};
}

// What the game is busy with, what the ped does, and the player's control and protection.
Json GameStatesObject(const World& world) {
    const GameStates& s = world.states;
    return Json{{"pause_menu", s.pauseMenu},
                {"cutscene", s.cutscene},
                {"mission", s.mission},
                {"switching", s.switching},
                {"phone", s.phone},
                {"loading", s.loading},
                {"ped", PedDoingNames[static_cast<std::size_t>(s.activity)]},
                {"control", world.player.control},
                {"invincible", world.player.invincible}};
}

// What the host's functions beside the natives hold: each plug-in's scripts still registered,
// script globals by id (signed), textures by id (from 1), the instances on screen, present
// callbacks and engine blocks handed out.
static Json HostObject(const Game& game) {
    const HostState& host = game.world.host;
    Json scripts = Json::object();
    for (const auto& plugin : game.Plugins()) {
        scripts[plugin->name] = std::count_if(
            plugin->scripts.begin(), plugin->scripts.end(),
            [](const std::unique_ptr<ScriptThread>& s) { return s->main != nullptr; });
    }
    Json globals = Json::object();
    for (const auto& [id, value] : host.globals) {
        globals[std::to_string(id)] = static_cast<std::int64_t>(value);
    }
    Json shown = Json::array();
    for (const TextureDraw& d : host.textureDraws) {
        shown.push_back(Json{{"plugin", PluginName(game, d.plugin)},
                             {"id", d.id},
                             {"index", d.index},
                             {"x", Shortest(d.x)},
                             {"y", Shortest(d.y)}});
    }
    return Json{{"scripts", scripts},
                {"globals", globals},
                {"textures", host.textures},
                {"textures_shown", shown},
                {"present_callbacks", host.presentCallbacks.size()},
                {"handle_blocks", host.handleBlocks.size()}};
}

// The document's parts in its order; `files` is the path a check looks up, or null for all.
static Json StatePart(const Game& game, const std::string& name, const std::string* files) {
    const World& w = game.world;
    if (name == "frame") {
        return game.Frame();
    }
    if (name == "tick_ms") {
        return game.Now();
    }
    if (name == "player") {
        return PlayerObject(w.player);
    }
    if (name == "cash") {
        return CashObject(w);
    }
    if (name == "clock") {
        return ClockObject(w.clock);
    }
    if (name == "screen") {
        return ScreenObject(game);
    }
    if (name == "blips") {
        return BlipsArray(game);
    }
    if (name == "props") {
        return PropsArray(game);
    }
    if (name == "models_requested") {
        return ModelsArray(game);
    }
    if (name == "sounds") {
        return SoundsArray(game);
    }
    if (name == "particles") {
        return ParticlesArray(game);
    }
    if (name == "files") {
        return FilesObject(game.GameDirectory(), files);
    }
    if (name == "controls") {
        return ControlsObject(game);
    }
    if (name == "game") {
        return GameStatesObject(w);
    }
    if (name == "host") {
        return HostObject(game);
    }
    return game.faults;
}

Json StateDocument(const Game& game) {
    Json document = Json::object();
    for (const char* part : StateParts) {
        document[part] = StatePart(game, part, nullptr);
    }
    return document;
}

Json StateForPath(const Game& game, const std::string& path) {
    const std::string top = path.substr(0, path.find('.'));
    Json document = Json::object();
    for (const char* part : StateParts) {
        if (top == part) {
            const std::string rest = path.size() > top.size() ? path.substr(top.size() + 1) : "";
            document[part] = StatePart(game, part, path.size() > top.size() ? &rest : nullptr);
        }
    }
    return document;
}
