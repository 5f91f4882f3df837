// The invariant checker's inventory: purchases paid for and counted, units eaten from the counts
// on show, the inventory menu's counts and the saved file against what each character holds.
#include <algorithm>
#include <cstdint>

#include "scenario/characters.h"
#include "game.h"
#include "soak/invariant_rules.h"
#include "soak/invariants.h"
#include "profile_text.h"
#include "world.h"

using namespace invariant_rules;

namespace {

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

// The game's health plus the item's change as the plug-in works it out: in 32-bit float, cut
// toward zero, held to the integer range and to nothing else.
long long HealthAfterEating(int health, const ItemRule& item) {
    const float sum = static_cast<float>(health) + static_cast<float>(item.healthChange);
    return std::clamp(static_cast<long long>(sum), static_cast<long long>(INT32_MIN),
                      static_cast<long long>(INT32_MAX));
}

} // namespace

void InvariantChecker::CashWritten(int plugin, int character, long long before, long long after) {
    const std::string who = std::string(Characters[character].title) + "'s cash";
    const long long price = before - after;
    if (price < 0 && plugin == supperwell_ && SupperwellGaveBack(character, -price)) {
        return;
    }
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
        CheckNotBusy(who + " paid for a meal or a night", true, true);
        SupperwellCharged(who, character, price);
        return;
    }
    if (plugin != larderwick_) {
        return;
    }
    CheckNotBusy(who + " paid for a purchase", false, false);
    int line = -1;
    const Menu menu = LarderwickMenu(&line);
    if (menu != Menu::Shop247 && menu != Menu::ShopLiquor) {
        Break(who + " fell by " + std::to_string(price) + " with no shop menu open");
        return;
    }
    const int item =
        ItemOfShopLine(menu == Menu::Shop247 ? Shop::TwentyFourSeven : Shop::Liquor, line);
    if (item < 0) {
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

void InvariantChecker::Consumed(int line, int ped) {
    consuming_ = true;
    CheckNotBusy("an item was eaten", true, false);
    if (line < 0 || line >= ItemCount) {
        Break("Larderwick consumed with no line highlighted");
        return;
    }
    if (menuOwner_ < 0) {
        Break(std::string("a ped that is none of the three characters took ") +
              Items[line].section + " from the counts on show");
        return;
    }
    const std::string owner = Characters[menuOwner_].title;
    const PlayerState& player = game_.world.player;
    if (player.ped != menuPed_ || ped != player.ped) {
        // A switch is a new ped, even back to the same character.
        const int now = CharacterOfModel(player.model);
        Break(owner + "'s " + Items[line].section + " was eaten after a switch, with " +
              (now < 0 ? player.model : std::string(Characters[now].title)) + " in control");
        return;
    }
    if (effectOwed_ != Effect::None) {
        Break(owner + " ate " + Items[line].section + " before the " +
              Items[effectOwedLine_].section + " before it took effect");
        return;
    }
    long long& count = counts_[menuOwner_][line];
    if (count < 1) {
        Break(owner + " consumed " + Items[line].section + std::string(" holding ") +
              std::to_string(count));
        return;
    }
    count -= 1;
    ++tally_.consumed;
    // A beer drunk while drunk already changes nothing; any other unit owes its effect.
    effectOwedLine_ = line;
    effectPed_ = ped;
    if (Items[line].healthChange != 0) {
        effectOwed_ = Effect::Health;
    } else if (!drunk_[menuOwner_]) {
        effectOwed_ = Effect::Drunk;
        drunk_[menuOwner_] = true;
        ++tally_.drunkSpells;
    }
}

// Larderwick sets health only for a unit eaten: the ped's health as it is, plus the item's change.
// Larderwick sets health only for a unit eaten: the health of the ped that ate it, plus the
// item's change. After a switch in the middle of eating, that ped is no longer the player's.
void InvariantChecker::LarderwickHealth(const NativeCall& call) {
    const PlayerState& player = game_.world.player;
    if (effectOwed_ != Effect::Health) {
        Break("Larderwick set the health to " + std::to_string(call.Int(1)) +
              " with nothing eaten");
        return;
    }
    effectOwed_ = Effect::None;
    const ItemRule& item = Items[effectOwedLine_];
    if (call.Int(0) != effectPed_) {
        Break(std::string(item.section) + " eaten by ped " + std::to_string(effectPed_) +
              " changed the health of ped " + std::to_string(call.Int(0)));
    } else if (call.Int(0) == player.ped && call.Int(1) != HealthAfterEating(player.health, item)) {
        Break(std::string(item.section) + " set the health to " + std::to_string(call.Int(1)) +
              " from " + std::to_string(player.health) + ", its change is " +
              std::to_string(item.healthChange));
    }
}

// The effect comes before the inventory menu is drawn again.
void InvariantChecker::CheckEffectOwed(bool snacksOpen) {
    if (snacksOpen && effectOwed_ != Effect::None) {
        Break(std::string("the inventory menu is back and the ") + Items[effectOwedLine_].section +
              " eaten brought " + (effectOwed_ == Effect::Health ? "no health" : "no drunkenness"));
    }
}

void InvariantChecker::CheckShownCounts() {
    MenuView view;
    if (menuOwner_ < 0 || !MenuOf(game_.world.lastFrame, larderwick_, &view)) {
        return;
    }
    for (std::size_t line = 0; line < view.lines.size() && line < ItemCount; ++line) {
        const long long held = counts_[menuOwner_][line];
        long long shown = 0;
        if (!ShownCount(view.lines[line], &shown) || shown != held) {
            Break("the inventory menu shows \"" + view.lines[line] + "\" while " +
                  Characters[menuOwner_].title + " holds " + std::to_string(held) + " " +
                  Items[line].section);
            return;
        }
    }
}
