// Owns the settings and inventory file .\Larderwick.ini and the in-memory inventory: the
// settings (MenuButton, ScreenType, AutoSave), storedCounts and activeCounts, and the save
// chord's latch. The file is read once at start-up and written on Left Control + E (or by the
// autosave); "Options" is never written. The counts come from this game folder's per-user file
// instead while there is one: it holds the last save that went through (saving.cpp). A game
// folder whose file cannot be written may find them in 1.1.0's per-user file, which no other
// install reads.
#include <array>
#include <cstdio>

#include "host.h"
#include "key_names.h"
#include "key_settings.h"
#include "keys.h"
#include "larderwick.h"
#include "log.h"
#include "pad.h"
#include "settings_check.h"
#include "user_folder.h"

int MenuButton = VkN;
int ScreenType = 1;
int storedCounts[CharacterCount][ItemCount];
int activeCounts[ItemCount];
bool saveLatch = false;

static char readPath[255] = ".\\Larderwick.ini";
char writePath[255] = ".\\Larderwick.ini";

// The item sections, in the order the file is read and checked.
static constexpr std::array<const char*, ItemCount> SectionsAsRead = [] {
    std::array<const char*, ItemCount> sections{};
    for (int at = 0; at < ItemCount; ++at) {
        sections[at] = ItemTable[ItemsAsRead[at]].section;
    }
    return sections;
}();

static const char* const CharacterKeys[CharacterCount] = {"Michael", "Franklin", "Trevor"};

enum CountsSource { GameFolderCounts, UserFileCounts, OldUserFileCounts };

// 1.1.0's per-user file, with no game folder in its name. 1.1.0 wrote it only when the game
// folder's file could not be written, so an install whose own file can be written never wrote it:
// it belongs to another game folder, and is neither read nor changed here.
static std::string OldUserFile() {
    return userFolder.empty() ? "" : userFolder + "Larderwick.ini";
}
static const std::string OldUserFileShown = UserFolderShownName("Larderwick", "Larderwick.ini");

// Whether a save could write the game folder's file, found out without changing it: an existing
// file is opened for writing and closed again, a missing one made and deleted again.
static bool CanWriteGameFolderFile() {
    constexpr DWORD GenericWrite = 0x40000000;
    constexpr DWORD ShareAll = 0x7; // read, write, delete: the probe keeps no one out
    constexpr DWORD CreateNew = 1;
    constexpr DWORD OpenExisting = 3;
    constexpr DWORD NormalAttributes = 0x80;
    std::uint64_t lastWrite = 0;
    const bool existing = FileLastWrite(writePath, &lastWrite);
    const FileHandle file =
        CreateFileA(writePath, GenericWrite, ShareAll, nullptr, existing ? OpenExisting : CreateNew,
                    NormalAttributes, nullptr);
    if (file == InvalidFileHandle) {
        return false;
    }
    CloseHandle(file);
    if (!existing) {
        DeleteFileA(writePath);
    }
    return true;
}

// The per-user file of this game folder exists only while it holds the last save that went
// through: a save into the game folder removes it (saving.cpp). So it is read whenever it is
// there, whatever the files' times say: a player's edit of an option makes the game folder's file
// the newer one without making its counts the later ones. Without one, 1.1.0's per-user file
// stands in for it where only 1.1.0 could have written it: where the game folder's file cannot
// be written.
static CountsSource FindCountsSource(bool* oldFilePassedOver) {
    std::uint64_t lastWrite = 0;
    *oldFilePassedOver = false;
    if (!userFile.empty() && FileLastWrite(userFile, &lastWrite)) {
        return UserFileCounts;
    }
    const std::string oldFile = OldUserFile();
    if (oldFile.empty() || !FileLastWrite(oldFile, &lastWrite)) {
        return GameFolderCounts;
    }
    if (CanWriteGameFolderFile()) {
        *oldFilePassedOver = true;
        return GameFolderCounts;
    }
    return OldUserFileCounts;
}

