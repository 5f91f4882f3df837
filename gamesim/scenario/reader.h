// A scenario file read into commands: one command per line, checked completely before anything
// runs, so a bad line stops gamesim (exit 2) with the file, the line and the reason before a
// game has been started.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// JSON that keeps its keys in the order they were added, so the state file reads like its
// description.
using Json = nlohmann::ordered_json;

enum class Op {
    Plugin,      // word: plug-in name
    File,        // word: file name; body: its lines
    Fps,         // number[0]
    Boot,        // number[0]
    Player,      // word: model name ("michael" already turned into "player_zero")
    AtPoint,     // word: kind; number[0]: 1-based point; offset: DX DY DZ
    AtCoords,    // offset: X Y Z
    Cash,        // number[0]: character 0-2; number[1]: amount
    Health,      // number[0]
    MaxHealth,   // number[0]
    Wanted,      // number[0]
    Vehicle,     // flag
    Dead,        // flag
    Arrested,    // flag
    GameState,   // word: pausemenu, cutscene, mission, switching, phone, control or loading; flag
    Scripts,     // word: "restart" or "unload", or "pause" with flag (the pause menu stops scripts)
    Fade,        // flag: in (on) or out; number[0]: ms (the game's own scripts fade the screen)
    UserFolder,  // flag: the environment names LOCALAPPDATA
    PedDoing,    // number[0]: what the ped does, as PedActivity counts it (0 none)
    Clock,       // number[0] hour, number[1] minute
    Date,        // number[0] year, number[1] month 1-12, number[2] day
    Assets,      // number[0]: frames, -1 never
    Repeat,      // flag
    Resolution,  // number[0] width, number[1] height
    SafeZone,    // offset[0]: the size GET_SAFE_ZONE_SIZE answers
    Language,    // number[0]: what GET_CURRENT_LANGUAGE answers
    GameVersion, // number[0]: what getGameVersion answers
    ReadOnly,    // word: file name; flag
    KeyDown,     // number[0]: virtual key
    KeyUp,       // number[0]
    KeyTap,      // number[0]
    PadDown,     // number[0]: control index; the controller gives the last input
    PadUp,       // number[0]
    PadTap,      // number[0]
    Device,      // flag: the last input came from the controller (on) or the keyboard (off)
    Run,         // run
    Expect,      // word: path; compare; value
    Picture,     // word: picture name
    Map,         // word: map name
    Highlight,   // word: plug-in name; value: the caption of the menu line to highlight
    Invariants,  // flag: check the invariants after every frame (the last: see op_table.cpp)
};

// What the player's ped does, as `ped` names it and the state document shows it, in the order
// of the emulator's PedActivity.
inline constexpr const char* PedDoingNames[] = {
    "none",     "ragdoll",     "falling", "climbing", "swimming", "cover",     "combat",
    "shooting", "parachuting", "melee",   "freefall", "opening",  "leftchute", "chuteonback"};
inline constexpr std::size_t PedDoingNameCount = sizeof(PedDoingNames) / sizeof(PedDoingNames[0]);

enum class Compare {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Contains,
    NotContains
};

enum class RunUnit { Frames, Milliseconds, Seconds, Minutes };

// How long a `run` lasts: numerator / denominator of the amount as written (so "1.5" is 15/10),
// in its unit. Turned into frames only when it runs, at the frame rate of that moment.
struct RunLength {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    RunUnit unit = RunUnit::Frames;
};

struct Command {
    Op op = Op::Run;
    int line = 0;
    std::string source; // the line as written, for the timeline and failed expectations
    std::string word;
    std::vector<std::string> body;
    long long number[3] = {0, 0, 0};
    float offset[3] = {0, 0, 0};
    bool flag = false;
    RunLength run;
    Compare compare = Compare::Equal;
    Json value;
};

struct Scenario {
    std::string path;
    std::vector<Command> commands;
};

struct ScenarioError {
    std::string path;
    int line = 0; // 0: the file as a whole
    std::string reason;
    std::string Message() const;
};

// Reads a scenario from text; `path` names it in messages. Returns false with `error` set at
// the first bad line.
bool ParseScenario(const std::string& path, const std::string& text, Scenario* scenario,
                   ScenarioError* error);
bool LoadScenario(const std::string& path, Scenario* scenario, ScenarioError* error);

// Frames a run lasts at the given frame rate; time units round up to whole frames. For the lengths
// ParseScenario accepts and frame rates up to 1000 (the most `fps` takes) it cannot overflow.
std::uint64_t RunFrames(const RunLength& length, int fps);

// A key name of the scenario language, the names Larderwick.ini takes (A-Z, 0-9, NUMPAD0-9, F1-F24,
// RETURN or ENTER, SPACE, ...; any case, VK_ or not), or a key code 0-65535 written as a number
// (decimal, or hexadecimal after 0x); -1 when it is neither.
int VirtualKeyByName(const std::string& name);
// `plugin none`: a scenario that plays the game with no plug-in says so.
constexpr const char* NoPlugin = "none";

// The first name VirtualKeyByName takes for a code (E, NUMPAD5, F5, RETURN), or empty for none.
std::string ScenarioKeyName(int code);
// Every key name VirtualKeyByName takes, for an error that lists them.
std::string KeyNameList();
// A control of the game's input list by its name, with or without INPUT_ (any case), or by its
// index 0-359; -1 for none.
int ControlByName(const std::string& name);

const char* CompareText(Compare compare);
