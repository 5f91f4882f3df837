// The invariant checker's saved files: every save writes all the counts (every item for every
// character), and the file it wrote, found as Windows finds it (in any case), reads back to the
// stored counts with every other key (the options, unknown sections and keys) holding the value
// it held before. The file followed is
// the one the game hears written, so a save into another file is checked the same way.
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include "scenario/characters.h"
#include "game.h"
#include "soak/invariant_rules.h"
#include "soak/invariants.h"
#include "profile_lines.h"
#include "profile_text.h"

using namespace invariant_rules;

namespace fs = std::filesystem;

namespace {

int WrappedCount(long long count) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(count)));
}

bool EndsWithIni(const std::string& name) {
    return name.size() > 4 && LowerLetters(name.substr(name.size() - 4)) == ".ini";
}

// Every key a profile read can reach, by section and key in lower case, with its value: only the
// first section of a name is searched, and the first key of a name in it wins.
using KeyValues = std::map<std::pair<std::string, std::string>, std::string>;
KeyValues ReadableKeys(const std::string& text) {
    KeyValues keys;
    std::map<std::string, bool> sectionsSeen;
    std::string section;
    bool reachable = false;
    for (std::size_t at = 0; at < text.size();) {
        const ProfileLine line = ParseProfileLine(text, at);
        const std::string name =
            LowerLetters(text.substr(line.nameBegin, line.nameEnd - line.nameBegin));
        if (line.kind == ProfileLine::Section) {
            section = name;
            reachable = !sectionsSeen[section];
            sectionsSeen[section] = true;
        } else if (line.kind == ProfileLine::Key && reachable) {
            keys.emplace(std::make_pair(section, name),
                         text.substr(line.valueBegin, line.valueEnd - line.valueBegin));
        }
        if (line.next <= at) {
            break;
        }
        at = line.next;
    }
    return keys;
}

bool IsCountKey(const std::pair<std::string, std::string>& key) {
    for (const ItemRule& item : Items) {
        if (key.first != LowerLetters(item.section)) {
            continue;
        }
        for (const CharacterNames& character : Characters) {
            if (key.second == LowerLetters(character.title)) {
                return true;
            }
        }
    }
    return false;
}

std::string Shown(const KeyValues& keys, const std::pair<std::string, std::string>& key) {
    const auto found = keys.find(key);
    return found == keys.end() ? std::string("no such key") : "\"" + found->second + "\"";
}

} // namespace

// The INI files of the game folder and of every folder in it (a per-user folder emulated there
// too), as they are when the plug-ins load.
void InvariantChecker::TakeFileSnapshot() {
    fileTexts_.clear();
    std::error_code error;
    const fs::path root = game_.GameDirectory();
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().lexically_relative(root).generic_string();
        if (entry->is_regular_file(error) && EndsWithIni(name)) {
            fileTexts_[LowerLetters(name)] = ReadWhole(entry->path().string());
        }
    }
}

// A file the scenario writes while the game runs is what the next save starts from.
void InvariantChecker::FileCommand(const Command& command) {
    std::string text;
    for (const std::string& line : command.body) {
        text += line + "\r\n";
    }
    fileTexts_[LowerLetters(command.word)] = text;
}

void InvariantChecker::CheckSaves() {
    const std::uint64_t writes = game_.FileWrites() - fileWrites_;
    if (writes == 0) {
        return;
    }
    fileWrites_ = game_.FileWrites();
    // The writes of a save run without a pause, so they all land in one frame.
    if (writes % CountsPerSave != 0) {
        Break("a save wrote " + std::to_string(writes) + " keys, not the " +
              std::to_string(CountsPerSave) + " counts");
    }
    CheckSavedFile(game_.LastFileWritten());
}

void InvariantChecker::CheckSavedFile(const std::string& name) {
    std::string& before = fileTexts_[LowerLetters(name)];
    const std::string text = ReadWhole(game_.GameDirectory() + "/" + name);
    ++tally_.savesChecked;
    const KeyValues was = ReadableKeys(before);
    const KeyValues now = ReadableKeys(text);
    before = text;
    for (const KeyValues* keys : {&was, &now}) {
        for (const auto& entry : *keys) {
            if (IsCountKey(entry.first) || Shown(was, entry.first) == Shown(now, entry.first)) {
                continue;
            }
            Break("the save changed [" + entry.first.first + "] " + entry.first.second + " in " +
                  name + " from " + Shown(was, entry.first) + " to " + Shown(now, entry.first));
            return;
        }
    }
    for (int item = 0; item < ItemCount; ++item) {
        for (int c = 0; c < CharacterCount; ++c) {
            const int saved = ProfileReadInt(text, Items[item].section, Characters[c].title, 0);
            if (saved != WrappedCount(counts_[c][item])) {
                Break(std::string("the saved ") + name + " has " + Items[item].section + " " +
                      Characters[c].title + "=" + std::to_string(saved) + ", the character holds " +
                      std::to_string(counts_[c][item]));
                return;
            }
        }
    }
}