static std::string CountsFilePath(CountsSource source) {
    return source == UserFileCounts      ? userFile
           : source == OldUserFileCounts ? OldUserFile()
                                         : std::string(readPath);
}

std::string CountsText() {
    std::string text;
    for (const int item : ItemsAsRead) {
        text += text.empty() ? "" : ", ";
        text += ItemTable[item].section;
        for (int character = 0; character < CharacterCount; ++character) {
            text += ' ';
            text += std::to_string(storedCounts[character][item]);
        }
    }
    return text + " (Michael Franklin Trevor)";
}

// A count past what play can make is logged once; the plug-in keeps it.
static void LogSettings(CountsSource source, bool oldFilePassedOver) {
    std::uint64_t lastWrite = 0;
    const bool settingsFileFound = FileLastWrite(readPath, &lastWrite);
    LogLine((settingsFileFound ? std::string("settings read from ") + readPath
                               : std::string("no ") + readPath + ", default settings") +
            ": MenuButton " + KeyNameOfCode(MenuButton) + ", ScreenType " +
            std::to_string(ScreenType) + ", AutoSave " + (autoSaveOn ? "on" : "off"));
    if (MenuButton == KeyOff) {
        LogLine("MenuButton NONE: no key opens the inventory menu");
    }
    if (ScreenType != 1 && ScreenType != 2) {
        LogLine("ScreenType " + std::to_string(ScreenType) +
                " is neither 1 nor 2: the long captions are shown");
    }
    const std::string countsShown = source == UserFileCounts      ? userFileShown
                                    : source == OldUserFileCounts ? OldUserFileShown
                                                                  : std::string(readPath);
    if (source == GameFolderCounts && !settingsFileFound) {
        LogLine("no counts saved yet: " + CountsText());
    } else {
        LogLine("counts read from " + countsShown + ": " + CountsText());
    }
    if (source != GameFolderCounts && settingsFileFound) {
        LogLine(std::string("counts in ") + readPath +
                " passed over: the last save that went through is the per-user file's");
    }
    if (source == OldUserFileCounts) {
        LogLine(OldUserFileShown +
                " read: Larderwick 1.1.0 saved there for any game folder whose " + readPath +
                " could not be written, as this one's cannot; it is left as it is, and " +
                "this game folder's saves go to " + userFileShown);
    }
    if (oldFilePassedOver) {
        LogLine(OldUserFileShown + " (left by Larderwick 1.1.0) passed over and left as it is: " +
                readPath + " can be written, so it holds another game folder's save");
    }
    for (const int item : ItemsAsRead) {
        for (int character = 0; character < CharacterCount; ++character) {
            const int count = storedCounts[character][item];
            if (count > MostUnitsHeld) {
                LogLine(std::string(ItemTable[item].section) + " " + CharacterKeys[character] +
                        " " + std::to_string(count) + " is outside 0-" +
                        std::to_string(MostUnitsHeld) + ": kept as it is");
            }
        }
    }
}

// No one holds less than nothing: a negative count is taken as 0, in the menu, for eating and
// buying alike, and the next save writes 0. A count past the cap is kept: it is what the player
// typed, shown and eaten from, and no purchase adds to it.
static void ReadNegativeCountsAsZero() {
    for (const int item : ItemsAsRead) {
        for (int character = 0; character < CharacterCount; ++character) {
            int& count = storedCounts[character][item];
            if (count < 0) {
                LogLine(std::string(ItemTable[item].section) + " " + CharacterKeys[character] +
                        " " + std::to_string(count) + " is below 0: read as 0");
                count = 0;
            }
        }
    }
}

// The menu key takes what [Keys] takes: a key's name or its code. Unset, N; a value that names
// no key is logged and N kept, so the inventory always has a key. A note after the value
// ("114 ; F3") was read past by the number reading this key had before, so it still is.
static int ReadMenuButton() {
    char value[64] = {};
    GetPrivateProfileStringA("Options", "MenuButton", "", value, sizeof value, readPath);
    if (value[0] == '\0') {
        return VkN;
    }
    const std::string_view text = value;
    const int code = KeyCodeOfSetting(text.substr(0, text.find_first_of(" \t;")));
    if (code == NoKeyCode) {
        LogLine(std::string("MenuButton=") + value + " names no key: kept N");
        return VkN;
    }
    return code;
}

