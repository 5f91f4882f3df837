// The invariants of both plug-ins, the sentences a player would use about them, checked after
// every frame of a game that turns them on (`invariants on`, and every soak run):
//   - the emulated game records no fault;
//   - cash falls only by the price of something bought or served, never below 0 through a
//     purchase, and never rises but by the scenario's own hand;
//   - a purchase goes to the character whose counts the shop menu opened on and who pays, and
//     never takes a count past its cap; a unit eaten comes out of the counts on show, held by
//     the character in control on the ped the menu opened on, never from an empty count, and
//     brings its effect (health, or drunkenness from a beer); the inventory menu shows the
//     counts the character holds;
//   - every save writes all the counts (every item for every character), and the file it wrote
//   (found as Windows finds it, in any
//     case) reads back to the stored counts with every other key as it was;
//   - Supperwell charges the character in control (for another model, the last one it saw)
//     only at a place of the kind whose price it charges, on foot and not wanted, and each
//     charge brings its health (never less than the player had) and its time: half an hour for
//     a meal, ten hours (and the next day past midnight) for a night; or, with a mission or a
//     cutscene started since, its price back to whoever paid and no time at all;
//   - drunkenness starts only from a beer and ends at the second change of the clock's hour
//     its timer counts (one timer for the three, kept through a death) or at a death, never
//     otherwise, and the drunk effects are on only while the character in control is drunk;
//   - a prop is in the hand only while an item is being consumed; the map holds all of a
//     plug-in's blips or none; the player is not left frozen once no menu, meal or night runs;
//   - neither plug-in goes without calling the game for longer than its longest wait;
//   - nothing is offered, bought, served or eaten while the game is busy or the player is dead
//     or being arrested, nothing eaten and no time skipped (nor offered) while the ped is, no
//     meal or night on a mission, no clock set while a mission runs or a cutscene plays
//     (whenever it started), and a meal's or night's clock is set only behind a black screen,
//     with the player's control and damage given back by the fade in, or at once on a death or
//     an arrest.
// The checker knows the counts from the starting Larderwick.ini and from what it sees happen:
// cash written by Larderwick in a shop menu is a purchase of the highlighted line's price,
// Larderwick asking whether the ped is in a vehicle is a consumption of the highlighted line,
// and the clock hours Larderwick reads while someone is drunk are what its timer counts.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "scenario/reader.h"
#include "soak/larderwick_items.h"

class Game;
struct GameClock;

// What the checker saw happen, to tell how much a run exercised.
struct InvariantTally {
    std::uint64_t menusOpened = 0;
    std::uint64_t purchases = 0;
    std::uint64_t consumed = 0;
    std::uint64_t served = 0;    // meals and motel nights paid for
    std::uint64_t givenBack = 0; // of those, paid back for a mission started during the fade
    std::uint64_t savesChecked = 0;
    std::uint64_t drunkSpells = 0; // beers that made a sober character drunk
    std::uint64_t wearOffs = 0;    // drunkenness ended by the clock
};

class InvariantChecker {
    static constexpr int AcceptControl = 201; // INPUT_FRONTEND_ACCEPT: the controller's select

  public:
    explicit InvariantChecker(Game& game);
    ~InvariantChecker();
    InvariantChecker(const InvariantChecker&) = delete;
    InvariantChecker& operator=(const InvariantChecker&) = delete;

    // Right after the plug-ins are loaded, before their first frame.
    void PluginsLoaded();
    // Before the scenario carries out a command: what the scenario itself changes.
    void BeforeCommand(const Command& command);
    // After each frame: false with `broken` saying what, at the first broken invariant.
    bool AfterFrame(std::string* broken);
    const InvariantTally& Tally() const { return tally_; }

