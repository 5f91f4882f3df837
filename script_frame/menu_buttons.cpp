// Owns the instructional buttons movie: its handle, what its slots show now, and writing them.
// On the keyboard a slot shows the keys as [Keys] sets them, each as the player's keyboard names
// it in the language of the slots' texts; with the controller, the game's own glyph for each
// control, which the game hands out as a button string.
#include "menu_buttons.h"

#include <cstring>
#include <string>

#include "key_caps.h"
#include "key_names.h"
#include "key_settings.h"
#include "natives.h"
#include "pad.h"

static int buttonsMovie = 0;
static bool buttonsLoaded = false;
static MenuButtonSlot shownSlots[MostMenuButtonSlots];
static int shownCount = -1; // -1: nothing written yet
static bool shownForPad = false;
static Language shownLanguage = English;
static bool deviceKnown = false; // asked since the menu opened

void RequestMenuButtons() {
    buttonsMovie = REQUEST_SCALEFORM_MOVIE("instructional_buttons");
}

void ReleaseMenuButtons() {
    if (buttonsMovie != 0) {
        SET_SCALEFORM_MOVIE_AS_NO_LONGER_NEEDED(&buttonsMovie);
        buttonsMovie = 0;
    }
    buttonsLoaded = false;
    shownCount = -1;
    deviceKnown = false;
}

static void CallMethod(const char* name) {
    BEGIN_SCALEFORM_MOVIE_METHOD(buttonsMovie, name);
}

static void AddButton(bool pad, int key, int control, Language language) {
    static std::string text; // keeps its room from one rewrite to the next
    if (pad) {
        if (control != NoControl) {
            SCALEFORM_MOVIE_METHOD_ADD_PARAM_PLAYER_NAME_STRING(
                GET_CONTROL_INSTRUCTIONAL_BUTTONS_STRING(FrontendControlGroup, control, true));
        }
        return;
    }
    if (key != KeyOff) {
        // "t_" draws the text after it on a key cap.
        text.assign("t_");
        AppendKeyCapName(text, key, language);
        SCALEFORM_MOVIE_METHOD_ADD_PARAM_PLAYER_NAME_STRING(text.c_str());
    }
}

static void WriteSlots(const MenuButtonSlot* slots, int count, bool pad, Language language) {
    CallMethod("CLEAR_ALL");
    END_SCALEFORM_MOVIE_METHOD();
    for (int i = 0; i < count; ++i) {
        const MenuButtonSlot& slot = slots[i];
        CallMethod("SET_DATA_SLOT");
        SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT(i);
        AddButton(pad, slot.keys[0], slot.controls[0], language);
        AddButton(pad, slot.keys[1], slot.controls[1], language);
        BEGIN_TEXT_COMMAND_SCALEFORM_STRING("STRING");
        _ADD_TEXT_COMPONENT_STRING(slot.label);
        END_TEXT_COMMAND_SCALEFORM_STRING();
        END_SCALEFORM_MOVIE_METHOD();
    }
    CallMethod("SET_BACKGROUND_COLOUR");
    SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT(0);
    SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT(0);
    SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT(0);
    SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT(80);
    END_SCALEFORM_MOVIE_METHOD();
    CallMethod("DRAW_INSTRUCTIONAL_BUTTONS");
    SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT(0);
    END_SCALEFORM_MOVIE_METHOD();

    std::memcpy(shownSlots, slots, sizeof(MenuButtonSlot) * static_cast<std::size_t>(count));
    shownCount = count;
    shownForPad = pad;
    shownLanguage = language;
}

static bool SameSlots(const MenuButtonSlot* slots, int count) {
    if (count != shownCount) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const MenuButtonSlot& a = slots[i];
        const MenuButtonSlot& b = shownSlots[i];
        if (a.keys[0] != b.keys[0] || a.keys[1] != b.keys[1] || a.controls[0] != b.controls[0] ||
            a.controls[1] != b.controls[1] || std::strcmp(a.label, b.label) != 0) {
            return false;
        }
    }
    return true;
}

void DrawMenuButtons(const MenuButtonSlot* slots, int count) {
    if (!buttonsLoaded) {
        if (!HAS_SCALEFORM_MOVIE_LOADED(buttonsMovie)) {
            return;
        }
        buttonsLoaded = true;
    }
    if (count > MostMenuButtonSlots) {
        count = MostMenuButtonSlots;
    }
    // Only with the controller mode on can the device matter: the keyboard is asked otherwise.
    bool pad = shownForPad;
    if (controllerMode && (!deviceKnown || HAVE_CONTROLS_CHANGED(FrontendControlGroup))) {
        pad = !IS_USING_KEYBOARD_AND_MOUSE(FrontendControlGroup);
        deviceKnown = true;
    }
    // The slots' texts were just taken from the plug-in's table: their keys go in that language.
    const Language language = LastTextLanguage();
    if (pad != shownForPad || language != shownLanguage || !SameSlots(slots, count)) {
        WriteSlots(slots, count, pad, language);
    }
    DRAW_SCALEFORM_MOVIE_FULLSCREEN(buttonsMovie, 255, 255, 255, 255, 0);
}

void MenuButtonsClosed() {
    deviceKnown = false;
}
