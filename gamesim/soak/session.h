// The soak's session, shared by its two files: the seeded generator and the random player that
// turns its numbers into scenario commands (play.cpp) and plays them one by one in a
// scenario session that checks the invariants after every frame (run.cpp).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "game.h"
#include "scenario/reader.h"
#include "scenario/runner.h"
#include "scenario/trigger_points.h"
#include "soak/run.h"

namespace soak_internal {

// SplitMix64: small, fast, and the same numbers on every platform and compiler, which the
// standard library's distributions do not promise.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    long long Between(long long low, long long high) {
        return low + static_cast<long long>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    template <typename T, std::size_t N> const T& Pick(const T (&items)[N]) {
        return items[Next() % N];
    }

  private:
    std::uint64_t state_;
};

class SoakSession {
  public:
    SoakSession(const SoakOptions& options, const std::string& scenarioPath)
        : options_(options), random_(options.seed), missionRandom_(options.seed ^ MissionStream),
          path_(scenarioPath), runOptions_(RunOptionsFor(options)),
          session_(scenario_, runOptions_) {
        scenario_.path = scenarioPath;
    }

    int Play();

  private:
    static RunOptions RunOptionsFor(const SoakOptions& options) {
        RunOptions run;
        run.pluginDirectory = options.pluginDirectory;
        run.quiet = true;
        return run;
    }

    bool Done() { return status_ != 0 || frame() >= options_.frames; }
    std::uint64_t frame() { return session_.game().Frame(); }

    void Say(const std::string& text);
    void Run(long long frames);
    void Tap(const std::string& key);
    void Hold(const std::string& key, long long frames);
    void ReleaseDueKeys();
    void StartingFile();
    void OneAction();
    void AtPlace();
    void ShopVisit();
    void SwitchNow(int percent);
    void BusyNow(int percent);
    const char* StartBusy(int first, int count);
    void PlaceVisit();
    void Become(const std::string& model);
    void SnackVisit();
    int NextOf(int kind, int count);
    void CloseMenu();
    void RebindKeys(std::string& larderwickText);
    // With --controls (play_controls.cpp): the settings that turn the mode on and rebind keys,
    // and one action on the controller.
    void ControlSettings(std::string& larderwickText);
    void ControllerAction();
    void PadCombo(const char* pressed);

    const SoakOptions& options_;
    Random random_;
    // A stream of its own for the missions started during a fade, so that the rest of a
    // seed's play draws what it drew before they were played.
    static constexpr std::uint64_t MissionStream = 0x6D697373696F6E; // "mission"
    Random missionRandom_;
    std::string path_;
    Scenario scenario_;
    RunOptions runOptions_; // the session keeps a reference
    ScenarioSession session_;
    std::ofstream out_;
    int status_ = 0;
    std::string menuKey_ = "N";
    std::string interactKey_ = "E";     // shops at a store, buys at a place
    std::string selectKey_ = "NUMPAD5"; // the menu's first select key
    std::string model_ = "michael";     // the latest player model
    int visits_[PlaceKindCount] = {};   // the last of each kind of place, in turn
    struct HeldKey {
        std::string key;
        std::uint64_t upAt;
    };
    std::vector<HeldKey> held_;
};

} // namespace soak_internal
