// Owns the key bindings, the controller's combinations and the controller mode, and reading
// them from a plug-in's INI file. Each plug-in carries its own copy, read from its own file.
#include "key_settings.h"

#include <string>

#include "host.h"
#include "key_caps.h"
#include "key_names.h"
#include "language.h"
#include "keys.h"
#include "log.h"
#include "screen.h"
#include "settings_check.h"

KeyBindings keyBindings = {
    VkE,
    {VkNumpad8, VkLeft},
    {VkNumpad2, VkRight},
    {VkNumpad5, VkReturn},
    {VkNumpad0, VkBack, VkAlt},
    VkLeftControl,
    VkE,
    VkLeftControl,
    VkB,
};

// Control indices of the game's input list (its INPUT_ names): 206 INPUT_FRONTEND_RB, the right
// shoulder button; 189 INPUT_FRONTEND_LEFT, the d-pad's left; 203 INPUT_FRONTEND_X and 204
// INPUT_FRONTEND_Y, the face buttons. Not in our native reference, which lists natives only.
PadBindings padBindings = {
    {206, 189},
    {206, 203},
    {206, 204},
};

bool controllerMode = false;

// The game's input list runs from 0 to 359.
constexpr int HighestControl = 359;

struct KeySettingRow {
    const char* name;
    int* code;
    bool isControl; // a control index of the controller, not a virtual key
    KeyOwner owner;
};

static const KeySettingRow KeySettingRows[] = {
    {"Interact", &keyBindings.interact, false, BothPlugins},
    {"MenuUp", &keyBindings.menuUp[0], false, LarderwickKey},
    {"MenuUpAlt", &keyBindings.menuUp[1], false, LarderwickKey},
    {"MenuDown", &keyBindings.menuDown[0], false, LarderwickKey},
    {"MenuDownAlt", &keyBindings.menuDown[1], false, LarderwickKey},
    {"MenuSelect", &keyBindings.menuSelect[0], false, LarderwickKey},
    {"MenuSelectAlt", &keyBindings.menuSelect[1], false, LarderwickKey},
    {"MenuClose", &keyBindings.menuClose[0], false, LarderwickKey},
    {"MenuCloseAlt", &keyBindings.menuClose[1], false, LarderwickKey},
    {"MenuCloseAlt2", &keyBindings.menuClose[2], false, LarderwickKey},
    {"SaveModifier", &keyBindings.saveModifier, false, LarderwickKey},
    {"Save", &keyBindings.save, false, LarderwickKey},
    {"BlipsModifier", &keyBindings.blipsModifier, false, BothPlugins},
    {"Blips", &keyBindings.blips, false, BothPlugins},
    {"PadInventoryHold", &padBindings.inventory.held, true, LarderwickKey},
    {"PadInventoryPress", &padBindings.inventory.pressed, true, LarderwickKey},
    {"PadSaveHold", &padBindings.save.held, true, LarderwickKey},
    {"PadSavePress", &padBindings.save.pressed, true, LarderwickKey},
    {"PadBlipsHold", &padBindings.blips.held, true, BothPlugins},
    {"PadBlipsPress", &padBindings.blips.pressed, true, BothPlugins},
};

KeyOwner KeySettingOwner(const std::string& name) {
    for (const KeySettingRow& row : KeySettingRows) {
        if (SameSettingName(name, row.name)) {
            return row.owner;
        }
    }
    return NoKeySetting;
}

static int ControlOfSetting(const std::string& text) {
    if (text.empty() || text.size() > 3) {
        return NoKeyCode;
    }
    int control = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return NoKeyCode;
        }
        control = control * 10 + (c - '0');
    }
    return control <= HighestControl ? control : NoKeyCode;
}

// How the log names a row's key: a key by its name (NONE when switched off), a control by its
// index in the game's input list.
static std::string SettingName(const KeySettingRow& row) {
    if (row.isControl) {
        return "control " + std::to_string(*row.code);
    }
    return *row.code == KeyOff ? "NONE" : KeyNameOfCode(*row.code);
}

// A setting's text from the plug-in's own file, or from the fallback file when its own does not
// set it; `source` names the file it came from. "" when neither sets it.
static std::string SettingText(const char* section, const char* key, const char* path,
                               const char* fallbackPath, const char** source) {
    char value[64] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, path);
    *source = path;
    if (value[0] == '\0' && fallbackPath != nullptr) {
        GetPrivateProfileStringA(section, key, "", value, sizeof value, fallbackPath);
        *source = fallbackPath;
    }
    return value;
}

// `sayFile`: two files are read, so the log says which one each key came from.
static void ReadKeySetting(const KeySettingRow& row, const char* path, const char* fallbackPath,
                           bool sayFile) {
    const char* source = path;
    const std::string text = SettingText("Keys", row.name, path, fallbackPath, &source);
    if (text.empty()) {
        return; // unset: today's key, and nothing in the log
    }
    const int code = row.isControl ? ControlOfSetting(text) : KeyCodeOfSetting(text);
    if (code == NoKeyCode) {
        // A mistake, logged by file and line as every other one in a settings file.
        LogLine(SettingPlace(source, "Keys", row.name) + ": [Keys] " + row.name + "=" + text +
                " names no " + (row.isControl ? "control (0-359)" : "key") + ": kept " +
                SettingName(row));
        return;
    }
    *row.code = code;
    LogLine(std::string("[Keys] ") + row.name + " " + SettingName(row) +
            (sayFile ? std::string(", from ") + source : ""));
}

