// Pure helpers over the world: the game's text hash, reading a plug-in's status text and menu
// back out of a frame's draw lists, month lengths.
#include "world.h"

#include <algorithm>
#include <cmath>

namespace {
// ASCII upper case to lower case and '\\' to '/', every other byte as it is.
struct HashFold {
    unsigned char to[256];
    constexpr HashFold() : to() {
        for (int c = 0; c < 256; ++c) {
            to[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a'
                                               : c == '\\'          ? '/'
                                                                    : c);
        }
    }
};
constexpr HashFold Fold;

std::uint32_t HashStep(std::uint32_t h, unsigned char c) {
    h += Fold.to[c];
    h += h << 10;
    return h ^ (h >> 6);
}

std::uint32_t HashEnd(std::uint32_t h) {
    h += h << 3;
    h ^= h >> 11;
    return h + (h << 15);
}
} // namespace

std::uint32_t GameHash(std::string_view text) {
    std::uint32_t h = 0;
    for (unsigned char c : text) {
        h = HashStep(h, c);
    }
    return HashEnd(h);
}

// The same for a C string, walked to its end without measuring it first (GET_HASH_KEY).
std::uint32_t GameHash(const char* text) {
    std::uint32_t h = 0;
    for (; *text != '\0'; ++text) {
        h = HashStep(h, static_cast<unsigned char>(*text));
    }
    return HashEnd(h);
}

// The status line is the centred text asked for at (0.5, 0.95), wherever the safe zone put it;
// the last one drawn counts.
const std::string* StatusTextOf(const ScreenFrame& frame, int plugin) {
    const std::string* found = nullptr;
    for (const TextDraw& t : frame.texts) {
        if (t.plugin == plugin && t.justify == Justify::Centre &&
            std::fabs(t.askedX - 0.5f) < 1e-4f && std::fabs(t.askedY - 0.95f) < 1e-4f) {
            found = &t.text;
        }
    }
    return found;
}

bool StatusOf(const ScreenFrame& frame, int plugin, std::string* text) {
    const std::string* found = StatusTextOf(frame, plugin);
    if (found != nullptr) {
        *text = *found;
    }
    return found != nullptr;
}

namespace {

// The one walk over a plug-in's menu: its texts are the left- and right-justified ones, the title
// the last in font 1; any other text starts a line unless the line text drawn before it is at the
// same height (a line's number is a text of its own beside its caption). False when no menu text
// was drawn.
template <typename OnTitle, typename OnText>
bool WalkMenu(const ScreenFrame& frame, int plugin, OnTitle onTitle, OnText onText) {
    bool any = false;
    const TextDraw* previous = nullptr;
    for (const TextDraw& t : frame.texts) {
        if (t.plugin != plugin || t.justify == Justify::Centre) {
            continue;
        }
        any = true;
        if (t.font == 1) {
            onTitle(t);
            continue;
        }
        onText(t, previous == nullptr || previous->y != t.y);
        previous = &t;
    }
    return any;
}

} // namespace

bool MenuSummaryOf(const ScreenFrame& frame, int plugin, const std::string** title,
                   std::size_t* lines) {
    *title = nullptr;
    *lines = 0;
    return WalkMenu(
        frame, plugin, [&](const TextDraw& t) { *title = &t.text; },
        [&](const TextDraw&, bool newLine) { *lines += newLine ? 1 : 0; });
}

// The highlighted line is the one drawn in black.
bool MenuOf(const ScreenFrame& frame, int plugin, MenuView* menu) {
    struct Line {
        float y;
        std::string text;
        bool highlighted;
    };
    std::vector<Line> lines;
    MenuView view;
    const bool any = WalkMenu(
        frame, plugin, [&](const TextDraw& t) { view.title = t.text; },
        [&](const TextDraw& t, bool newLine) {
            if (!newLine) {
                lines.back().text += '\t';
                lines.back().text += t.text;
                return;
            }
            const bool black = t.colour.r == 0 && t.colour.g == 0 && t.colour.b == 0;
            lines.push_back({t.y, t.text, black});
        });
    if (!any) {
        return false;
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.y < b.y; });
    for (const Line& line : lines) {
        if (line.highlighted) {
            view.highlighted = static_cast<int>(view.lines.size());
        }
        view.lines.push_back(line.text);
    }
    *menu = view;
    return true;
}

void RecycleTexts(World& world) {
    for (TextDraw& t : world.drawing.texts) {
        if (t.text.capacity() > std::string().capacity()) {
            t.text.clear();
            world.spareTexts.push_back(std::move(t.text));
        }
    }
    world.drawing.texts.clear();
}

std::string TakeTextBuffer(World& world) {
    if (world.spareTexts.empty()) {
        return std::string();
    }
    std::string buffer = std::move(world.spareTexts.back());
    world.spareTexts.pop_back();
    return buffer;
}

int DaysInMonth(int year, int zeroBasedMonth) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (zeroBasedMonth < 0 || zeroBasedMonth > 11) {
        return 31;
    }
    if (zeroBasedMonth == 1 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) {
        return 29;
    }
    return days[zeroBasedMonth];
}

float WidthScaleOf(const World& world) {
    const float aspect =
        static_cast<float>(world.screenWidth) / static_cast<float>(world.screenHeight);
    return (16.0f / 9.0f) / aspect;
}

void AlignedPoint(const World& world, const GfxAlign& align, float* x, float* y) {
    if (!align.on) {
        return;
    }
    // The HUD keeps to a centred 16:9 band on a wider screen, and the safe zone shrinks that band
    // (or the whole of a narrower screen) by the same fraction on every side.
    const float band = std::min(1.0f, WidthScaleOf(world));
    const float marginX = (1.0f - band) * 0.5f + (1.0f - world.safeZone) * 0.5f * band;
    const float marginY = (1.0f - world.safeZone) * 0.5f;
    if (align.horizontal == 'L') {
        *x += marginX;
    } else if (align.horizontal == 'R') {
        *x -= marginX;
    }
    if (align.vertical == 'T') {
        *y += marginY;
    } else if (align.vertical == 'B') {
        *y -= marginY;
    }
    *x += align.x;
    *y += align.y;
}
