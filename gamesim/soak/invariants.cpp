// The invariant checker's frame: the native calls it watches, the keys the scenario presses, and
// after every frame which menu is open and the checks of the other invariants_*.cpp files.
#include "soak/invariants.h"

#include "scenario/characters.h"
#include "game.h"
#include "soak/invariant_rules.h"
#include "soak/model_leaks.h"
#include "key_names.h"
#include "profile_text.h"
#include "soak/save_files.h"
#include "world.h"

using namespace invariant_rules;

InvariantChecker::InvariantChecker(Game& game) : game_(game), selectKeys_{VkNumpad5, VkReturn} {
    game_.SetCallObserver([this](const NativeCall& call) { ObserveCall(call); });
}

InvariantChecker::~InvariantChecker() {
    game_.SetCallObserver(nullptr);
}

// A count as Larderwick starts with it. A plain whole number past the integer range in the game
// folder's file is taken as 10 (or 0 below zero), never cut to 32 bits as Windows reads it, and
// a negative count from either file as 0.
static int StartingCount(const std::string& text, const char* section, const char* key,
                         bool gameFolderFile) {
    const std::string value = ProfileReadString(text, section, key, "");
    const std::size_t digits = !value.empty() && (value[0] == '-' || value[0] == '+') ? 1 : 0;
    bool plain = value.size() > digits;
    for (std::size_t i = digits; i < value.size(); ++i) {
        plain = plain && value[i] >= '0' && value[i] <= '9';
    }
    if (gameFolderFile && plain) {
        const std::size_t first = value.find_first_not_of('0', digits);
        const std::string magnitude = first == std::string::npos ? "0" : value.substr(first);
        const std::string limit = value[0] == '-' ? "2147483648" : "2147483647";
        if (magnitude.size() > limit.size() ||
            (magnitude.size() == limit.size() && magnitude > limit)) {
            return value[0] == '-' ? 0 : 10;
        }
    }
    const int count = ProfileReadInt(text, section, key, 0);
    return count < 0 ? 0 : count;
}

void InvariantChecker::PluginsLoaded() {
    larderwick_ = game_.PluginIndexByName("Larderwick");
    supperwell_ = game_.PluginIndexByName("Supperwell");
    TakeFileSnapshot();
    // The counts Larderwick starts with: the file it reads them from, found as Windows finds it.
    const std::string startingFile = StartingSaveFile(game_.GameDirectory());
    const std::string& text = fileTexts_[LowerLetters(startingFile)];
    const bool gameFolderFile = startingFile.find('/') == std::string::npos;
    for (int item = 0; item < ItemCount; ++item) {
        for (int c = 0; c < CharacterCount; ++c) {
            counts_[c][item] =
                StartingCount(text, Items[item].section, Characters[c].title, gameFolderFile);
        }
    }
    countsKnown_ = larderwick_ >= 0;
    // The select keys as Larderwick reads them from the same file.
    static const char* const SelectNames[2] = {"MenuSelect", "MenuSelectAlt"};
    for (int i = 0; i < 2; ++i) {
        const int code = KeyCodeOfSetting(ProfileReadString(text, "Keys", SelectNames[i], ""));
        if (code != NoKeyCode) {
            selectKeys_[i] = code;
        }
    }
    lastCallTick_[0] = lastCallTick_[1] = lastFrameTick_ = game_.Now();
}

void InvariantChecker::BeforeCommand(const Command& command) {
    if (command.op == Op::File) {
        FileCommand(command);
        return;
    }
    if (command.op == Op::Fade) {
        heldThroughGameFade_ = game_.world.player.frozen;
        // A screen the game's own scripts bring back before it went black: Supperwell passes
        // no time then (the clock would jump in view), and the price stays taken.
        if (command.flag && game_.world.fade != Fade::Out) {
            servedPrice_ = 0;
        }
        return;
    }
    const int code = static_cast<int>(command.number[0]);
    const bool key =
        command.op == Op::KeyDown || command.op == Op::KeyTap || command.op == Op::KeyUp;
    const bool pad =
        command.op == Op::PadDown || command.op == Op::PadTap || command.op == Op::PadUp;
    int select = -1;
    if (key && code != 0) {
        select = code == selectKeys_[0] ? 0 : code == selectKeys_[1] ? 1 : -1;
    } else if (pad && code == AcceptControl) {
        select = 2;
    }
    if (select < 0) {
        return;
    }
    if (command.op == Op::KeyDown || command.op == Op::KeyTap || command.op == Op::PadDown ||
        command.op == Op::PadTap) {
        selectDown_[select] = true;
        // A tap lets its key go after its one frame, which AfterFrame still sees held.
        selectTapped_[select] = command.op == Op::KeyTap || command.op == Op::PadTap;
    } else {
        selectDown_[select] = false;
    }
}

void InvariantChecker::Break(const std::string& what) {
    if (broken_.empty()) {
        broken_ = what;
    }
}

