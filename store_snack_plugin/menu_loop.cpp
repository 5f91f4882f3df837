// Owns the draw-and-poll loop the shop menus and the inventory menu share: the page is drawn
// every frame, and the keys are polled once the redraw period is over (150 ms after opening or
// a move, 200 ms after a select, at once otherwise), which paces held keys; presses made in
// between are counted and each acted on at a poll of its own. The game's buttons for the menu's
// keys show under it. While the game hides the menu (pause menu, cutscene, switch, loading
// screen) it is neither drawn nor polled. Writes highlightedLine.
#include <cstdint>

#include "blip_chord.h"
#include "game_busy.h"
#include "host.h"
#include "key_names.h"
#include "key_settings.h"
#include "keys.h"
#include "larderwick.h"
#include "menu_buttons.h"
#include "natives.h"
#include "pad.h"

constexpr std::uint32_t MovePeriodMs = 150;
constexpr std::uint32_t SelectPeriodMs = 200;

// The buttons under the menu: move, select, close. Saving is the main loop's, never a menu's,
// so no button offers it.
static int FillButtonSlots(MenuButtonSlot* slots) {
    const KeyBindings& k = keyBindings;
    slots[0] = {{FirstKey(k.menuUp, 2), FirstKey(k.menuDown, 2)},
                {ControlFrontendUp, ControlFrontendDown},
                Text(TextButtonMove)};
    slots[1] = {{FirstKey(k.menuSelect, 2), KeyOff},
                {ControlFrontendAccept, NoControl},
                Text(TextButtonSelect)};
    slots[2] = {{FirstKey(k.menuClose, 3), KeyOff},
                {ControlFrontendCancel, NoControl},
                Text(TextButtonBack)};
    return 3;
}

// Every menu key's record is cleared: what was pressed or let go while the menu was hidden is
// not played once it is back.
static void ForgetMenuKeys() {
    const KeyBindings& k = keyBindings;
    for (const int* keys : {k.menuSelect, k.menuUp, k.menuDown}) {
        ClearKeyRecord(keys[0]);
        ClearKeyRecord(keys[1]);
    }
    for (int key : k.menuClose) {
        ClearKeyRecord(key);
    }
    ClearKeyRecord(MenuButton);
    ForgetKeyPresses();
}

// Waits while the game hides the menu. False when the ped in control is no longer the one the
// menu opened on (a switch, or a respawn meanwhile): the menu does not come back then.
static bool WaitWhileHidden(Ped menuPed) {
    do {
        scriptWait(0);
        BlipChordFrame();
    } while (MenuHidden());
    ForgetMenuKeys();
    return PLAYER_PED_ID() == menuPed;
}

static void CloseMenu() {
    PlayNavSound();
    highlightedLine = 0; // so every menu opens on its first line
    AutoSaveOnMenuClose();
    MenuButtonsClosed();
}

// An open menu: what is drawn each frame and who it was opened for.
struct OpenMenu {
    MenuMember member;
    const std::string& title;
    const std::string* lines;
    const std::string* numbers;
    int lineCount;
    MenuButtonSlot buttons[MostMenuButtonSlots];
    int buttonCount;
    Ped ped;
    Player player;
    void (*selectLine)(int line);
};

// Draws the menu frame by frame until `period` has passed since the last poll. A menu the game
// hides meanwhile starts the period again once it is back; false when it does not come back.
static bool DrawUntilPoll(const OpenMenu& menu, std::uint32_t* period) {
    std::uint32_t start = static_cast<std::uint32_t>(GetTickCount());
    do {
        if (MenuHidden()) {
            if (!WaitWhileHidden(menu.ped)) {
                return false;
            }
            start = static_cast<std::uint32_t>(GetTickCount());
            *period = MovePeriodMs;
        }
        DrawMenuPage(menu.member, menu.title, menu.lines, menu.numbers, NumberColumnRight(),
                     menu.lineCount, highlightedLine);
        DrawMenuButtons(menu.buttons, menu.buttonCount);
        DrawSaveNotice();
        scriptWait(0);
        DisableMenuControls();
        BlipChordFrame();
    } while (static_cast<std::uint32_t>(GetTickCount()) - start < *period);
    return true;
}