// Supperwell (with Larderwick's file as the fallback) takes the keys both plug-ins act on from
// its own file first; of Larderwick's own it needs only the save chord's modifier, to keep E
// from buying while it is held, and takes it from Larderwick's file, where that key belongs.
static void ReadKeySettings(const char* path, const char* fallbackPath) {
    for (const KeySettingRow& row : KeySettingRows) {
        if (fallbackPath == nullptr) {
            ReadKeySetting(row, path, nullptr, false);
        } else if (row.owner == BothPlugins) {
            ReadKeySetting(row, path, fallbackPath, true);
        } else if (row.code == &keyBindings.saveModifier) {
            ReadKeySetting(row, fallbackPath, nullptr, true);
        }
    }
}

SwitchSetting SwitchOfSetting(const std::string& text) {
    static const char* const On[] = {"1", "yes", "true", "on"};
    static const char* const Off[] = {"0", "no", "false", "off"};
    for (int i = 0; i < 4; ++i) {
        if (SameSettingName(text, On[i])) {
            return SwitchOn;
        }
        if (SameSettingName(text, Off[i])) {
            return SwitchOff;
        }
    }
    return SwitchNeither;
}

SwitchSetting ReadSwitchSetting(const char* key, const char* path, const char* fallbackPath,
                                std::string* text, const char** source) {
    *text = SettingText("Options", key, path, fallbackPath, source);
    return text->empty() ? SwitchUnset : SwitchOfSetting(*text);
}

void LoadKeySettings(const char* path, const char* fallbackPath) {
    ReadKeySettings(path, fallbackPath);
    LoadLanguageSetting(path, fallbackPath);
    const char* source = path;
    std::string text;
    const SwitchSetting controller =
        ReadSwitchSetting("Controller", path, fallbackPath, &text, &source);
    controllerMode = controller == SwitchOn;
    if (controller == SwitchUnset || (controller == SwitchOff && fallbackPath == nullptr)) {
        return; // nothing to say: a start-up as planned allocates nothing here
    }
    const std::string from = fallbackPath != nullptr ? std::string(", from ") + source : "";
    if (controller == SwitchOn) {
        LogLine("Controller=" + text + from +
                ": the controller works the plug-in beside the keyboard");
    } else if (controller == SwitchNeither) {
        LogLine("Controller=" + text + " is neither on nor off (1/0, yes/no, true/false, on/off)" +
                from + ": keyboard only");
    } else {
        LogLine("Controller=" + text + from + ": keyboard only");
    }
}

void SetKeyPrompt(const char* text, bool pad) {
    constexpr std::string_view KeyMark = "{key}";
    const std::string_view whole(text);
    const std::size_t mark = whole.find(KeyMark);
    if (mark == std::string_view::npos) {
        SetStatusLine(text);
        return;
    }
    // Kept from tick to tick, so a prompt shown every tick reuses its room.
    static std::string prompt;
    prompt.assign(text, mark);
    if (pad) {
        prompt += "~INPUT_CONTEXT~";
    } else {
        AppendKeyCapName(prompt, keyBindings.interact, LastTextLanguage());
    }
    prompt += whole.substr(mark + KeyMark.size());
    SetStatusLine(prompt);
}

int FirstKey(const int* codes, int count) {
    for (int i = 0; i < count; ++i) {
        if (codes[i] != KeyOff) {
            return codes[i];
        }
    }
    return KeyOff;
}

bool AnyKeyHeld(const int* codes, int count) {
    for (int i = 0; i < count; ++i) {
        if (codes[i] != KeyOff && KeyHeld(codes[i])) {
            return true;
        }
    }
    return false;
}

bool AnyKeyPressWaiting(const int* codes, int count) {
    for (int i = 0; i < count; ++i) {
        if (codes[i] != KeyOff && KeyPressWaiting(codes[i])) {
            return true;
        }
    }
    return false;
}

void TakeAnyKeyPress(const int* codes, int count) {
    for (int i = 0; i < count; ++i) {
        if (codes[i] != KeyOff && KeyPressWaiting(codes[i])) {
            TakeKeyPress(codes[i]);
            return;
        }
    }
}

void ForgetAnyKeyPresses(const int* codes, int count) {
    for (int i = 0; i < count; ++i) {
        while (codes[i] != KeyOff && KeyPressWaiting(codes[i])) {
            TakeKeyPress(codes[i]);
        }
    }
}

bool AnyKeyDown(const int* codes, int count) {
    for (int i = 0; i < count; ++i) {
        if (codes[i] != KeyOff && AsyncKeyDown(codes[i])) {
            return true;
        }
    }
    return false;
}
