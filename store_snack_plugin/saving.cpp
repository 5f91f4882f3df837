// Owns where a save of the counts ends up and what the player hears of it: every write is
// checked, a game folder that cannot be written sends the counts to its own per-user file
// (userFile; a save into the game folder removes that file again, so it is there only as the
// last save), a save shows a notice on screen ("Snacks saved." briefly, a failure's sentence for
// longer), and every save is logged. Also the opt-in autosave (autoSaveOn, autoSavePending),
// which saves from the menus, never per frame.
#include <cstdint>

#include "host.h"
#include "larderwick.h"
#include "log.h"
#include "user_folder.h"

std::string userFile;
std::string userFileShown;
std::string userFolder; // made when a save first needs it
bool autoSaveOn = false;
bool autoSavePending = false;
static std::uint32_t lastAutoSave = 0;
static bool autoSavedOnce = false;
static bool saveNoticeOn = false;
static TextId saveNoticeText = TextSavedElsewhere;
static std::uint32_t saveNoticeStart = 0;
static std::uint32_t saveNoticeMs = 0;
static float saveNoticeTop = 0.0f;

constexpr std::uint32_t AutoSaveSpacingMs = 5000;
constexpr std::uint32_t SavedNoticeMs = 2000;  // a save that worked: a glance is enough
constexpr std::uint32_t FailedNoticeMs = 5000; // where the counts went, or that they went nowhere

// The prompts' line (the StatusLine of either plug-in). A notice ends a little above a prompt
// the game wraps onto two lines there (the longest refusals on a narrow screen rise by a line),
// and so also above the game's buttons at the bottom while a menu is open (menus keep to the top
// left): a notice of more lines rises by them, so it never covers a prompt or a button.
constexpr float PromptLineTop = 0.95f;
constexpr int PromptLinesKeptClear = 2;
constexpr float NoticeGap = 0.005f;

// Shown in the language of the frame it is drawn in; its place is worked out once, when it is
// shown, not every frame it is drawn.
static void ShowSaveNotice(TextId text, std::uint32_t ms) {
    saveNoticeText = text;
    saveNoticeOn = true;
    saveNoticeStart = static_cast<std::uint32_t>(GetTickCount());
    saveNoticeMs = ms;
    const int lines = CentredTextLineCount(Text(text), PromptLineTop);
    const float lineHeight = CentredTextLineHeight();
    saveNoticeTop = PromptLineTop + lineHeight - NoticeGap -
                    static_cast<float>(PromptLinesKeptClear + lines) * lineHeight;
}

void FindUserFile() {
    userFolder = UserFolder("Larderwick");
    const std::string gameFolder = GameFolderPath();
    const std::string name = gameFolder.empty() ? "" : GameFolderFileName("Larderwick", gameFolder);
    userFile = userFolder.empty() || name.empty() ? "" : userFolder + name;
    userFileShown = name.empty() ? "" : UserFolderShownName("Larderwick", name.c_str());
}

// After a save into the game folder, a per-user copy would hold older counts, and the next start
// reads the per-user file whenever there is one: it goes. One that cannot go gets the same
// counts, so it is still the last save.
static void RetireUserCopy() {
    std::uint64_t lastWrite = 0;
    if (userFile.empty() || !FileLastWrite(userFile, &lastWrite)) {
        return;
    }
    if (DeleteFileA(userFile.c_str()) != 0) {
        LogLine(userFileShown + " removed: its counts were older than this save");
    } else if (WriteCounts(userFile.c_str())) {
        LogLine(userFileShown + " cannot be removed: the same counts written there too");
    } else {
        LogLine(userFileShown + " can be neither removed nor written: the next start reads its "
                                "older counts unless it is deleted by hand");
    }
}

void SaveCounts(const char* what) {
    if (WriteCounts(writePath)) {
        LogLine(std::string(what) + ": counts written to " + writePath + ": " + CountsText());
        RetireUserCopy();
        ShowSaveNotice(TextSnacksSaved, SavedNoticeMs);
        return;
    }
    if (!userFile.empty() && MakeUserFolder(userFolder) && WriteCounts(userFile.c_str())) {
        ShowSaveNotice(TextSavedElsewhere, FailedNoticeMs);
        LogLine(std::string(what) + ": " + writePath + " cannot be written; counts written to " +
                userFileShown + ": " + CountsText());
        return;
    }
    ShowSaveNotice(TextNothingSaved, FailedNoticeMs);
    LogLine(std::string(what) + ": neither " + writePath + " nor " +
            (userFileShown.empty() ? std::string("a per-user file") : userFileShown) +
            " can be written; nothing was saved, the counts are kept until the game ends: " +
            CountsText());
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
    if (static_cast<std::uint32_t>(GetTickCount()) - saveNoticeStart >= saveNoticeMs) {
        saveNoticeOn = false;
        return;
    }
    static std::string notice; // keeps its room while the sentence shows
    notice.assign(Text(saveNoticeText));
    DrawCentredText(notice, saveNoticeTop);
}
