// The timeline's lines about the screen and the world after each frame: status texts, menus,
// cash, health and blips, each as it changes.
#include "game.h"

#include <climits>

// The timeline names a menu by its title and number of lines; only a change makes a line, so
// the frame's texts are looked at in place and nothing is copied unless it changed.
void Game::DiffScreen() {
    // A missing status or menu title compares as this empty text, so a status that disappears logs
    // one line with empty quotes.
    static const std::string none;
    for (std::size_t i = 0; i < plugins_.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& name = plugins_[i]->name;
        const std::string* status = StatusTextOf(world.lastFrame, index);
        const std::string& shownStatus = status != nullptr ? *status : none;
        // lastStatus_ and lastMenu_ are indexed by plug-in, so both must already hold an entry for
        // every plug-in.
        if (shownStatus != lastStatus_[i]) {
            Event(name + ": status \"" + shownStatus + "\"");
            lastStatus_[i] = shownStatus;
        }
        MenuShown& last = lastMenu_[i];
        const std::string* title = nullptr;
        std::size_t lines = 0;
        const bool shown = MenuSummaryOf(world.lastFrame, index, &title, &lines);
        const std::string& shownTitle = title != nullptr ? *title : none;
        // While a menu stays closed nothing else is compared; while open, a change of title or
        // line count logs again, e.g. 5 lines becoming 6.
        if (shown != last.shown || (shown && (lines != last.lines || shownTitle != last.title))) {
            if (!shown) {
                Event(name + ": menu closed");
            } else {
                Event(name + ": menu \"" + shownTitle + " [" + std::to_string(lines) + " lines]\"");
            }
            last.shown = shown;
            // Clearing title and count on close keeps a closed menu's record the same whatever was
            // shown before.
            last.title = shown ? shownTitle : std::string();
            last.lines = shown ? lines : 0;
        }
    }
    static const char* const characters[] = {"michael", "franklin", "trevor"};
    static const std::uint32_t cashStats[] = {
        GameHash("SP0_TOTAL_CASH"), GameHash("SP1_TOTAL_CASH"), GameHash("SP2_TOTAL_CASH")};
    // INT_MIN marks a character not yet seen: the first frame records its cash silently, and only
    // later changes, such as 0 to 500, log a line.
    lastCash_.resize(3, INT_MIN);
    for (int c = 0; c < 3; ++c) {
        const auto it = world.stats.find(cashStats[c]);
        // A cash stat never set counts as 0.
        const int cash = it == world.stats.end() ? 0 : it->second;
        if (cash != lastCash_[c]) {
            if (lastCash_[c] != INT_MIN) {
                Event(std::string("cash ") + characters[c] + " " + std::to_string(cash));
            }
            lastCash_[c] = cash;
        }
    }
    if (world.player.health != lastHealth_) {
        // -1 plays the same role for health: the first value is recorded without a line.
        if (lastHealth_ != -1) {
            Event("health " + std::to_string(world.player.health));
        }
        lastHealth_ = world.player.health;
    }
    for (std::size_t i = 0; i < blipChanges_.size(); ++i) {
        if (blipChanges_[i].created > 0) {
            Event(plugins_[i]->name + ": " + std::to_string(blipChanges_[i].created) +
                  " blips created");
        }
        if (blipChanges_[i].removed > 0) {
            Event(plugins_[i]->name + ": " + std::to_string(blipChanges_[i].removed) +
                  " blips removed");
        }
        // Counts gather over a frame through CountBlipChange and are reset once reported.
        blipChanges_[i] = {};
    }
}

void Game::CountBlipChange(int plugin, bool created) {
    // A negative index, as when no script is running, is not counted.
    if (plugin < 0) {
        return;
    }
    // The counts grow to the plug-in count on first use and never shrink.
    if (blipChanges_.size() < plugins_.size()) {
        blipChanges_.resize(plugins_.size());
    }
    (created ? blipChanges_[static_cast<std::size_t>(plugin)].created
             : blipChanges_[static_cast<std::size_t>(plugin)].removed)++;
}