  private:
    enum class Menu { None, Shop247, ShopLiquor, Snacks };
    enum class Effect { None, Health, Drunk }; // what a unit eaten still owes
    void ObserveCall(const struct NativeCall& call);
    void CashWritten(int plugin, int character, long long before, long long after);
    void Consumed(int line, int ped);
    void LarderwickHealth(const struct NativeCall& call);
    void Break(const std::string& what);
    Menu LarderwickMenu(int* highlighted) const;
    void CheckShownCounts();
    void CheckEffectOwed(bool snacksOpen);
    // invariants_saved_file.cpp
    void TakeFileSnapshot();
    void FileCommand(const Command& command);
    void CheckSaves();
    void CheckSavedFile(const std::string& name);
    // invariants_supperwell.cpp
    void SupperwellCharged(const std::string& who, int character, long long price);
    bool SupperwellGaveBack(int character, long long amount);
    std::string MissionKeepingClock() const;
    void SupperwellCall(const struct NativeCall& call);
    void CheckServed();
    void PromptStepSaw();
    bool ServedPastMidnight(const GameClock& clock) const;
    // invariants_drunk.cpp
    void LarderwickDrunkCall(const struct NativeCall& call);
    void CheckDrunkEffects();
    // invariants_busy.cpp
    std::string BusyReason(bool ped, bool mission) const;
    void CheckNotBusy(const std::string& what, bool ped, bool mission);
    void CheckControlGivenBack();
    void CheckOffers();
    // invariants_world.cpp
    void CheckProps(bool snacksOpen);
    void CheckBlips();
    void CheckFrozen(bool shopOpen);
    void CheckRunning();

    Game& game_;
    int larderwick_ = -1;
    int supperwell_ = -1;
    bool countsKnown_ = false;
    long long counts_[CharacterCount][invariant_rules::ItemCount] = {};
    Menu menu_ = Menu::None;           // Larderwick's menu in the last completed frame
    int menuOwner_ = -1;               // the character in control when that menu opened
    int menuPed_ = 0;                  // and the ped
    bool consuming_ = false;           // the inventory menu is away while an item is in hand
    Effect effectOwed_ = Effect::None; // of the latest unit eaten
    int effectOwedLine_ = -1;
    int effectPed_ = 0; // the ped that ate it, who may have been switched away from since
    // Select: its two keys (numeric keypad 5 and Return unless the starting file's [Keys] says
    // otherwise), then the controller's accept.
    int selectKeys_[2];
    bool selectDown_[3] = {false, false, false};
    bool selectTapped_[3] = {false, false, false};
    std::uint32_t lastFrameTick_ = 0; // when the frame checked last began
    std::uint32_t lastSelectTick_ = 0;
    std::uint32_t lastPropTick_ = 0; // Larderwick's latest CREATE_OBJECT
    bool everSelected_ = false;
    bool heldThroughGameFade_ = false; // frozen when the game's own scripts faded the screen
    // The pause menu was shutting down when the last frame began: the scripts saw it so through
    // that frame, though its shutting down may have ended as the frame did.
    bool pauseMenuClosingBefore_ = false;
    // The frame (its number, from 1) in which a plug-in last took the player's control, and which.
    std::uint64_t controlTakenFrame_ = 0;
    int controlTakenBy_ = -1;
    // The saved files: the text of every INI file in the game folder, by name in lower case.
    std::uint64_t fileWrites_ = 0;
    std::map<std::string, std::string> fileTexts_;
    // Supperwell: what its prompt step last saw (whose cash, where, wanted or not), and a meal
    // or night paid for whose time has not passed yet.
    int payer_ = 0;
    int wantedBefore_ = 0;
    float placeX_ = 0, placeY_ = 0, placeZ_ = 0;
    long long servedPrice_ = 0;
    int servedPayer_ = 0;
    std::uint32_t servedTick_ = 0;
    bool servedDateMoved_ = false;
    bool servedHealth_ = false;
    // Drunkenness: each character's, and the timer the three share, as Larderwick counts it.
    bool drunk_[3] = {false, false, false};
    bool hourCaptured_ = false;
    int lastHour_ = 0;       // the hour of Larderwick's last read of the clock for the timer
    int hoursPassed_ = 0;    // forward on the clock since the drunkenness began
    bool timerOwed_ = false; // someone is drunk: this tick's upkeep reads the clock
    std::uint32_t wornOffTick_ = UINT32_MAX;
    std::uint32_t lastCallTick_[2] = {0, 0};
    std::string broken_;
    InvariantTally tally_;
};
