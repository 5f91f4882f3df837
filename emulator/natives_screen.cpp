// Natives that draw for the current frame (texts, rectangles), measure text, answer the
// screen size and shape, anchor draws to the safe zone, play frontend sounds and fade the
// screen. The SET_TEXT_* settings apply to the next text only, as in the game. A wrap the script
// set is anchored to the safe zone with its text; with none set a text keeps to the screen's
// edges. Texts are built in buffers kept from earlier frames, so a menu drawn every frame does
// not allocate.
#include <cstring>
#include <string>

#include "native_handlers.h"
#include "text_metrics.h"

namespace {

// The next text as the SET_TEXT_* calls have set it up so far, and whether an entry started.
struct PendingText {
    TextDraw draw;
    bool started = false;
    bool forMovie = false; // begun by BEGIN_TEXT_COMMAND_SCALEFORM_STRING: a movie's parameter
    bool wrapSet = false;  // by SET_TEXT_WRAP since the last text
};

PendingText pending;

constexpr std::size_t MaxComponentLength = 99;

// Back to a fresh next text, keeping the text buffer.
void ResetPending() {
    static const TextDraw fresh;
    TextDraw& d = pending.draw;
    d.plugin = fresh.plugin;
    d.text.clear();
    d.x = fresh.x;
    d.y = fresh.y;
    d.askedX = fresh.askedX;
    d.askedY = fresh.askedY;
    d.font = fresh.font;
    d.scale = fresh.scale;
    d.colour = fresh.colour;
    d.justify = fresh.justify;
    d.wrapMin = fresh.wrapMin;
    d.wrapMax = fresh.wrapMax;
    d.outline = fresh.outline;
    pending.started = false;
    pending.forMovie = false;
    pending.wrapSet = false;
}

// The one label the plug-ins use, compared in place: every text of every frame starts with it.
bool IsStringLabel(const char* label) {
    static constexpr char String[] = "STRING";
    for (std::size_t i = 0; i < sizeof String; ++i) {
        if (label[i] != String[i]) {
            return false;
        }
    }
    return true;
}

void StartEntry(const NativeCall& call, const char* native) {
    const char* label = call.Str(0);
    if (label == nullptr || !IsStringLabel(label)) {
        G().Fault(std::string(native) + " with a label other than \"STRING\"");
    }
    pending.started = true;
    pending.draw.text.clear();
    if (pending.draw.text.capacity() <= std::string().capacity()) {
        pending.draw.text = TakeTextBuffer(W());
    }
}

// Whether a component starts or ends inside a UTF-8 character: the game would draw the pieces
// of the letter on either side as broken letters.
bool CutInsideACharacter(const char* text, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 0) {
        return false;
    }
    if ((byte(0) & 0xC0) == 0x80) {
        return true;
    }
    // The last lead byte and how many bytes its character takes.
    std::size_t lead = length - 1;
    while (lead > 0 && (byte(lead) & 0xC0) == 0x80) {
        --lead;
    }
    const unsigned first = byte(lead);
    const std::size_t needed = first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    return length - lead < needed;
}

// The game's fonts hold Korean, Chinese and Japanese letters only while it runs in one of those
// languages (8, 9, 10, 12); otherwise they come out as squares.
void CheckLettersDrawable(const std::string& text, const char* native) {
    const int language = W().language;
    const bool fullWidthFonts = language == 8 || language == 9 || language == 10 || language == 12;
    if (!fullWidthFonts && HoldsFullWidthLetters(text)) {
        G().Fault(std::string(native) +
                  " given Korean, Chinese or Japanese letters while the game " +
                  "runs in language " + std::to_string(language) + ", whose fonts lack them");
    }
}

} // namespace

void Native_SET_TEXT_FONT(const NativeCall& call) {
    pending.draw.font = call.Int(0);
}
void Native_SET_TEXT_SCALE(const NativeCall& call) {
    pending.draw.scale = call.Float(1);
}
void Native_SET_TEXT_COLOUR(const NativeCall& call) {
    pending.draw.colour = {call.Int(0), call.Int(1), call.Int(2), call.Int(3)};
}
void Native_SET_TEXT_WRAP(const NativeCall& call) {
    pending.draw.wrapMin = call.Float(0);
    pending.draw.wrapMax = call.Float(1);
    pending.wrapSet = true;
}
// One setting with SET_TEXT_JUSTIFICATION: the last of the two asked wins.
void Native_SET_TEXT_CENTRE(const NativeCall& call) {
    pending.draw.justify = call.Bool(0) ? Justify::Centre : Justify::Left;
}
void Native_SET_TEXT_JUSTIFICATION(const NativeCall& call) {
    const int value = call.Int(0);
    if (value < 0 || value > 2) {
        G().Fault("SET_TEXT_JUSTIFICATION given " + std::to_string(value) +
                  ", which is none of 0 (centre), 1 (left) and 2 (right)");
        return;
    }
    pending.draw.justify = static_cast<Justify>(value);
}
void Native_SET_TEXT_DROPSHADOW(const NativeCall& call) {
    (void)call.Int(0);
}
// The game draws no outline for this setting, so nothing of it reaches the screen.
void Native_SET_TEXT_EDGE(const NativeCall& call) {
    (void)call.Int(0);
}

void Native__SET_TEXT_ENTRY(const NativeCall& call) {
    StartEntry(call, "_SET_TEXT_ENTRY");
}
void Native__SET_TEXT_GXT_ENTRY(const NativeCall& call) {
    StartEntry(call, "_SET_TEXT_GXT_ENTRY");
}

