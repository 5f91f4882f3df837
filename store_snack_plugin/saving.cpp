// Owns where a save of the counts ends up and what the player hears of it: every write is
// checked, a game folder that cannot be written sends the counts to the per-user file, a
// failure shows one sentence on screen for a few seconds, and every save is logged. Also the
// opt-in autosave (autoSaveOn, autoSavePending), which saves from the menus, never per frame.
#include <cstdint>

#include "host.h"
#include "larderwick.h"
#include "log.h"
#include "user_folder.h"

bool autoSaveOn = false;
bool autoSavePending = false;
static std::uint32_t lastAutoSave = 0;
static bool autoSavedOnce = false;
static bool saveNoticeOn = false;
static TextId saveNoticeText = TextSavedElsewhere;
static std::uint32_t saveNoticeStart = 0;

constexpr std::uint32_t AutoSaveSpacingMs = 5000;
constexpr std::uint32_t SaveNoticeMs = 5000;
constexpr float SaveNoticeTop = 0.9f; // just above the StatusLine

// Shown in the language of the frame it is drawn in.
static void ShowSaveNotice(TextId text) {
    saveNoticeText = text;
    saveNoticeOn = true;
    saveNoticeStart = static_cast<std::uint32_t>(GetTickCount());
}

void SaveCounts(const char* what) {
    if (WriteCounts(writePath)) {
        LogLine(std::string(what) + ": counts written to " + writePath);
        return;
    }
    const std::string folder = UserFolder("Larderwick");
    const std::string userShown = UserFolderShownName("Larderwick", "Larderwick.ini");
    if (!folder.empty() && MakeUserFolder(folder) &&
        WriteCounts((folder + "Larderwick.ini").c_str())) {
        ShowSaveNotice(TextSavedElsewhere);
        LogLine(std::string(what) + ": " + writePath + " cannot be written; counts written to " +
                userShown);
        return;
    }
    ShowSaveNotice(TextNothingSaved);
    LogLine(std::string(what) + ": neither " + writePath + " nor " + userShown +
            " can be written; nothing was saved, the counts are kept until the game ends");
}

void NoteInventoryChange() {
    if (autoSaveOn) {
        autoSavePending = true;
    }
}

static void AutoSave() {
    autoSavePending = false;
    autoSavedOnce = true;
    lastAutoSave = static_cast<std::uint32_t>(GetTickCount());
    SaveCounts("autosave");
}

void AutoSaveIfDue() {
    if (autoSavePending &&
        (!autoSavedOnce ||
         static_cast<std::uint32_t>(GetTickCount()) - lastAutoSave >= AutoSaveSpacingMs)) {
        AutoSave();
    }
}

void AutoSaveOnMenuClose() {
    if (autoSavePending) {
        AutoSave();
    }
}

void DrawSaveNotice() {
    if (!saveNoticeOn) {
        return;
    }
    if (static_cast<std::uint32_t>(GetTickCount()) - saveNoticeStart >= SaveNoticeMs) {
        saveNoticeOn = false;
        return;
    }
    static std::string notice; // keeps its room while the sentence shows
    notice.assign(Text(saveNoticeText));
    DrawCentredText(notice, SaveNoticeTop);
}
