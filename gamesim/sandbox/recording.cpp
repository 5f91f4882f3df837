// The sandbox's recording: scenario lines as they were performed, the runs between them, and the
// closing checks taken from the state document.
#include "sandbox/recording.h"

#include <charconv>

#include "scenario/characters.h"
#include "sandbox/requests.h"
#include "scenario/state_json.h"

namespace {

// A float written so that the scenario reader gets the same float back.
std::string FloatText(float value) {
    // Writes the shortest text that reads back as the same float (std::to_chars with no format or
    // precision); 32 characters hold any float's text, so result.ptr ends the written part.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

// Pads a single digit to two: 7 gives "07", 12 gives "12".
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// A value of the state document as an `expect` value: a number, true, false, null or a string.
std::string ExpectValue(const Json& value) {
    // Strings go through the scenario's quoting; any other value is written as its JSON text, such
    // as 3.5, true or null.
    if (value.is_string()) {
        return QuotedScenarioString(value.get<std::string>());
    }
    return value.dump();
}

} // namespace

// Forgets the lines since the game's opening, the frame they reached and their command count;
// earlier_ and restarts_ are kept, so the play before a restart stays.
void Recording::Clear() {
    lines_.clear();
    frame_ = 0;
    commands_ = 0;
}

// Turns the current lines into comment lines under a numbered header, then adds the frames played
// after the last command: with frame_ at 100 and the game at 160 it adds "#   run 60 frames".
void Recording::KeepAsEarlier(std::uint64_t frame) {
    ++restarts_;
    earlier_.push_back("# --- The play before restart " + std::to_string(restarts_) +
                       ", kept for reading: a scenario cannot restart the plug-ins, so it is not "
                       "replayed. ---");
    for (const std::string& line : lines_) {
        earlier_.push_back("#   " + line);
    }
    if (frame > frame_) {
        earlier_.push_back("#   run " + std::to_string(frame - frame_) + " frames");
    }
    earlier_.push_back("# --- Restart " + std::to_string(restarts_) +
                       ": the plug-ins loaded again; what follows replays. ---");
    Clear();
}

// A run line fills the frames since the last command, so a replay keeps the timing: with frame_ at
// 40 and a command at frame 52, "run 12 frames" comes before it. Commands in the same frame get no
// run between them. A file command also carries its body lines and an "end". commands_ counts
// commands, not lines.
void Recording::Add(const Command& command, std::uint64_t frame) {
    if (frame > frame_) {
        lines_.push_back("run " + std::to_string(frame - frame_) + " frames");
    }
    frame_ = frame;
    lines_.push_back(command.source);
    if (command.op == Op::File) {
        lines_.insert(lines_.end(), command.body.begin(), command.body.end());
        lines_.push_back("end");
    }
    ++commands_;
}

// The text is the header, the kept earlier play, the lines since the opening, and a run up to the
// game's current frame. Then come expect lines read from the state document, so that a replay
// checks where the play ended.
std::string Recording::Text(const Game& game) const {
    std::string text = "# Played in the sandbox (gamesim serve); `gamesim run` replays it.\n";
    for (const std::string& line : earlier_) {
        text += line + "\n";
    }
    for (const std::string& line : lines_) {
        text += line + "\n";
    }
    if (game.Frame() > frame_) {
        text += "run " + std::to_string(game.Frame() - frame_) + " frames\n";
    }
    const Json state = StateDocument(game);
    text += "\n# Where the play ended.\n";
    const auto expect = [&text](const std::string& path, const Json& value) {
        text += "expect " + path + " = " + ExpectValue(value) + "\n";
    };
    // One expect for each character's cash that the state document lists.
    for (const auto& [character, cash] : state["cash"].items()) {
        expect("cash." + character, cash);
    }
    expect("player.health", state["player"]["health"]);
    for (const char* part : {"year", "month", "day", "hour", "minute"}) {
        expect(std::string("clock.") + part, state["clock"][part]);
    }
    for (const auto& [plugin, status] : state["screen"]["status"].items()) {
        expect("screen.status." + plugin, status);
    }
    const Json& files = state["files"];
    // When the state document has no Larderwick.ini, the expect is null.
    expect("files.Larderwick.ini",
           files.contains("Larderwick.ini") ? files["Larderwick.ini"] : Json(nullptr));
    return text;
}

// Writes the world as scenario lines that a new game's opening performs. A model that belongs to a
// known character is written as that character's word, any other as its scenario name. A character
// with no cash stat gets cash 0.
std::vector<std::string> WorldLines(const World& world) {
    const PlayerState& player = world.player;
    const int character = CharacterOfModel(player.model);
    const std::string model =
        character >= 0 ? Characters[character].word : ScenarioName(player.model);
    std::vector<std::string> lines = {
        "player " + model,
        "at " + FloatText(player.x) + " " + FloatText(player.y) + " " + FloatText(player.z),
    };
    for (const CharacterNames& c : Characters) {
        const auto stat = world.stats.find(GameHash(c.cashStat));
        lines.push_back(std::string("cash ") + c.word + " " +
                        std::to_string(stat == world.stats.end() ? 0 : stat->second));
    }
    const auto onOff = [](bool on) { return on ? " on" : " off"; };
    const GameClock& clock = world.clock;
    // The month is kept from zero and written from one, so month 0 gives "-01-". Every time field
    // is padded to two digits: 9:05:00 gives "09:05:00".
    lines.insert(lines.end(), {
                                  "maxhealth " + std::to_string(player.maxHealth),
                                  "health " + std::to_string(player.health),
                                  "wanted " + std::to_string(player.wanted),
                                  std::string("vehicle") + onOff(player.inVehicle),
                                  std::string("dead") + onOff(player.dead),
                                  std::string("arrested") + onOff(player.arrested),
                                  "clock " + TwoDigits(clock.hour) + ":" + TwoDigits(clock.minute) +
                                      ":" + TwoDigits(clock.second),
                                  "date " + std::to_string(clock.year) + "-" +
                                      TwoDigits(clock.month + 1) + "-" + TwoDigits(clock.day),
                              });
    // The screen and the game's language as the player chose them, where they differ from a new
    // game's, so that a restart keeps them.
    const World fresh;
    if (world.screenWidth != fresh.screenWidth || world.screenHeight != fresh.screenHeight) {
        lines.push_back("resolution " + std::to_string(world.screenWidth) + " " +
                        std::to_string(world.screenHeight));
    }
    if (world.safeZone != fresh.safeZone) {
        lines.push_back("safezone " + FloatText(world.safeZone));
    }
    if (world.language != fresh.language) {
        lines.push_back("language " + std::to_string(world.language));
    }
    return lines;
}
