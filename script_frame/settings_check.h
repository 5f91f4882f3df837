// A hand-edited settings file read the way Windows reads it, line by line, for the mistakes a
// player makes that Windows passes over in silence: each gets one log line naming the file, the
// line and what is done instead.
#pragma once

#include <string>
#include <vector>

// What a plug-in's file may hold: the [Options] names it reads, the sections of counts (keys
// Michael, Franklin, Trevor), and whether Larderwick's own [Keys] belong in it (the key names of
// key_settings; Supperwell's file holds only those both plug-ins act on).
struct SettingsShape {
    const char* const* options;
    int optionCount;
    const char* const* countSections;
    int countSectionCount;
    bool larderwickKeys = true;
};

// A count written past the integer range: Windows would read it cut to 32 bits, a number the
// player never typed. Section and key as in the file.
struct CountPastRange {
    std::string section;
    std::string key;
    bool negative;
};

// Logs the mistakes of the file's text (`shownName` names it in the log) and returns the counts
// past the integer range.
std::vector<CountPastRange> CheckSettingsText(const std::string& text, const char* shownName,
                                              const SettingsShape& shape);
// The same for the file at `path`; nothing when there is no such file.
std::vector<CountPastRange> CheckSettingsFile(const char* path, const SettingsShape& shape);

// The line of the text Windows reads a key from: the first of that name in the first section of
// that name; 0 when there is none.
int SettingLineInText(const std::string& text, const char* section, const char* key);
// Where the file at `path` sets a key, as a mistake's log line begins: "PATH line N", or only
// "PATH" when the line cannot be found.
std::string SettingPlace(const char* path, const char* section, const char* key);

// Section and key names compare as Windows compares them: ASCII letters in either case.
bool SameSettingName(const std::string& a, const char* b);
