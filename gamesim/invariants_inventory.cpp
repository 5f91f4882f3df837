// The invariant checker's inventory: purchases paid for and counted, units eaten from the counts
// on show, the inventory menu's counts and the saved file against what each character holds.
#include "characters.h"
#include "game.h"
#include "invariant_rules.h"
#include "invariants.h"
#include "profile_text.h"
#include "world.h"

using namespace invariant_rules;

namespace {

// The inventory line's count: the digits after its last tab.
bool ShownCount(const std::string& line, long long* count) {
    // Finds the last tab and needs at least one character after it; every character after it must
    // be a digit, so "Ego\t7" gives 7, while "Ego\t" or "Ego\t7x" gives false.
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

// Keeps only the low 32 bits as a signed int, the type ProfileReadInt returns, so -1 stays -1 and
// 4294967297 becomes 1.
int Wrapped(long long count) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(count)));
}

} // namespace

void InvariantChecker::CashWritten(int plugin, int character, long long before, long long after) {
    const std::string who = std::string(Characters[character].title) + "'s cash";
    // A write that leaves cash unchanged gives a price of 0 and counts as a rise, as an increase
    // does. Before 12 and after 7 gives a price of 5.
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
    // Any Supperwell payment is tallied as served, even one whose price breaks the rule.
    if (plugin == supperwell_) {
        if (price != 5 && price != 200) {
            Break(who + " fell by " + std::to_string(price) + ", which no meal or night costs");
        }
        ++tally_.served;
        return;
    }
    // Cash writes from any caller other than the two plug-ins are not checked.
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
    // menuOwner_ is set by AfterFrame only when a different menu appears, so the payer must be
    // whoever controlled the player at that moment.
    if (character != menuOwner_) {
        Break(who + " paid for " + rule.section + " in a menu opened on " +
              (menuOwner_ < 0 ? std::string("nobody") : Characters[menuOwner_].title) +
              "'s counts");
        return;
    }
    long long& count = counts_[character][item];
    // The cap is tested before the units are added. Smo held at 5 is below its cap of 6, so it can
    // be bought and goes to 10.
    if (count >= rule.cap) {
        Break(std::string(Characters[character].title) + " bought " + rule.section + " holding " +
              std::to_string(count) + ", at its cap");
        return;
    }
    count += rule.units;
    ++tally_.purchases;
}

void InvariantChecker::Consumed(int line) {
    // Set before any check, so that AfterFrame keeps menu_ while the inventory menu is away for
    // the item in hand, even when this consumption breaks an invariant.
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
    // The highlighted line indexes counts_ directly, because the inventory lists the items in the
    // same order as Items.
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
    // Compares only as many lines as the menu has, up to six.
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
    // Text identical to the last text read, whether the starting file or an earlier save, is
    // skipped, so savesChecked counts only saves that changed the file.
    if (text == savedText_) {
        return;
    }
    savedText_ = text;
    ++tally_.savesChecked;
    for (int item = 0; item < 6; ++item) {
        for (int c = 0; c < 3; ++c) {
            const int saved = ProfileReadInt(text, Items[item].section, Characters[c].title, 0);
            // Stops at the first mismatch; Break would keep only the first message anyway.
            if (saved != Wrapped(counts_[c][item])) {
                Break(std::string("the saved file has ") + Items[item].section + " " +
                      Characters[c].title + "=" + std::to_string(saved) + ", the character holds " +
                      std::to_string(counts_[c][item]));
                return;
            }
        }
    }
}
