// The soak's controller, played with --controls: both plug-ins' controller mode on, the shop key
// and the first select key sometimes rebound in [Keys], and among the random play the context
// control, the menu's frontend controls (accept also held), the three shoulder combinations, a
// key and a control in the same frame, and the last input switched between the devices.
#include "soak/session.h"

namespace soak_internal {

namespace {

const char* const MenuControls[] = {"FRONTEND_UP", "FRONTEND_DOWN", "FRONTEND_ACCEPT",
                                    "FRONTEND_CANCEL", "FRONTEND_LEFT"};

} // namespace

// Into the one [Options] section Larderwick reads (Windows reads only the first), and a
// Supperwell.ini of the same mode and shop key.
void SoakSession::ControlSettings(std::string& text) {
    const std::size_t options = text.find("[Options]\n");
    if (options == std::string::npos) {
        text += "[Options]\nController=1\n";
    } else {
        text.insert(options + 10, "Controller=1\n");
    }
    RebindKeys(text);
    Say("file Supperwell.ini\n[Options]\nController=1\n[Keys]\nInteract=" + interactKey_ + "\nend");
}

// The shop key and the first select key rebound now and then, the select key's alternative
// sometimes switched off, so only the rebound key selects.
void SoakSession::RebindKeys(std::string& text) {
    std::string keys;
    if (random_.Chance(50)) {
        interactKey_ = "F";
        keys += "Interact=f\n";
    }
    if (random_.Chance(50)) {
        selectKey_ = "32"; // Space
        keys += "MenuSelect=SPACE\n";
        keys += random_.Chance(50) ? "MenuSelectAlt=NONE\n" : "";
    }
    if (!keys.empty()) {
        text += "[Keys]\n" + keys;
    }
}

void SoakSession::PadCombo(const char* pressed) {
    Say("pad down FRONTEND_RB");
    Say(std::string("pad tap ") + pressed);
    Say("pad up FRONTEND_RB");
}

void SoakSession::ControllerAction() {
    const int roll = static_cast<int>(random_.Between(1, 100));
    if (roll <= 25) {
        Say("pad tap CONTEXT");
        Run(random_.Between(9, 20));
        for (long long n = random_.Between(0, 6); n > 0 && !Done(); --n) {
            Say(std::string("pad tap ") + random_.Pick(MenuControls));
            Run(random_.Between(9, 20));
            SwitchNow(5);
        }
    } else if (roll <= 45) {
        PadCombo("FRONTEND_LEFT"); // the inventory menu
        Run(random_.Between(9, 20));
        for (long long n = random_.Between(0, 4); n > 0 && !Done(); --n) {
            if (random_.Chance(40)) {
                Say("pad down FRONTEND_ACCEPT");
                Run(random_.Between(9, 400));
                Say("pad up FRONTEND_ACCEPT");
            } else {
                Say(std::string("pad tap ") + random_.Pick(MenuControls));
            }
            Run(random_.Between(9, 20));
        }
    } else if (roll <= 55) {
        PadCombo(random_.Chance(50) ? "FRONTEND_X" : "FRONTEND_Y"); // save, blips
    } else if (roll <= 70) {
        // Held at a place: a meal, a night or the fridge.
        Say("pad down CONTEXT");
        Run(random_.Between(1, 120));
        Say("pad up CONTEXT");
    } else if (roll <= 80) {
        // A key and a control in one frame.
        const bool shop = random_.Chance(50);
        const std::string key = shop ? interactKey_ : selectKey_;
        const char* control = shop ? "CONTEXT" : "FRONTEND_ACCEPT";
        Say("down " + key);
        Say(std::string("pad down ") + control);
        Run(1);
        Say("up " + key);
        Say(std::string("pad up ") + control);
    } else {
        Say(random_.Chance(50) ? "device keyboard" : "device controller");
    }
}

} // namespace soak_internal
