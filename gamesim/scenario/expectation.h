// `expect PATH OP VALUE`: finding a dotted path in the state document and comparing what is
// there with the wanted value. Pure functions over the JSON document gamesim also writes with
// --state, so a check always sees exactly what the state file would show.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "scenario/reader.h"

// The state document's parts, in its order: the first element of every path an `expect` names.
inline constexpr const char* StateParts[] = {"frame",  "tick_ms",   "player",
                                             "cash",   "clock",     "screen",
                                             "blips",  "props",     "models_requested",
                                             "sounds", "particles", "files",
                                             "faults", "controls",  "game",
                                             "host"};

// Finds PATH in `state`. Array elements are numbered from 0; `length` is the size of an array,
// string or object; a key may itself hold dots (`files.Larderwick.ini`), the longest key that
// matches wins. A file missing from `files` is null. False when the path leads nowhere, with
// `why` telling where it stopped.
bool LookUpPath(const Json& state, const std::string& path, Json* value, std::string* why);

// True when the expectation holds; `actual` gets the value found, as JSON, or why none was.
bool CheckExpectation(const Json& state, const Command& expect, std::string* actual);