struct MenuKeys {
    bool select, back, up, down;
};

// All four groups are asked before any is acted on, so a menu key released while select is held
// is consumed and lost. The controller is asked after the keys, and only when it gave the last
// input: a press on both is one press. A key is read as held, or as pressed since the last poll
// though let go already: a tap quicker than the poll's pace still counts, once.
static MenuKeys PollMenuKeys() {
    const KeyBindings& k = keyBindings;
    const bool pad = PadInUse();
    MenuKeys keys{};
    keys.select = AnyKeyPressWaiting(k.menuSelect, 2) || AnyKeyHeld(k.menuSelect, 2) ||
                  (pad && MenuPadPressed(ControlFrontendAccept));
    keys.back = AnyKeyHeld(k.menuClose, 1) || KeyJustReleased(MenuButton) ||
                AnyKeyHeld(k.menuClose + 1, 2) || AnyKeyPressWaiting(k.menuClose, 3) ||
                (pad && (MenuPadPressed(ControlFrontendCancel) ||
                         MenuPadComboJustPressed(padBindings.inventory)));
    keys.up = AnyKeyPressWaiting(k.menuUp, 2) || AnyKeyHeld(k.menuUp, 2) ||
              (pad && MenuPadPressed(ControlFrontendUp));
    keys.down = AnyKeyPressWaiting(k.menuDown, 2) || AnyKeyHeld(k.menuDown, 2) ||
                (pad && MenuPadPressed(ControlFrontendDown));
    return keys;
}

static void SelectHighlightedLine(const OpenMenu& menu) {
    const KeyBindings& k = keyBindings;
    TakeAnyKeyPress(k.menuSelect, 2);
    // Nothing is bought or eaten with the phone out, the control off, the screen dark or the
    // player dead or arrested.
    if (GameBusy(menu.player) || PlayerTakenOver(menu.player)) {
        PlayRefusalSound();
    } else {
        menu.selectLine(highlightedLine);
    }
    // Select pressed again while its eating went on kept it going: not a select of its own.
    // Select wins over back pressed with it: that press is spent, so select and back let go
    // together leave the menu open.
    ForgetAnyKeyPresses(k.menuSelect, 2);
    ForgetAnyKeyPresses(k.menuClose, 3);
    AutoSaveIfDue();
}

// Acts on one poll's keys; false when the menu closes. `period` becomes the wait before the
// next poll.
static bool ActOnMenuKeys(const OpenMenu& menu, const MenuKeys& keys, std::uint32_t* period) {
    const KeyBindings& k = keyBindings;
    if (keys.select) {
        SelectHighlightedLine(menu);
        *period = SelectPeriodMs;
    } else if (keys.back || PlayerTakenOver(menu.player)) {
        return false;
    } else if (keys.up) {
        TakeAnyKeyPress(k.menuUp, 2);
        PlayNavSound();
        highlightedLine = highlightedLine == 0 ? menu.lineCount - 1 : highlightedLine - 1;
        *period = MovePeriodMs;
    } else if (keys.down) {
        TakeAnyKeyPress(k.menuDown, 2);
        PlayNavSound();
        highlightedLine = highlightedLine == menu.lineCount - 1 ? 0 : highlightedLine + 1;
        *period = MovePeriodMs;
    }
    return true;
}

void RunMenuLoop(MenuMember member, const std::string& title, const std::string* lines,
                 const std::string* numbers, int lineCount, Player player,
                 void (*selectLine)(int line)) {
    OpenMenu menu{member, title, lines,           numbers, lineCount,
                  {},     0,     PLAYER_PED_ID(), player,  selectLine};
    menu.buttonCount = FillButtonSlots(menu.buttons);
    std::uint32_t period = MovePeriodMs;
    // Presses from before the menu opened are not the menu's.
    ForgetKeyPresses();
    // Every frame the menu is open, from the one it opens in to the one it closes in, keeps the
    // game's own controls off our keys.
    DisableMenuControls();
    while (DrawUntilPoll(menu, &period)) {
        period = 0;
        if (!ActOnMenuKeys(menu, PollMenuKeys(), &period)) {
            break;
        }
    }
    CloseMenu();
}