// Larderwick's menu in the last completed frame (a titled menu), and its highlighted line when
// asked for (which takes a copy of the whole menu: only at a purchase or a consumption).
InvariantChecker::Menu InvariantChecker::LarderwickMenu(int* highlighted) const {
    const ScreenFrame& frame = game_.world.lastFrame;
    const std::string* title = nullptr;
    std::size_t lines = 0;
    if (larderwick_ < 0 || !MenuSummaryOf(frame, larderwick_, &title, &lines) || !title) {
        return Menu::None;
    }
    if (highlighted) {
        MenuView view;
        MenuOf(frame, larderwick_, &view);
        *highlighted = view.highlighted;
    }
    // The 24/7's title is its name in every language; the others are told by their lines,
    // whatever the language of their titles: one per item a Liquor Store sells, one per item in
    // the inventory.
    if (*title == "24/7") {
        return Menu::Shop247;
    }
    constexpr std::size_t LiquorLines = ShopLines(Shop::Liquor);
    static_assert(LiquorLines != ItemCount,
                  "the Liquor Store's menu is told from the inventory by its lines");
    return lines == LiquorLines                           ? Menu::ShopLiquor
           : lines == static_cast<std::size_t>(ItemCount) ? Menu::Snacks
                                                          : Menu::None;
}

void InvariantChecker::ObserveCall(const NativeCall& call) {
    const int plugin = game_.CurrentIndex();
    const bool ours = plugin >= 0 && (plugin == larderwick_ || plugin == supperwell_);
    if (ours) {
        lastCallTick_[plugin == larderwick_ ? 0 : 1] = game_.Now();
    }
    if (call.hash == Hash_SET_PLAYER_CONTROL && !call.Bool(1)) {
        controlTakenFrame_ = game_.Frame() + 1;
        controlTakenBy_ = plugin;
    }
    if (call.hash == Hash_STAT_SET_INT) {
        for (int c = 0; c < 3; ++c) {
            if (call.U32(0) != GameHash(Characters[c].cashStat)) {
                continue;
            }
            const auto stat = game_.world.stats.find(call.U32(0));
            const long long before = stat != game_.world.stats.end() ? stat->second : 0;
            CashWritten(plugin, c, before, call.Int(1));
        }
    } else if (!ours) {
        return;
    } else if (plugin == supperwell_) {
        SupperwellCall(call);
    } else if (call.hash == Hash_IS_PED_IN_ANY_VEHICLE) {
        // Larderwick asks this only once a unit has been taken for consumption.
        int line = -1;
        if (LarderwickMenu(&line) != Menu::Snacks) {
            Break("Larderwick consumed an item without its inventory menu open");
            return;
        }
        Consumed(line, call.Int(0));
    } else if (call.hash == Hash_CREATE_OBJECT) {
        lastPropTick_ = game_.Now();
    } else if (call.hash == Hash_SET_ENTITY_HEALTH) {
        LarderwickHealth(call);
    } else {
        LarderwickDrunkCall(call);
    }
}

bool InvariantChecker::AfterFrame(std::string* broken) {
    if (!game_.faults.empty()) {
        Break("fault: " + game_.faults.front());
    }
    const std::uint32_t now = game_.TickOfFrame(game_.Frame() - 1);
    // Scripts standing still under the pause menu (`scripts pause on`) are late for nothing: the
    // waits the checks time move on by the frame they stood through.
    if (game_.PauseStopsScripts() && game_.world.states.pauseMenu) {
        const std::uint32_t stood = now - lastFrameTick_;
        lastCallTick_[0] += stood;
        lastCallTick_[1] += stood;
        lastSelectTick_ += stood;
        lastPropTick_ += stood;
        servedTick_ += stood;
    }
    lastFrameTick_ = now;
    for (int select = 0; select < 3; ++select) {
        if (selectDown_[select]) {
            lastSelectTick_ = now;
            everSelected_ = true;
        }
        if (selectTapped_[select]) {
            selectDown_[select] = selectTapped_[select] = false;
        }
    }
    if (larderwick_ >= 0) {
        Menu menu = LarderwickMenu(nullptr);
        // A menu the game hides (pause menu, also while it shuts down, cutscene, switch, loading
        // screen) is still open; one away for an item in hand is the consumption's, as ever.
        const GameStates& states = game_.world.states;
        if (menu == Menu::None && !consuming_ &&
            (states.pauseMenu || states.pauseMenuClosing || pauseMenuClosingBefore_ ||
             states.cutscene || states.switching || states.loading)) {
            menu = menu_;
        }
        // A menu opens when another one (or none) was there before. The inventory menu away
        // for an item in hand comes back as the same menu.
        if (menu != Menu::None) {
            if (menu != menu_) {
                menuOwner_ = CharacterOfModel(game_.world.player.model);
                menuPed_ = game_.world.player.ped;
                ++tally_.menusOpened;
            }
            menu_ = menu;
            consuming_ = false;
        } else if (!consuming_) {
            menu_ = Menu::None;
        }
        if (menu == Menu::Snacks) {
            CheckShownCounts();
        }
        CheckEffectOwed(menu == Menu::Snacks);
        CheckSaves();
        CheckDrunkEffects();
        CheckProps(menu == Menu::Snacks);
        CheckFrozen(menu == Menu::Shop247 || menu == Menu::ShopLiquor);
    } else {
        CheckFrozen(false);
    }
    if (supperwell_ >= 0) {
        CheckServed();
    }
    pauseMenuClosingBefore_ = game_.world.states.pauseMenuClosing;
    CheckBlips();
    CheckControlGivenBack();
    CheckOffers();
    CheckRunning();
    const std::string leak = ModelLeftRequested(game_.world, larderwick_, supperwell_, consuming_);
    if (!leak.empty()) {
        Break(leak);
    }
    if (broken_.empty()) {
        return true;
    }
    *broken = broken_;
    return false;
}
