// The invariant checker: a model of the inventory built from the starting file and the native
// calls it watches, and the checks made against the world after every frame.
#include "invariants.h"

#include <climits>

#include "characters.h"
#include "game.h"
#include "model_leaks.h"
#include "native_table.h"
#include "profile_text.h"
#include "save_files.h"
#include "whole_file.h"
#include "world.h"

namespace {

// What Larderwick sells, by item in the order of the inventory menu's lines.
struct ItemRule {
    const char* section;
    int price;
    int units;
    int cap; // a count this high refuses a purchase
};
const ItemRule Items[6] = {
    {"PnQ", 1, 1, 10}, {"Ego", 2, 1, 10}, {"Met", 4, 1, 10},
    {"Eco", 5, 1, 10}, {"Pis", 5, 1, 10}, {"Smo", 7, 5, 6},
};

// The longest each plug-in goes without calling the game: Larderwick loading a drunk character
// (5000 ms); Supperwell's fade back in and rest after a meal or a night, straight into the rest
// of a blip chord held meanwhile (2500 + 5000 + 500 ms).
constexpr std::uint32_t LongestWaitMs[2] = {5000, 8000};
// A prop stays in the hand for passes of up to 5000 ms (a puff: the hold's wait and the
// smoke's), one more at each check that finds select down. Any non-zero key state counts, so a
// press left in a key's pressed-since bit counts once, and only the first select key is asked
// when it answers: from the prop's creation, two passes (a stale bit of each key); from the
// latest press, three (the press, then a stale bit of the other key).
constexpr std::uint32_t HoldPassMs = 5000;
constexpr std::uint32_t PassSlackMs = 250; // waits end on whole frames
constexpr int LarderwickBlips = 19;
constexpr int SupperwellBlips = 16;
constexpr int VkReturn = 0x0D, VkNumpad5 = 0x65;

// The natives watched, by their hashes in the one native table.
#define LW_WATCHED_HASH(name, hash, ...) constexpr std::uint64_t Hash_##name = hash;
LW_NATIVE_TABLE(LW_WATCHED_HASH)
#undef LW_WATCHED_HASH

// The inventory line's count: the digits after its last tab.
bool ShownCount(const std::string& line, long long* count) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string::npos || tab + 1 >= line.size()) {
        return false;
    }
    *count = 0;
    for (std::size_t i = tab + 1; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return false;
        }
        *count = *count * 10 + (line[i] - '0');
    }
    return true;
}

std::string ReadWhole(const std::string& path) {
    std::string text;
    ReadWholeFile(path, &text);
    return text;
}

int Wrapped(long long count) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(count)));
}

} // namespace

InvariantChecker::InvariantChecker(Game& game) : game_(game) {
    game_.SetCallObserver([this](const NativeCall& call) { ObserveCall(call); });
}

InvariantChecker::~InvariantChecker() {
    game_.SetCallObserver(nullptr);
}

void InvariantChecker::PluginsLoaded() {
    larderwick_ = game_.PluginIndexByName("Larderwick");
    supperwell_ = game_.PluginIndexByName("Supperwell");
    const std::string file = StartingSaveFile(game_.GameDirectory());
    savedText_ = ReadWhole(file);
    for (int item = 0; item < 6; ++item) {
        for (int c = 0; c < 3; ++c) {
            counts_[c][item] =
                ProfileReadInt(savedText_, Items[item].section, Characters[c].title, 0);
        }
    }
    countsKnown_ = larderwick_ >= 0;
    lastCallTick_[0] = lastCallTick_[1] = game_.Now();
}

void InvariantChecker::BeforeCommand(const Command& command) {
    const int vk = static_cast<int>(command.number[0]);
    const int select = vk == VkNumpad5 ? 0 : vk == VkReturn ? 1 : -1;
    if (select < 0) {
        return;
    }
    if (command.op == Op::KeyDown || command.op == Op::KeyTap) {
        selectDown_[select] = true;
        // A tap lets its key go after its one frame, which AfterFrame still sees held.
        selectTapped_[select] = command.op == Op::KeyTap;
    } else if (command.op == Op::KeyUp) {
        selectDown_[select] = false;
    }
}

void InvariantChecker::Break(const std::string& what) {
    if (broken_.empty()) {
        broken_ = what;
    }
}

// Larderwick's menu in the last completed frame, and its highlighted line when asked for (which
// takes a copy of the whole menu: only at a purchase or a consumption).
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
    if (*title == "24/7") {
        return Menu::Shop247;
    }
    if (*title == "Liquor Store") {
        return Menu::ShopLiquor;
    }
    return *title == "SNACKS" ? Menu::Snacks : Menu::None;
}

