// The soak's random player: a seeded generator of scenario commands (keys tapped and held,
// chords, walks to and between the places, character switches, deaths, arrests, what the game
// is busy with, cash, clock, assets and the settings file made read-only), drawn the same for a
// seed on every platform.
#include "scenario/characters.h"
#include "soak/larderwick_items.h"
#include "soak/session.h"

namespace soak_internal {

namespace {

const char* const OtherModels[] = {"a_c_chop", "mp_m_freemode_01"};
const char* const MenuKeys[] = {"NUMPAD5", "NUMPAD0", "NUMPAD8", "NUMPAD2", "RETURN",
                                "BACK",    "ALT",     "LEFT",    "RIGHT"};
// The places' kinds by their index in PlaceKinds: the stores first, then the served places.
constexpr int StoreKind = 0;
// What the game can be busy with: the command that starts it and the one that ends it. The
// game's own states first, then a mission, then what the ped does.
const char* const BusyStates[][2] = {
    {"pausemenu on", "pausemenu off"}, {"cutscene on", "cutscene off"},
    {"switching on", "switching off"}, {"phone on", "phone off"},
    {"control off", "control on"},     {"loading on", "loading off"},
    {"mission on", "mission off"},     {"ped ragdoll", "ped none"},
    {"ped falling", "ped none"},       {"ped climbing", "ped none"},
    {"ped swimming", "ped none"},      {"ped cover", "ped none"},
    {"ped combat", "ped none"},        {"ped shooting", "ped none"},
    {"ped parachuting", "ped none"}};
constexpr int BusyStateCount = sizeof(BusyStates) / sizeof(BusyStates[0]);
constexpr int CutsceneRow = 1;
constexpr int MissionRow = 6;
constexpr int FirstPedRow = 7;

} // namespace

// below zero. Sometimes another menu key or the short caption layout.
void SoakSession::StartingFile() {
    std::string text = "file Larderwick.ini\n";
    if (random_.Chance(30)) {
        static const char* const keys[][2] = {{"77", "M"}, {"74", "J"}, {"107", "107"}};
        const auto& key = random_.Pick(keys);
        menuKey_ = key[1];
        text += std::string("[Options]\nMenuButton=") + key[0] + "\n";
        text += random_.Chance(50) ? "ScreenType=2\n" : "";
    }
    if (options_.autoSave) { // in the one [Options] section: Windows reads only the first
        text += (text.find("[Options]") == std::string::npos ? "[Options]\n" : "") +
                std::string("AutoSave=1\n");
    }
    if (options_.controls) {
        ControlSettings(text);
    } else if (random_.Chance(30)) {
        RebindKeys(text);
    }
    for (const invariant_rules::ItemRule& item : invariant_rules::Items) {
        text += std::string("[") + item.section + "]\n";
        for (const CharacterNames& character : Characters) {
            // Often at or just under the cap, which plain chance rarely reaches by buying.
            long long count = random_.Chance(35) ? random_.Between(9, 10) : random_.Between(0, 10);
            if (random_.Chance(5)) {
                count = random_.Pick({11ll, 12ll, 25ll, -1ll, -3ll});
            }
            text += std::string(character.title) + "=" + std::to_string(count) + "\n";
        }
    }
    Say(text + "end");
}

void SoakSession::AtPlace() {
    const char* kind = PlaceKinds[random_.Between(0, PlaceKindCount - 1)];
    std::string line = std::string("at ") + kind + " " +
                       std::to_string(random_.Between(1, TriggerPointCount(kind)));
    const int roll = static_cast<int>(random_.Between(1, 10));
    if (roll > 5) {
        // Near the point, on either side of every range there is (0.6 m to 3 m).
        const long long spread = roll > 8 ? 400 : 80;
        for (int axis = 0; axis < 3; ++axis) {
            line += ' ';
            line += std::to_string(random_.Between(-spread, spread) / 100.0);
        }
    }
    Say(line);
}

// Now and then another character, or another model, with a menu open.
void SoakSession::SwitchNow(int percent) {
    if (random_.Chance(percent)) {
        Become(random_.Chance(80) ? random_.Pick(Characters).word : random_.Pick(OtherModels));
    }
}

// One of `count` busy states from row `first` starts; returns the command that ends it.
const char* SoakSession::StartBusy(int first, int count) {
    const auto& state = BusyStates[first + random_.Between(0, count - 1)];
    Say(state[0]);
    return state[1];
}

// Now and then the game busy for a while, a key or two pressed meanwhile; sometimes it ends in
// the frame after a press.
void SoakSession::BusyNow(int percent) {
    if (!random_.Chance(percent)) {
        return;
    }
    const char* end = StartBusy(0, BusyStateCount);
    Run(random_.Between(1, 60));
    if (random_.Chance(70)) {
        static const char* const keys[] = {"E", "NUMPAD5", "RETURN", "NUMPAD0", "NUMPAD2"};
        Tap(random_.Chance(25) ? menuKey_ : random_.Pick(keys));
        Run(random_.Chance(40) ? 1 : random_.Between(1, 200));
    }
    Say(end);
}

void SoakSession::Become(const std::string& model) {
    model_ = model;
    Say("player " + model);
}

// Half the visits go to the places of a kind in turn, so a session reaches every one of them.
int SoakSession::NextOf(int kind, int count) {
    if (random_.Chance(50)) {
        return static_cast<int>(random_.Between(1, count));
    }
    visits_[kind] = visits_[kind] % count + 1;
    return visits_[kind];
}

// A menu closed one of the ways a player closes one: its keys, the menu key, a death, an
// arrest, a switch to another character or the menu left open.
void SoakSession::CloseMenu() {
    const int way = static_cast<int>(random_.Between(1, 10));
    if (way <= 3) {
        static const char* const closeKeys[] = {"NUMPAD0", "BACK", "ALT"};
        Tap(random_.Pick(closeKeys));
    } else if (way <= 5) {
        Tap(menuKey_);
    } else if (way == 6) {
        const std::string what = random_.Chance(50) ? "dead" : "arrested";
        Say(what + " on");
        Run(random_.Between(1, 60));
        Say(what + " off");
    } else if (way == 7) {
        SwitchNow(100);
    }
}

void SoakSession::ShopVisit() {
    const char* store = PlaceKinds[StoreKind];
    Say(std::string("at ") + store + " " +
        std::to_string(NextOf(StoreKind, TriggerPointCount(store))));
    Run(random_.Between(1, 3));
    Tap(interactKey_);
    Run(random_.Between(9, 20));
    // Now and then a run of purchases, which takes an item to its cap.
    const long long steps = random_.Chance(25) ? random_.Between(6, 14) : random_.Between(1, 8);
    for (long long n = steps; n > 0 && !Done(); --n) {
        Tap(random_.Chance(60) || steps > 8 ? selectKey_ : random_.Pick(MenuKeys));
        Run(random_.Between(9, 20));
        SwitchNow(10);
        BusyNow(8);
    }
    CloseMenu();
}

// A restaurant, a fridge or a motel, and E when there; now and then a mission or a cutscene
// starts during the fade that follows.
void SoakSession::PlaceVisit() {
    const int which = StoreKind + 1 + static_cast<int>(random_.Between(0, PlaceKindCount - 2));
    const char* kind = PlaceKinds[which];
    Say(std::string("at ") + kind + " " + std::to_string(NextOf(which, TriggerPointCount(kind))));
    Run(random_.Between(1, 30));
    // Sometimes E comes while the game is busy, often on a mission.
    const char* end = nullptr;
    if (random_.Chance(30)) {
        end = random_.Chance(40) ? StartBusy(MissionRow, 1) : StartBusy(0, BusyStateCount);
        Run(random_.Between(1, 30));
    }
    Tap(interactKey_);
    // Sometimes a mission or a cutscene starts during the fade of a meal or a night just bought.
    if (!end && missionRandom_.Chance(15)) {
        Run(missionRandom_.Between(1, 160));
        const int row = missionRandom_.Chance(60) ? MissionRow : CutsceneRow;
        Say(BusyStates[row][0]);
        end = BusyStates[row][1];
    }
    Run(random_.Between(1, 600));
    if (end) {
        Say(end);
    }
}

void SoakSession::SnackVisit() {
    Tap(menuKey_);
    Run(random_.Between(9, 20));
    // Sometimes the ped gets busy (a fall, a fight...) with the menu open.
    const char* end =
        random_.Chance(20) ? StartBusy(FirstPedRow, BusyStateCount - FirstPedRow) : nullptr;
    for (long long n = random_.Between(1, 5); n > 0 && !Done(); --n) {
        SwitchNow(8);
        BusyNow(8);
        if (random_.Chance(40)) {
            Tap(selectKey_);
            Run(random_.Between(9, 400));
        } else {
            Tap(random_.Pick(MenuKeys));
            Run(random_.Between(9, 20));
        }
    }
    if (end) {
        Say(end);
    }
    CloseMenu();
}

void SoakSession::OneAction() {
    if (options_.controls && random_.Chance(20)) {
        ControllerAction();
        Run(random_.Chance(50) ? random_.Between(0, 3) : random_.Between(1, 120));
        return;
    }
    const int roll = static_cast<int>(random_.Between(1, 100));
    if (roll <= 20) {
        static const char* const keys[] = {"E",       "E",      "NUMPAD5",  "NUMPAD0",  "NUMPAD8",
                                           "NUMPAD2", "RETURN", "BACK",     "ALT",      "LEFT",
                                           "RIGHT",   "B",      "LCONTROL", "RCONTROL", "ESCAPE"};
        Tap(random_.Chance(20) ? menuKey_ : random_.Pick(keys));
    } else if (roll <= 24) {
        Tap(std::to_string(random_.Between(1, 300))); // a stray key, or none at all
    } else if (roll <= 30) {
        static const char* const keys[] = {"NUMPAD5", "RETURN", "E", "LCONTROL", "RCONTROL", "B"};
        Hold(random_.Chance(15) ? menuKey_ : random_.Pick(keys), random_.Between(1, 600));
    } else if (roll <= 34) {
        // The chords: save (Left Control + E) and the blips (Left Control + B).
        const char* second = random_.Chance(65) ? "E" : "B";
        Say("down LCONTROL");
        Say(std::string("down ") + second);
        Run(random_.Between(1, 90));
        Say(std::string("up ") + second);
        Say("up LCONTROL");
    } else if (roll <= 46) {
        AtPlace();
    } else if (roll <= 48) {
        Say(std::string("at ") + std::to_string(random_.Between(-3000, 3000)) + " " +
            std::to_string(random_.Between(-3000, 3000)) + " " +
            std::to_string(random_.Between(0, 100)));
    } else if (roll <= 53) {
        SwitchNow(100);
    } else if (roll <= 57) {
        // A switch in the very frame a menu key or E is let go.
        const std::string key = random_.Chance(50) ? menuKey_ : "E";
        Say("down " + key);
        Run(random_.Between(1, 5));
        Become(random_.Pick(Characters).word);
        Say("up " + key);
    } else if (roll <= 60) {
        const bool dead = random_.Chance(50);
        const std::string what = dead ? "dead" : "arrested";
        Say(what + " on");
        Run(random_.Between(1, 400));
        Say(what + " off");
        if (dead && random_.Chance(50)) {
            Become(model_); // respawned: the same character as a new ped
        }
    } else if (roll <= 62) {
        Say(std::string("wanted ") +
            std::to_string(random_.Chance(60) ? 0 : random_.Between(1, 5)));
    } else if (roll <= 64) {
        Say(std::string("vehicle ") + (random_.Chance(50) ? "on" : "off"));
    } else if (roll <= 68) {
        const long long top = random_.Pick({8ll, 300ll, 5000ll});
        Say(std::string("cash ") + random_.Pick(Characters).word + " " +
            std::to_string(random_.Between(0, top)));
    } else if (roll <= 70) {
        Say(std::string("clock ") + std::to_string(random_.Between(0, 23)) + ":" +
            std::to_string(random_.Between(10, 59)));
    } else if (roll <= 71) {
        Say(std::string("date ") + std::to_string(random_.Between(2013, 2030)) + "-" +
            std::to_string(random_.Between(1, 12)) + "-" + std::to_string(random_.Between(1, 28)));
    } else if (roll <= 73) {
        Say(random_.Chance(25) ? "assets never"
                               : std::string("assets ") + std::to_string(random_.Between(0, 40)));
    } else if (roll <= 75) {
        Say(std::string("readonly Larderwick.ini ") + (random_.Chance(50) ? "on" : "off"));
    } else if (roll <= 77) {
        Say(std::string("health ") + std::to_string(random_.Between(100, 200)));
    } else if (roll <= 86) {
        ShopVisit();
    } else if (roll <= 93) {
        SnackVisit();
    } else if (roll <= 96) {
        PlaceVisit();
    } else if (random_.Chance(50)) {
        BusyNow(100);
    } else {
        Run(random_.Between(1, 900));
    }
    Run(random_.Chance(50) ? random_.Between(0, 3) : random_.Between(1, 120));
}

} // namespace soak_internal
