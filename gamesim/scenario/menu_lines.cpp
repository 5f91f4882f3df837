// `highlight PLUGIN CAPTION`: a menu line reached by its caption, so a scenario does not count
// taps from the top (which an item more or less moves). It taps the menu's up key (numeric
// keypad 8) or down key (keypad 2), whichever gets there in fewer taps (down when even), and
// lets 300 ms pass after each, as a scenario's own taps in a menu do.
#include <cstdio>
#include <string>

#include "game.h"
#include "scenario/play.h"

namespace {

constexpr int VkNumpad2 = 0x62, VkNumpad8 = 0x68;
constexpr std::uint64_t TapGapMs = 300; // a menu reads its keys again 150 ms after a move

std::string Caption(const std::string& line) {
    return line.substr(0, line.find('\t'));
}

// The plug-in's menu in the last frame drawn; false when it shows none.
bool ShownMenu(const Play& play, const std::string& plugin, MenuView* menu) {
    const int index = play.game.PluginIndexByName(plugin);
    return index >= 0 && MenuOf(play.game.world.lastFrame, index, menu) && !menu->lines.empty();
}

int FindLine(const MenuView& menu, const std::string& caption) {
    for (std::size_t i = 0; i < menu.lines.size(); ++i) {
        if (Caption(menu.lines[i]) == caption) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

int HighlightLine(Play& play, const Command& c) {
    const std::string caption = c.value.get<std::string>();
    MenuView menu;
    if (!ShownMenu(play, c.word, &menu)) {
        return Refuse(play, c, c.word + " shows no menu");
    }
    const int wanted = FindLine(menu, caption);
    if (wanted < 0) {
        std::string lines;
        for (const std::string& line : menu.lines) {
            lines += (lines.empty() ? "" : ", ") + Caption(line);
        }
        return Refuse(play, c, c.word + "'s menu has no line \"" + caption + "\": " + lines);
    }
    const int count = static_cast<int>(menu.lines.size());
    const int from = menu.highlighted < 0 ? 0 : menu.highlighted;
    const int downs = (wanted - from + count) % count;
    const int ups = (from - wanted + count) % count;
    Command tap;
    tap.op = Op::KeyTap;
    tap.number[0] = downs <= ups ? VkNumpad2 : VkNumpad8;
    const RunLength gap{TapGapMs, 1, RunUnit::Milliseconds};
    for (int n = downs <= ups ? downs : ups; n > 0; --n) {
        if (play.invariants) {
            play.invariants->BeforeCommand(tap);
        }
        if (int status = PressKey(play, tap)) {
            return status;
        }
        if (int status = LetFramesPass(play, RunFrames(gap, play.game.Fps()))) {
            return status;
        }
    }
    // The plug-in's own answer: a menu that did not follow the taps fails like an expect.
    ++play.expectations;
    if (ShownMenu(play, c.word, &menu) && menu.highlighted == wanted) {
        return 0;
    }
    ++play.failures;
    const bool onALine =
        menu.highlighted >= 0 && menu.highlighted < static_cast<int>(menu.lines.size());
    const std::string on =
        onALine ? "\"" + Caption(menu.lines[menu.highlighted]) + "\"" : "no line";
    std::printf("%s:%d: FAILED %s\n    the highlight is on %s\n", play.scenario.path.c_str(),
                c.line, c.source.c_str(), on.c_str());
    return 0;
}