void InvariantChecker::ObserveCall(const NativeCall& call) {
    const int plugin = game_.CurrentIndex();
    if (plugin == larderwick_ || plugin == supperwell_) {
        lastCallTick_[plugin == larderwick_ ? 0 : 1] = game_.Now();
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
    } else if (call.hash == Hash_IS_PED_IN_ANY_VEHICLE && plugin == larderwick_ &&
               larderwick_ >= 0) {
        // Larderwick asks this only once a unit has been taken for consumption.
        int line = -1;
        if (LarderwickMenu(&line) != Menu::Snacks) {
            Break("Larderwick consumed an item without its inventory menu open");
            return;
        }
        Consumed(line);
    } else if (call.hash == Hash_CREATE_OBJECT && plugin == larderwick_ && larderwick_ >= 0) {
        lastPropTick_ = game_.Now();
    }
}

void InvariantChecker::CashWritten(int plugin, int character, long long before, long long after) {
    const std::string who = std::string(Characters[character].title) + "'s cash";
    const long long price = before - after;
    if (price <= 0) {
        Break(who + " rose from " + std::to_string(before) + " to " + std::to_string(after));
        return;
    }
    if (after < 0) {
        Break(who + " went below 0 through a purchase: " + std::to_string(before) + " to " +
              std::to_string(after));
        return;
    }
    if (plugin == supperwell_) {
        if (price != 5 && price != 200) {
            Break(who + " fell by " + std::to_string(price) + ", which no meal or night costs");
        }
        ++tally_.served;
        return;
    }
    if (plugin != larderwick_) {
        return;
    }
    int line = -1;
    const Menu menu = LarderwickMenu(&line);
    if (menu != Menu::Shop247 && menu != Menu::ShopLiquor) {
        Break(who + " fell by " + std::to_string(price) + " with no shop menu open");
        return;
    }
    const int item = menu == Menu::Shop247 ? line : line + 4;
    if (line < 0 || item > 5 || (menu == Menu::ShopLiquor && line > 1)) {
        Break(who + " fell with no item highlighted in the shop menu");
        return;
    }
    const ItemRule& rule = Items[item];
    if (price != rule.price) {
        Break(who + " fell by " + std::to_string(price) + " for " + rule.section + ", priced " +
              std::to_string(rule.price));
        return;
    }
    if (character != menuOwner_) {
        Break(who + " paid for " + rule.section + " in a menu opened on " +
              (menuOwner_ < 0 ? std::string("nobody") : Characters[menuOwner_].title) +
              "'s counts");
        return;
    }
    long long& count = counts_[character][item];
    if (count >= rule.cap) {
        Break(std::string(Characters[character].title) + " bought " + rule.section + " holding " +
              std::to_string(count) + ", at its cap");
        return;
    }
    count += rule.units;
    ++tally_.purchases;
}

void InvariantChecker::Consumed(int line) {
    consuming_ = true;
    if (line < 0 || line > 5) {
        Break("Larderwick consumed with no line highlighted");
        return;
    }
    if (menuOwner_ < 0) {
        Break(std::string("a ped that is none of the three characters took ") +
              Items[line].section + " from the counts on show");
        return;
    }
    long long& count = counts_[menuOwner_][line];
    if (count < 1) {
        Break(std::string(Characters[menuOwner_].title) + " consumed " + Items[line].section +
              std::string(" holding ") + std::to_string(count));
        return;
    }
    count -= 1;
    ++tally_.consumed;
}

void InvariantChecker::CheckShownCounts() {
    MenuView view;
    if (menuOwner_ < 0 || !MenuOf(game_.world.lastFrame, larderwick_, &view)) {
        return;
    }
    for (std::size_t line = 0; line < view.lines.size() && line < 6; ++line) {
        const long long held = counts_[menuOwner_][line];
        long long shown = 0;
        // A count outside 0-10 keeps an older caption: nothing to compare.
        if (held < 0 || held > 10) {
            continue;
        }
        if (!ShownCount(view.lines[line], &shown) || shown != held) {
            Break("the inventory menu shows \"" + view.lines[line] + "\" while " +
                  Characters[menuOwner_].title + " holds " + std::to_string(held) + " " +
                  Items[line].section);
            return;
        }
    }
}

