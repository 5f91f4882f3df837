// The invariants of both plug-ins, the sentences a player would use about them, checked after
// every frame of a game that turns them on (`invariants on`, and every soak run):
//   - the emulated game records no fault;
//   - cash falls only by the price of something bought or served, never below 0 through a
//     purchase, and never rises but by the scenario's own hand;
//   - a purchase goes to the character whose counts the shop menu opened on and who pays, and
//     never takes a count past its cap; a unit eaten comes out of the counts on show, never
//     from an empty count; the inventory menu shows the counts the character holds; the saved
//     file reads back to them;
//   - a prop is in the hand only while an item is being consumed; the map holds all of a
//     plug-in's blips or none; the player is not left frozen once no menu, meal or night runs;
//   - neither plug-in goes without calling the game for longer than its longest wait.
// The checker knows the counts from the starting Larderwick.ini and from what it sees happen:
// cash written by Larderwick in a shop menu is a purchase of the highlighted line's price,
// Larderwick asking whether the ped is in a vehicle is a consumption of the highlighted line.
#pragma once

#include <cstdint>
#include <string>

#include "scenario.h"

class Game;

// What the checker saw happen, to tell how much a run exercised.
struct InvariantTally {
    std::uint64_t menusOpened = 0;
    std::uint64_t purchases = 0;
    std::uint64_t consumed = 0;
    std::uint64_t served = 0; // meals and motel nights paid for
    std::uint64_t savesChecked = 0;
};

class InvariantChecker {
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
    void ObserveCall(const struct NativeCall& call);
    void CashWritten(int plugin, int character, long long before, long long after);
    void Consumed(int line);
    void Break(const std::string& what);
    Menu LarderwickMenu(int* highlighted) const;
    void CheckShownCounts();
    void CheckSavedFile();
    void CheckProps(bool snacksOpen);
    void CheckBlips();
    void CheckFrozen(bool shopOpen);
    void CheckRunning();

    Game& game_;
    int larderwick_ = -1;
    int supperwell_ = -1;
    bool countsKnown_ = false;
    long long counts_[3][6] = {};
    Menu menu_ = Menu::None;              // Larderwick's menu in the last completed frame
    int menuOwner_ = -1;                  // the character in control when that menu opened
    bool consuming_ = false;              // the inventory menu is away while an item is in hand
    bool selectDown_[2] = {false, false}; // numeric keypad 5, Return
    bool selectTapped_[2] = {false, false};
    std::uint32_t lastSelectTick_ = 0;
    std::uint32_t lastPropTick_ = 0; // Larderwick's latest CREATE_OBJECT
    bool everSelected_ = false;
    std::uint64_t fileWrites_ = 0;
    std::uint32_t lastCallTick_[2] = {0, 0};
    std::string savedText_;
    std::string broken_;
    InvariantTally tally_;
};