// A count past the integer range would be read cut to 32 bits, and the next save would write
// that number, one the player never typed: it is taken as the nearest count play can make.
static void MendCountsPastRange(const std::vector<CountPastRange>& pastRange) {
    for (const CountPastRange& count : pastRange) {
        for (const int item : ItemsAsRead) {
            for (int character = 0; character < CharacterCount; ++character) {
                if (SameSettingName(count.section, ItemTable[item].section) &&
                    SameSettingName(count.key, CharacterKeys[character])) {
                    storedCounts[character][item] = count.negative ? 0 : MostUnitsHeld;
                }
            }
        }
    }
}

void LoadSettings() {
    static const char* const Options[] = {"MenuButton", "ScreenType", "AutoSave", "Controller",
                                          "Language"};
    const std::vector<CountPastRange> pastRange =
        CheckSettingsFile(readPath, SettingsShape{Options, static_cast<int>(std::size(Options)),
                                                  SectionsAsRead.data(), ItemCount});
    FindUserFile();
    bool oldFilePassedOver = false;
    const CountsSource counts = FindCountsSource(&oldFilePassedOver);
    const std::string countsFile = CountsFilePath(counts);
    for (const int item : ItemsAsRead) {
        for (int character = 0; character < CharacterCount; ++character) {
            storedCounts[character][item] = static_cast<int>(GetPrivateProfileIntA(
                ItemTable[item].section, CharacterKeys[character], 0, countsFile.c_str()));
        }
    }
    if (counts == GameFolderCounts) {
        MendCountsPastRange(pastRange);
    }
    MenuButton = ReadMenuButton();
    ScreenType = static_cast<int>(GetPrivateProfileIntA("Options", "ScreenType", 1, readPath));
    std::string autoSaveText;
    const char* source = readPath;
    const SwitchSetting autoSaveSetting =
        ReadSwitchSetting("AutoSave", readPath, nullptr, &autoSaveText, &source);
    autoSaveOn = autoSaveSetting == SwitchOn;
    LogSettings(counts, oldFilePassedOver);
    ReadNegativeCountsAsZero();
    if (!userFile.empty()) {
        LogLine("this game folder's per-user file, for a save " + std::string(writePath) +
                " refuses: " + userFileShown);
    }
    LoadKeySettings(readPath);
}

void SaveInventory() {
    // The controller's combination saves once per press; the keys' chord once per hold.
    const bool padSave = padThisTick && PadComboJustPressed(padBindings.save);
    if (!padSave &&
        (!AsyncKeyDown(keyBindings.saveModifier) || !AsyncKeyDown(keyBindings.save) || saveLatch)) {
        return;
    }
    saveLatch = true;
    // The whole plug-in pauses here, so the counts written are those of the chord's moment.
    scriptWait(500);
    SaveCounts("save");
}

bool WriteCounts(const char* path) {
    bool written = true;
    for (const int item : ItemsAsSaved) {
        for (int character = 0; character < CharacterCount; ++character) {
            char text[255];
            std::snprintf(text, sizeof text, "%d", storedCounts[character][item]);
            // Every key is tried even after one failed, as the file has always been written;
            // a file that cannot be written keeps its old contents, memory keeps the counts.
            if (WritePrivateProfileStringA(ItemTable[item].section, CharacterKeys[character], text,
                                           path) == 0) {
                written = false;
            }
        }
    }
    return written;
}

void ReleaseSaveLatch() {
    // Right Control held keeps the latch, whatever E does.
    if (AsyncKeyDown(VkRightControl)) {
        return;
    }
    if (!AsyncKeyDown(keyBindings.save)) {
        saveLatch = false;
    }
}