void InvariantChecker::CheckSavedFile() {
    const std::string text = ReadWhole(game_.GameDirectory() + "/Larderwick.ini");
    if (text == savedText_) {
        return;
    }
    savedText_ = text;
    ++tally_.savesChecked;
    for (int item = 0; item < 6; ++item) {
        for (int c = 0; c < 3; ++c) {
            const int saved = ProfileReadInt(text, Items[item].section, Characters[c].title, 0);
            if (saved != Wrapped(counts_[c][item])) {
                Break(std::string("the saved file has ") + Items[item].section + " " +
                      Characters[c].title + "=" + std::to_string(saved) + ", the character holds " +
                      std::to_string(counts_[c][item]));
                return;
            }
        }
    }
}

void InvariantChecker::CheckProps(bool snacksOpen) {
    const std::uint32_t now = game_.TickOfFrame(game_.Frame() - 1);
    const std::uint32_t sinceSelect = everSelected_ ? now - lastSelectTick_ : UINT32_MAX;
    const std::uint32_t sinceProp = now - lastPropTick_;
    const bool overdue =
        sinceProp > 2 * HoldPassMs + PassSlackMs && sinceSelect > 3 * HoldPassMs + PassSlackMs;
    for (const PropState& prop : game_.world.props) {
        if (prop.plugin != larderwick_) {
            continue;
        }
        if (snacksOpen) {
            Break("a " + prop.model + " is left in the hand with the inventory menu open");
        } else if (overdue) {
            Break("a " + prop.model + " is left in the hand " + std::to_string(sinceProp) +
                  " ms after it was made, with select let go");
        }
        return;
    }
}

void InvariantChecker::CheckBlips() {
    int counts[2] = {0, 0};
    for (const BlipState& blip : game_.world.blips) {
        if (blip.plugin >= 0 && blip.plugin == larderwick_) {
            ++counts[0];
        } else if (blip.plugin >= 0 && blip.plugin == supperwell_) {
            ++counts[1];
        }
    }
    if (counts[0] != 0 && counts[0] != LarderwickBlips) {
        Break(std::string("Larderwick has ") + std::to_string(counts[0]) + " blips on the map");
    }
    if (counts[1] != 0 && counts[1] != SupperwellBlips) {
        Break(std::string("Supperwell has ") + std::to_string(counts[1]) + " blips on the map");
    }
}

void InvariantChecker::CheckFrozen(bool shopOpen) {
    // Supperwell holds the player only while the screen fades out for a meal or a night.
    if (game_.world.player.frozen && !shopOpen && game_.world.fade == Fade::In) {
        Break("the player is left frozen with no menu, meal or night running");
    }
}

void InvariantChecker::CheckRunning() {
    const std::uint32_t now = game_.TickOfFrame(game_.Frame() - 1);
    const std::uint32_t frameMs = static_cast<std::uint32_t>(1000 / game_.Fps() + 1);
    const int plugins[2] = {larderwick_, supperwell_};
    const char* const names[2] = {"Larderwick", "Supperwell"};
    for (int i = 0; i < 2; ++i) {
        if (plugins[i] >= 0 && now - lastCallTick_[i] > LongestWaitMs[i] + 2 * frameMs) {
            Break(std::string(names[i]) + " has not run for " +
                  std::to_string(now - lastCallTick_[i]) + " ms");
        }
    }
}

bool InvariantChecker::AfterFrame(std::string* broken) {
    if (!game_.faults.empty()) {
        Break("fault: " + game_.faults.front());
    }
    const std::uint32_t now = game_.TickOfFrame(game_.Frame() - 1);
    for (int select = 0; select < 2; ++select) {
        if (selectDown_[select]) {
            lastSelectTick_ = now;
            everSelected_ = true;
        }
        if (selectTapped_[select]) {
            selectDown_[select] = selectTapped_[select] = false;
        }
    }
    if (larderwick_ >= 0) {
        const Menu menu = LarderwickMenu(nullptr);
        // A menu opens when another one (or none) was there before. The inventory menu away
        // for an item in hand comes back as the same menu.
        if (menu != Menu::None) {
            if (menu != menu_) {
                menuOwner_ = CharacterOfModel(game_.world.player.model);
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
        if (game_.FileWrites() != fileWrites_) {
            fileWrites_ = game_.FileWrites();
            CheckSavedFile();
        }
        CheckProps(menu == Menu::Snacks);
        CheckFrozen(menu == Menu::Shop247 || menu == Menu::ShopLiquor);
    } else {
        CheckFrozen(false);
    }
    CheckBlips();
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
