// The soak's random player: a seeded generator of scenario commands (keys tapped and held,
// chords, walks to and between the places, character switches, deaths, arrests, cash, clock,
// assets and the settings file made read-only), played one by one in a scenario session that
// checks the invariants after every frame, and written to soak-SEED.scn as they go.
#include "soak.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "characters.h"
#include "game.h"
#include "invariants.h"
#include "scenario.h"
#include "scenario_runner.h"
#include "soak_random.h"

namespace fs = std::filesystem;

namespace {

// Player models that are none of the characters, used by SwitchNow.
const char* const OtherModels[] = {"a_c_chop", "mp_m_freemode_01"};
// Keys tapped inside an open menu.
const char* const MenuKeys[] = {"NUMPAD5", "NUMPAD0", "NUMPAD8", "NUMPAD2", "RETURN",
                                "BACK",    "ALT",     "LEFT",    "RIGHT"};
struct PlaceKind {
    const char* name;
    int count;
};
// The counts repeat the trigger table's (19, 9, 6, 7) and must stay equal to it, so that every
// number drawn names a row.
const PlaceKind Places[] = {{"store", 19}, {"restaurant", 9}, {"fridge", 6}, {"motel", 7}};

// Members are built in the order they are declared, and session_ is built from scenario_ and
// runOptions_, so both must stay declared above it. scenario_.path is set in the body, after
// session_ has been built.
class SoakSession {
  public:
    SoakSession(const SoakOptions& options, const std::string& scenarioPath)
        : options_(options), random_(options.seed), path_(scenarioPath),
          runOptions_(RunOptionsFor(options)), session_(scenario_, runOptions_) {
        scenario_.path = scenarioPath;
    }

    int Play();

  private:
    static RunOptions RunOptionsFor(const SoakOptions& options) {
        RunOptions run;
        run.pluginDirectory = options.pluginDirectory;
        run.quiet = true;
        return run;
    }

    // Ends on any non-zero status, or once the game has played the asked number of frames.
    bool Done() { return status_ != 0 || frame() >= options_.frames; }
    std::uint64_t frame() { return session_.game().Frame(); }

    void Say(const std::string& text);
    void Run(long long frames);
    void Tap(const std::string& key);
    void Hold(const std::string& key, long long frames);
    void ReleaseDueKeys();
    void StartingFile();
    void OneAction();
    void AtPlace();
    void ShopVisit();
    void SwitchNow(int percent);
    void PlaceVisit();
    void Become(const std::string& model);
    void SnackVisit();

