// What the sandbox page may ask of the game, checked before the game sees it. Every request is a
// line of the scenario language, read by the scenario parser, so what the page does is exactly
// what the recording replays; on top of the parser, the page may send only the commands a player
// at the controls has (no plug-in loading, no files but the plug-ins' settings files through a
// restart, no runs, checks or pictures), key codes the keyboard has, and nothing oversized.
#pragma once

#include <string>

#include "scenario/reader.h"

// The answer to a request that is refused: an HTTP status (4xx) and why. Status 0: accepted.
struct PageRefusal {
    int status = 0;
    std::string reason;
    explicit operator bool() const { return status != 0; }
};

constexpr std::size_t MaxPageCommandLength = 1024;
constexpr std::size_t MaxSettingsFileLength = 64 * 1024;

// The settings files the page's editor writes, in the order a game's opening writes them:
// Larderwick's, then Supperwell's own (which takes what it leaves unset from Larderwick's).
constexpr const char* PageSettingsFiles[] = {"Larderwick.ini", "Supperwell.ini"};
// A name the page may write: one of PageSettingsFiles. Else 403 and why.
PageRefusal CheckSettingsFileName(const std::string& name);

// One command line from the page; `command` is filled in when it is accepted.
PageRefusal CheckPageCommand(const std::string& line, Command* command);

// The text of one of PageSettingsFiles (`name`) for a restart of the plug-ins, made into the
// `file` command that writes it.
PageRefusal CheckSettingsFile(const std::string& name, const std::string& text, Command* command);

// The scenario language's double-quoted form of a text (the inverse of its string escapes).
std::string QuotedScenarioString(const std::string& text);
// A name (of a plug-in or model) as a scenario writes it: bare when it is one plain word.
std::string ScenarioName(const std::string& name);
