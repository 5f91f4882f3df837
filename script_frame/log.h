// The plug-in's log, NAME.log beside its settings: started afresh at each game start, a few
// lines per event (start, settings, saves, assets that never came), never one per frame.
#pragma once

#include <string>

// Opens .\NAME.log, or NAME.log in the per-user folder when the game folder cannot be written,
// keeping the last session's log as NAME.previous.log beside it, and writes the first lines: the
// plug-in's version, the local time and the game folder, the game's version.
void StartLog(const char* pluginName);
// One line of the log; nothing when no log could be opened or the log is full.
void LogLine(const std::string& text);
void LogLine(const char* text);
// An asset the plug-in waited for that had not loaded when its wait ran out.
void LogAssetWaitRanOut(const char* kind, const char* name, unsigned waitedMs);