    const SoakOptions& options_;
    Random random_;
    std::string path_;
    Scenario scenario_;
    RunOptions runOptions_; // the session keeps a reference
    ScenarioSession session_;
    std::ofstream out_;
    int status_ = 0;
    std::string menuKey_ = "N";
    std::string model_ = "michael"; // the latest player model
    struct HeldKey {
        std::string key;
        std::uint64_t upAt;
    };
    std::vector<HeldKey> held_;
};

// Every line is read by the scenario parser, so what is played is exactly what is kept.
void SoakSession::Say(const std::string& text) {
    // Once a command has failed, every later Say does nothing, so the kept file ends at the
    // failing command.
    if (status_ != 0) {
        return;
    }
    // The text is parsed as a scenario of its own. A `file ... end` block gives one command with
    // its body.
    Scenario parsed;
    ScenarioError error;
    if (!ParseScenario(path_, text, &parsed, &error)) {
        std::fprintf(stderr, "gamesim soak: made a bad command: %s\n", error.Message().c_str());
        status_ = 2;
        return;
    }
    // Each command is stored before it is played, and Perform is handed the stored copy.
    for (Command& command : parsed.commands) {
        const std::uint64_t before = frame();
        scenario_.commands.push_back(command);
        status_ = session_.Perform(scenario_.commands.back());
        // A run cut short by a broken invariant is kept as the frames it really played.
        std::string line = command.source;
        // For example, "run 500 frames" that stops after 120 is written as "run 120 frames", so
        // replaying the file reaches the same frame.
        if (status_ == 1 && command.op == Op::Run) {
            line = std::string("run ") + std::to_string(frame() - before) + " frames";
        }
        out_ << line << "\n";
        // The body and its closing `end` are written back after the command's own line, so the
        // kept file reads back as the same block.
        if (command.op == Op::File) {
            for (const std::string& body : command.body) {
                out_ << body << "\n";
            }
            out_ << "end\n";
        }
        out_.flush(); // a crash keeps everything up to the command that crashed
        if (status_ != 0) {
            return;
        }
    }
}

// Clamps to the frames left. With 1000 asked and the game at frame 990, Run(30) writes "run 10
// frames"; at or past the limit nothing is written.
void SoakSession::Run(long long frames) {
    const std::uint64_t left = options_.frames > frame() ? options_.frames - frame() : 0;
    const std::uint64_t n = static_cast<std::uint64_t>(frames) < left ? frames : left;
    if (n > 0) {
        Say(std::string("run ") + std::to_string(n) + " frames");
    }
}

// A tap is skipped once the soak is done; Hold and the chords are not checked this way.
void SoakSession::Tap(const std::string& key) {
    if (!Done()) {
        Say("tap " + key);
    }
}

void SoakSession::Hold(const std::string& key, long long frames) {
    Say("down " + key);
    // The release frame is counted from the frame after the key went down. ReleaseDueKeys runs
    // only between actions, so a key can stay down longer than asked.
    held_.push_back({key, frame() + static_cast<std::uint64_t>(frames)});
}

void SoakSession::ReleaseDueKeys() {
    // The index is advanced only when nothing was erased, so the key that slides into the erased
    // slot is still checked.
    for (std::size_t i = 0; i < held_.size();) {
        if (held_[i].upAt <= frame()) {
            Say("up " + held_[i].key);
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Counts mostly within what play makes, now and then one a hand-edit made: above the cap or
// below zero. Sometimes another menu key or the short caption layout.
void SoakSession::StartingFile() {
    static const char* const Sections[] = {"PnQ", "Ego", "Met", "Eco", "Pis", "Smo"};
    std::string text = "file Larderwick.ini\n";
    // In 30% of soaks the settings file sets another menu key. key[0] is what the file says and
    // key[1] is what the soak taps from then on; otherwise menuKey_ stays "N".
    if (random_.Chance(30)) {
        static const char* const keys[][2] = {{"77", "M"}, {"74", "J"}, {"107", "107"}};
        const auto& key = random_.Pick(keys);
        menuKey_ = key[1];
        text += std::string("[Options]\nMenuButton=") + key[0] + "\n";
        text += random_.Chance(50) ? "ScreenType=2\n" : "";
    }
    // AutoSave goes into the [Options] section written above when there is one, or else a new one,
    // either way before the counts' sections.
    if (options_.autoSave) { // in the one [Options] section: Windows reads only the first
        text += (text.find("[Options]") == std::string::npos ? "[Options]\n" : "") +
                std::string("AutoSave=1\n");
    }
    for (const char* section : Sections) {
        text += std::string("[") + section + "]\n";
        for (const CharacterNames& character : Characters) {
            // Each count is drawn from 0 to 10, and one time in twenty it is replaced by one of
            // 11, 12, 25, -1 or -3.
            long long count = random_.Between(0, 10);
            if (random_.Chance(5)) {
                count = random_.Pick({11ll, 12ll, 25ll, -1ll, -3ll});
            }
            text += std::string(character.title) + "=" + std::to_string(count) + "\n";
        }
    }
    // The closing `end` lets Say parse the whole text as one file command.
    Say(text + "end");
}

void SoakSession::AtPlace() {
    // Half the rolls (6 to 10) add an offset on each axis, in hundredths of a metre: up to ±0.8 m
    // for 6 to 8 and up to ±4 m for 9 and 10. std::to_string writes six decimals, such as
    // "0.370000".
    const PlaceKind& kind = random_.Pick(Places);
    std::string line =
        std::string("at ") + kind.name + " " + std::to_string(random_.Between(1, kind.count));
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
    // `percent` is the chance of any switch; four times in five it is to a character, otherwise to
    // one of OtherModels.
    if (random_.Chance(percent)) {
        Become(random_.Chance(80) ? random_.Pick(Characters).word : random_.Pick(OtherModels));
    }
}

void SoakSession::Become(const std::string& model) {
    // Remembered so that a death's respawn can become the same model again.
    model_ = model;
    Say("player " + model);
}

void SoakSession::ShopVisit() {
    // 19 is the store count in Places.
    Say(std::string("at store ") + std::to_string(random_.Between(1, 19)));
    Run(random_.Between(1, 3));
    Tap("E");
    Run(random_.Between(9, 20));
    // The menu loop stops early once the soak is done, so a visit may end with the menu still
    // open.
    for (long long n = random_.Between(1, 8); n > 0 && !Done(); --n) {
        Tap(random_.Chance(60) ? "NUMPAD5" : random_.Pick(MenuKeys));
        Run(random_.Between(9, 20));
        SwitchNow(10);
    }
    if (random_.Chance(70)) {
        Tap("NUMPAD0");
    }
}

// A restaurant, a fridge or a motel, and E when there.
void SoakSession::PlaceVisit() {
    // The counts match the trigger table's for these three kinds.
    static const PlaceKind served[] = {{"restaurant", 9}, {"fridge", 6}, {"motel", 7}};
    const PlaceKind& kind = random_.Pick(served);
    Say(std::string("at ") + kind.name + " " + std::to_string(random_.Between(1, kind.count)));
    Run(random_.Between(1, 30));
    Tap("E");
    Run(random_.Between(1, 600));
}

void SoakSession::SnackVisit() {
    // Opens the menu with whichever key StartingFile chose.
    Tap(menuKey_);
    Run(random_.Between(9, 20));
    for (long long n = random_.Between(1, 5); n > 0 && !Done(); --n) {
        SwitchNow(8);
        if (random_.Chance(40)) {
            Tap("NUMPAD5");
            Run(random_.Between(9, 400));
        } else {
            Tap(random_.Pick(MenuKeys));
            Run(random_.Between(9, 20));
        }
    }
    if (random_.Chance(70)) {
        Tap(menuKey_);
    }
}

void SoakSession::OneAction() {
    // Each band's width is its chance in percent: 1 to 20, a tap, is 20%, and 78 to 86, a shop
    // visit, is 9%.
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
        // The chord is pressed Control first and let go Control last, with the second key inside.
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
        // Death and arrest each get half the rolls; only a death may be followed by a new ped.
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
    } else {
        Run(random_.Between(1, 900));
    }
    // After every action comes a pause: half the time 0 to 3 frames, otherwise 1 to 120. A pause
    // of 0 writes nothing.
    Run(random_.Chance(50) ? random_.Between(0, 3) : random_.Between(1, 120));
}

// The settings file is written before the plug-ins are loaded, and the invariants are switched on
// before either. The characters' cash is set before the first run.
int SoakSession::Play() {
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (!out_) {
        std::fprintf(stderr, "gamesim soak: cannot write %s\n", path_.c_str());
        return 2;
    }
    out_ << "# gamesim soak --seed " << options_.seed << " --frames " << options_.frames << "\n";
    // When the session cannot start, the file holds only its header line.
    if (int status = session_.Start()) {
        return status;
    }
    Say("invariants on");
    StartingFile();
    Say("plugin Larderwick");
    Say("plugin Supperwell");
    Become(random_.Pick(Characters).word);
    Say(std::string("cash michael ") + std::to_string(random_.Between(0, 300)));
    Say(std::string("cash franklin ") + std::to_string(random_.Between(0, 300)));
    Say(std::string("cash trevor ") + std::to_string(random_.Between(0, 300)));
    Run(random_.Between(1, 30));
    while (!Done()) {
        ReleaseDueKeys();
        OneAction();
    }
    // The status, broken invariant and tally are read before End.
    const int status = status_;
    const std::string broken = session_.Broken();
    InvariantTally tally;
    if (session_.Invariants()) {
        tally = session_.Invariants()->Tally();
    }
    session_.End();
    out_.close();
    // A passing soak's file is removed unless asked to keep it; a failing one is always kept for
    // replay.
    if (status == 0) {
        std::error_code error;
        if (!options_.keep) {
            fs::remove(path_, error);
        }
        std::printf("soak: seed %" PRIu64 ", %" PRIu64 " frames, %zu commands, %" PRIu64
                    " menus, %" PRIu64 " purchases, %" PRIu64 " items consumed, %" PRIu64
                    " meals and nights, %" PRIu64 " saves read back: every invariant held\n",
                    options_.seed, options_.frames, scenario_.commands.size(), tally.menusOpened,
                    tally.purchases, tally.consumed, tally.served, tally.savesChecked);
    } else {
        std::printf("soak: seed %" PRIu64 " FAILED%s%s\n", options_.seed,
                    broken.empty() ? "" : ": ", broken.c_str());
    }
    return status;
}

} // namespace

int PlaySoak(const SoakOptions& options) {
    std::error_code made;
    // A folder that cannot be made is not reported here; it shows up as the open failure in Play,
    // status 2.
    fs::create_directories(options.outDirectory, made);
    // For example, seed 42 writes OUT/soak-42.scn.
    const fs::path path = fs::path(options.outDirectory) /
                          (std::string("soak-") + std::to_string(options.seed) + ".scn");
    SoakSession soak(options, path.string());
    return soak.Play();
}
