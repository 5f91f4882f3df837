// The commands of the scenario language: for each, its name, how many arguments it takes,
// whether it must come before the first run, and the parser that checks its arguments and fills
// in the command.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "scenario/commands_world.h"
#include "scenario/expectation.h"
#include "scenario/syntax.h"
#include "scenario/trigger_points.h"

namespace scenario_syntax {

// Stores the first argument as the command's word; an empty word, such as one given as "", is
// rejected here so that later lookups by name never see one.
static bool ParseName(const Args& a) {
    if (a[0].empty()) {
        return a.Fail("the name is empty");
    }
    a.command->word = a[0];
    return true;
}

// Accepts whole frame rates from 1 to 1000, so a rate of zero, which a run counted in time could
// not turn into frames, never gets through.
static bool ParseFps(const Args& a) {
    return a.Integer(0, 1, 1000, 0, "the frame rate");
}
static bool ParseBoot(const Args& a) {
    // The boot tick runs from 0 up to 4294967295, the largest unsigned 32-bit value, held in a
    // long long so the bound itself fits.
    return a.Integer(0, 0, 4294967295ll, 0, "the boot tick");
}
static bool ParseHealth(const Args& a) {
    return a.Integer(0, INT_MIN, INT_MAX, 0, "health");
}
static bool ParseWanted(const Args& a) {
    return a.Integer(0, 0, 5, 0, "the wanted level");
}
static bool ParseOnOff(const Args& a) {
    return a.OnOff(0);
}

// The command's own name says which state it sets.
static bool ParseGameState(const Args& a) {
    // Several commands share Op::GameState, so the command's own word, words[0], is kept to tell
    // pausemenu, cutscene, mission and the rest apart.
    a.command->word = a.words[0].text;
    return a.OnOff(0);
}

static bool ParseScripts(const Args& a) {
    // The subcommand is stored before it is checked; on failure the command is discarded anyway.
    a.command->word = a[0];
    // restart and unload take no further argument, so "scripts restart on" fails with the general
    // message.
    if ((a[0] == "restart" || a[0] == "unload") && a.size() == 1) {
        return true;
    }
    // pause needs its on or off as the second argument; a bare "scripts pause" has one argument
    // and falls through to the failure.
    if (a[0] == "pause" && a.size() == 2) {
        return a.OnOff(1);
    }
    return a.Fail("expected scripts restart, scripts unload, or scripts pause on or off, not \"" +
                  a[0] + "\"");
}

// `fade in MS` or `fade out MS`: a fade the game's own scripts start, as a plug-in's would.
static bool ParseFade(const Args& a) {
    if (a[0] != "in" && a[0] != "out") {
        return a.Fail("expected fade in or fade out, not \"" + a[0] + "\"");
    }
    // flag is true for a fade in and false for a fade out; the length, argument 1, may be 0 to
    // 60000 ms.
    a.command->flag = a[0] == "in";
    return a.Integer(1, 0, 60000, 0, "the fade's length in ms");
}

static bool ParsePedDoing(const Args& a) {
    for (std::size_t i = 0; i < PedDoingNameCount; ++i) {
        if (a[0] == PedDoingNames[i]) {
            // The number stored is the name's index in PedDoingNames, so that table's order fixes
            // what each number means.
            a.command->number[0] = static_cast<long long>(i);
            return true;
        }
    }
    return a.Fail("the ped does none, ragdoll, falling, climbing, swimming, cover, combat, "
                  "shooting or parachuting, not \"" +
                  a[0] + "\"");
}

static bool ParsePluginName(const Args& a) {
    // ParseName runs first, so the word is stored and an empty name is reported before the plug-in
    // name check fills a.reason.
    return ParseName(a) && CheckPluginName(a[0], a.reason);
}

// highlight PLUGIN CAPTION: the menu line is found by its caption when the scenario plays.
static bool ParseHighlight(const Args& a) {
    // The caption is stored before the name is checked, but a failure on either discards the
    // command.
    a.command->value = a[1];
    return ParsePluginName(a) && (!a[1].empty() || a.Fail("the caption is empty"));
}

static bool ParsePictureName(const Args& a) {
    return ParseName(a) && CheckPictureName(a[0], a.reason);
}

// `file` and `readonly` name a file of the game folder, and nothing outside it.
static bool ParseGameFile(const Args& a) {
    return ParseName(a) && CheckGameFileName(a[0], a.reason);
}

// "." is the game folder itself: nothing new can be made in it, which sends the plug-ins'
// logs and saves to the per-user folder.
static bool ParseReadOnly(const Args& a) {
    // "." is taken as it stands and skips the game-file name check that any other name goes
    // through; both forms still need on or off as argument 1.
    if (a[0] == ".") {
        a.command->word = a[0];
        return a.OnOff(1);
    }
    return ParseGameFile(a) && a.OnOff(1);
}

static bool ParseKey(const Args& a) {
    // VirtualKeyByName gives a negative code for any name it does not know.
    const int code = VirtualKeyByName(a[0]);
    if (code < 0) {
        return a.Fail("unknown key \"" + a[0] + "\": a key is one of " + KeyNameList());
    }
    a.command->number[0] = code;
    return true;
}

// pad down|up|tap CONTROL: a control by its name or its index.
static bool ParsePad(const Args& a) {
    static const struct {
        const char* name;
        Op op;
    } actions[] = {{"down", Op::PadDown}, {"up", Op::PadUp}, {"tap", Op::PadTap}};
    bool known = false;
    for (const auto& action : actions) {
        if (a[0] == action.name) {
            // The table row for pad carries Op::PadDown; this replaces it with the op of the
            // action named, so "pad up A" becomes Op::PadUp.
            a.command->op = action.op;
            known = true;
        }
    }
    if (!known) {
        return a.Fail("expected pad down, up or tap, not \"" + a[0] + "\"");
    }
    const int control = ControlByName(a[1]);
    if (control < 0) {
        return a.Fail("unknown control \"" + a[1] + "\"");
    }
    a.command->number[0] = control;
    return true;
}

static bool ParseDevice(const Args& a) {
    if (a[0] != "keyboard" && a[0] != "controller") {
        return a.Fail("expected keyboard or controller, not \"" + a[0] + "\"");
    }
    a.command->flag = a[0] == "controller";
    return true;
}

static bool ParseRun(const Args& a) {
    static const struct {
        const char* name;
        RunUnit unit;
    } units[] = {{"frames", RunUnit::Frames},
                 {"frame", RunUnit::Frames},
                 {"ms", RunUnit::Milliseconds},
                 {"s", RunUnit::Seconds},
                 {"min", RunUnit::Minutes}};
    RunLength& length = a.command->run;
    // ParseAmount may give a fraction, kept as a numerator over length.denominator.
    if (!ParseAmount(a[0], &length)) {
        return a.Fail("the run length must be a number, not \"" + a[0] + "\"");
    }
    for (const auto& u : units) {
        if (a[1] == u.name) {
            length.unit = u.unit;
            // A fractional amount is refused only for frames; "1.5 s" passes on to CheckRunLength,
            // while "1.5 frames" fails here.
            if (u.unit == RunUnit::Frames && length.denominator != 1) {
                return a.Fail("frames come whole");
            }
            return CheckRunLength(length, a.reason);
        }
    }
    return a.Fail("the run unit is frames, ms, s or min, not \"" + a[1] + "\"");
}

static bool ParseExpect(const Args& a) {
    Command* c = a.command;
    c->word = a[0];
    bool known = false;
    for (const char* top : StateParts) {
        const std::string t = top;
        // A path is known if it equals a top-level part or starts with that part and a dot: for
        // "player.health" and the part "player", the first seven characters are compared with
        // "player.".
        known = known || c->word == t || c->word.compare(0, t.size() + 1, t + ".") == 0;
    }
    if (!known) {
        return a.Fail("no state path \"" + c->word + "\"");
    }
    // A doubled dot or a trailing dot would leave an empty step in the path, as in
    // "player..health" or "player.".
    if (c->word.find("..") != std::string::npos || c->word.back() == '.') {
        return a.Fail("empty part in the path \"" + c->word + "\"");
    }
    // `not contains` is the one comparison of two words.
    const bool negated = a.size() == 4;
    const std::string compare = negated ? a[1] + " " + a[2] : a[1];
    bool compareFound = false;
    for (int i = 0; i < static_cast<int>(CompareNameCount); ++i) {
        // A comparison's index in CompareNames is cast to Compare, so the two must keep the same
        // order.
        if (compare == CompareNames[i]) {
            c->compare = static_cast<Compare>(i);
            compareFound = true;
        }
    }
    // A two-word comparison other than "not contains" is refused even if its joined text names
    // some other comparison.
    if (!compareFound || (negated && c->compare != Compare::NotContains)) {
        return a.Fail("unknown comparison \"" + compare + "\"");
    }
    const Token& value = a.words[negated ? 4 : 3];
    long long integer = 0;
    char* end = nullptr;
    // The order of these tests settles ambiguous text: a quoted "true" or "7" stays a string, and
    // a bare 7 becomes an integer before strtod could read it as 7.0.
    if (value.quoted) {
        c->value = value.text;
    } else if (value.text == "true" || value.text == "false") {
        c->value = value.text == "true";
    } else if (value.text == "null") {
        c->value = nullptr;
    } else if (int blips = 0; PlacesCount(value.text, &blips)) {
        c->value = blips; // so a check of the blips follows the table when a place is added
    } else if (ParseInteger(value.text, LLONG_MIN, LLONG_MAX, &integer)) {
        c->value = integer;
    } else if (double d = std::strtod(value.text.c_str(), &end);
               !value.text.empty() && *end == '\0' && std::isfinite(d)) {
        c->value = d;
    } else {
        return a.Fail("the value must be a number, true, false, null, places.blips[.PLUGIN] or a "
                      "\"string\", not " +
                      value.text);
    }
    return true;
}

// The two counts bound how many arguments follow the command word: "at" takes 2 to 5, and "expect"
// takes 3, or 4 for "not contains".
static const CommandSyntax Commands[] = {
    {"plugin", Op::Plugin, 1, 1, ParsePluginName, true},
    {"file", Op::File, 1, 1, ParseGameFile, false},
    {"fps", Op::Fps, 1, 1, ParseFps, true},
    {"boot", Op::Boot, 1, 1, ParseBoot, true},
    {"player", Op::Player, 1, 1, ParsePlayer, false},
    {"at", Op::AtCoords, 2, 5, ParseAt, false},
    {"cash", Op::Cash, 2, 2, ParseCash, false},
    {"health", Op::Health, 1, 1, ParseHealth, false},
    {"maxhealth", Op::MaxHealth, 1, 1, ParseHealth, false},
    {"wanted", Op::Wanted, 1, 1, ParseWanted, false},
    {"vehicle", Op::Vehicle, 1, 1, ParseOnOff, false},
    {"dead", Op::Dead, 1, 1, ParseOnOff, false},
    {"arrested", Op::Arrested, 1, 1, ParseOnOff, false},
    {"pausemenu", Op::GameState, 1, 1, ParseGameState, false},
    {"cutscene", Op::GameState, 1, 1, ParseGameState, false},
    {"mission", Op::GameState, 1, 1, ParseGameState, false},
    {"switching", Op::GameState, 1, 1, ParseGameState, false},
    {"phone", Op::GameState, 1, 1, ParseGameState, false},
    {"control", Op::GameState, 1, 1, ParseGameState, false},
    {"loading", Op::GameState, 1, 1, ParseGameState, false},
    {"scripts", Op::Scripts, 1, 2, ParseScripts, false},
    {"fade", Op::Fade, 2, 2, ParseFade, false},
    {"localappdata", Op::UserFolder, 1, 1, ParseOnOff, false},
    {"ped", Op::PedDoing, 1, 1, ParsePedDoing, false},
    {"clock", Op::Clock, 1, 1, ParseClock, false},
    {"date", Op::Date, 1, 1, ParseDate, false},
    {"assets", Op::Assets, 1, 1, ParseAssets, false},
    {"repeat", Op::Repeat, 1, 1, ParseOnOff, false},
    {"resolution", Op::Resolution, 2, 2, ParseResolution, false},
    {"safezone", Op::SafeZone, 1, 1, ParseSafeZone, false},
    {"language", Op::Language, 1, 1, ParseLanguage, false},
    {"gameversion", Op::GameVersion, 1, 1, ParseGameVersion, true},
    {"readonly", Op::ReadOnly, 2, 2, ParseReadOnly, false},
    {"down", Op::KeyDown, 1, 1, ParseKey, false},
    {"up", Op::KeyUp, 1, 1, ParseKey, false},
    {"tap", Op::KeyTap, 1, 1, ParseKey, false},
    {"pad", Op::PadDown, 2, 2, ParsePad, false},
    {"device", Op::Device, 1, 1, ParseDevice, false},
    {"run", Op::Run, 2, 2, ParseRun, false},
    {"expect", Op::Expect, 3, 4, ParseExpect, false},
    {"picture", Op::Picture, 1, 1, ParsePictureName, false},
    {"map", Op::Map, 1, 1, ParsePictureName, false},
    {"highlight", Op::Highlight, 2, 2, ParseHighlight, false},
    {"invariants", Op::Invariants, 1, 1, ParseOnOff, true},
};

// A linear search by exact text; a quoted word never names a command, so "\"run\"" is not the run
// command, and an unknown word gives nullptr.
const CommandSyntax* FindCommand(const Token& word) {
    for (const CommandSyntax& s : Commands) {
        if (!word.quoted && word.text == s.name) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace scenario_syntax