void Native__ADD_TEXT_COMPONENT_STRING(const NativeCall& call) {
    const char* text = call.Str(0);
    if (text == nullptr) {
        G().Fault("_ADD_TEXT_COMPONENT_STRING given no text");
        return;
    }
    if (!pending.started) {
        G().Fault("_ADD_TEXT_COMPONENT_STRING without a text entry");
    }
    const std::size_t length = strnlen(text, MaxComponentLength);
    if (CutInsideACharacter(text, length)) {
        G().Fault("_ADD_TEXT_COMPONENT_STRING given a piece of a character");
    }
    pending.draw.text.append(text, length);
}

void Native_BEGIN_TEXT_COMMAND_SCALEFORM_STRING(const NativeCall& call) {
    StartEntry(call, "BEGIN_TEXT_COMMAND_SCALEFORM_STRING");
    pending.forMovie = true;
}

void Native_END_TEXT_COMMAND_SCALEFORM_STRING(const NativeCall&) {
    if (!pending.started || !pending.forMovie) {
        G().Fault("END_TEXT_COMMAND_SCALEFORM_STRING without BEGIN_TEXT_COMMAND_SCALEFORM_STRING");
    }
    CheckLettersDrawable(pending.draw.text, "END_TEXT_COMMAND_SCALEFORM_STRING");
    AddMovieParam(pending.draw.text);
    ResetPending();
}

void Native__DRAW_TEXT(const NativeCall& call) {
    if (!pending.started || pending.forMovie) {
        G().Fault("_DRAW_TEXT without a text entry");
    }
    CheckLettersDrawable(pending.draw.text, "_DRAW_TEXT");
    TextDraw t = std::move(pending.draw);
    t.plugin = G().CurrentIndex();
    t.x = t.askedX = call.Float(0);
    t.y = t.askedY = call.Float(1);
    AlignedPoint(W(), W().align, &t.x, &t.y);
    if (pending.wrapSet) {
        // The wrap's bounds are places on the screen like x: anchored, they move as x does.
        float y = t.askedY;
        AlignedPoint(W(), W().align, &t.wrapMin, &y);
        AlignedPoint(W(), W().align, &t.wrapMax, &y);
    }
    W().drawing.texts.push_back(std::move(t));
    ResetPending();
}

void Native__GET_TEXT_SCREEN_LINE_COUNT(const NativeCall& call) {
    if (!pending.started) {
        G().Fault("_GET_TEXT_SCREEN_LINE_COUNT without a text entry");
    }
    const TextDraw& t = pending.draw;
    call.ReturnInt(
        TextLineCount(t.text, t.font, t.scale, call.Float(0), t.justify, t.wrapMin, t.wrapMax));
    ResetPending();
}

void Native__GET_TEXT_SCALE_HEIGHT(const NativeCall& call) {
    call.ReturnFloat(TextLineHeight(call.Float(0), call.Int(1)));
}

void Native_GET_SCREEN_RESOLUTION(const NativeCall& call) {
    int* width = call.Ptr<int>(0);
    int* height = call.Ptr<int>(1);
    if (width == nullptr || height == nullptr) {
        G().Fault("GET_SCREEN_RESOLUTION given no place for the size");
        return;
    }
    // The game answers this size whatever the screen: the script's own canvas.
    *width = 1280;
    *height = 720;
}

// The physical shape and the one the game draws by are the same on one monitor; a span of
// monitors is one wide screen here.
void Native_GET_ASPECT_RATIO(const NativeCall& call) {
    (void)call.Bool(0);
    const World& w = W();
    call.ReturnFloat(static_cast<float>(w.screenWidth) / static_cast<float>(w.screenHeight));
}

void Native_SET_SCRIPT_GFX_ALIGN(const NativeCall& call) {
    GfxAlign& a = W().align;
    const int h = call.Int(0), v = call.Int(1);
    // Any other value leaves that axis where the script put it, as in the game.
    a.on = true;
    a.horizontal = (h == 'L' || h == 'C' || h == 'R') ? h : 0;
    a.vertical = (v == 'T' || v == 'C' || v == 'B') ? v : 0;
}

void Native_SET_SCRIPT_GFX_ALIGN_PARAMS(const NativeCall& call) {
    GfxAlign& a = W().align;
    a.x = call.Float(0);
    a.y = call.Float(1);
    (void)call.Float(2);
    (void)call.Float(3);
}

void Native_RESET_SCRIPT_GFX_ALIGN(const NativeCall&) {
    W().align = GfxAlign();
}

void Native_DRAW_RECT(const NativeCall& call) {
    RectDraw r;
    r.plugin = G().CurrentIndex();
    r.x = call.Float(0);
    r.y = call.Float(1);
    r.w = call.Float(2);
    r.h = call.Float(3);
    AlignedPoint(W(), W().align, &r.x, &r.y);
    r.colour = {call.Int(4), call.Int(5), call.Int(6), call.Int(7)};
    W().drawing.rects.push_back(r);
}

void Native_PLAY_SOUND_FRONTEND(const NativeCall& call) {
    const char* name = call.Str(1);
    const char* set = call.Str(2);
    SoundEvent s;
    s.frame = G().Frame();
    s.plugin = G().CurrentIndex();
    s.name = name != nullptr ? name : "";
    s.set = set != nullptr ? set : "";
    G().Event(G().Current()->name + ": sound " + s.name);
    W().sounds.push_back(std::move(s));
}

void Native_DO_SCREEN_FADE_OUT(const NativeCall& call) {
    G().FadeScreen(false, call.Int(0), "screen fading out");
}

void Native_DO_SCREEN_FADE_IN(const NativeCall& call) {
    G().FadeScreen(true, call.Int(0), "screen fading in");
}
