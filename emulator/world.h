// The emulated game's world: everything the natives read and change, and what the screen
// showed in the last completed frame. Plain data; the natives (natives_*.cpp) and the host
// (game*.cpp) change it, gamesim reads it for expectations, state JSON and pictures.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "controls.h"
#include "text_metrics.h"

struct Colour {
    int r = 0, g = 0, b = 0, a = 255;
};

// A text of the screen. natives_screen.cpp's ResetPending sets every field back to these
// defaults one by one (keeping the text's buffer): a new field goes there too.
struct TextDraw {
    int plugin = -1;
    std::string text;
    float x = 0, y = 0;           // where the screen shows it
    float askedX = 0, askedY = 0; // where the script asked for it, before any anchoring
    int font = 0;
    float scale = 1.0f;
    Colour colour{255, 255, 255, 255};
    Justify justify = Justify::Left;
    // The wrap's bounds where the screen shows them: a wrap the script set is anchored with the
    // text; with none set, the screen's edges.
    float wrapMin = 0.0f, wrapMax = 1.0f;
    bool outline = false;
};

struct RectDraw {
    int plugin = -1;
    float x = 0, y = 0, w = 0, h = 0; // centre and size, screen fractions
    Colour colour;
};

struct MarkerDraw {
    int plugin = -1;
    int type = 0;
    float x = 0, y = 0, z = 0;
    float sx = 0, sy = 0, sz = 0;
    Colour colour;
};

// A slot of the instructional buttons: the button strings the game was given and the label.
struct ButtonSlot {
    int slot = 0;
    std::vector<std::string> buttons;
    std::string label;
};

// A scaleform movie a plug-in asked for. Only the instructional buttons' methods change what it
// shows; every method call is kept (the latest MaxMovieMethods) as "NAME param param ...".
struct MovieState {
    int plugin = -1;
    int handle = 0;
    std::string name;
    std::uint64_t loadedAt = 0; // the frame from which it reports loaded
    std::vector<ButtonSlot> slots;
    bool shown = false; // DRAW_INSTRUCTIONAL_BUTTONS was called since the last CLEAR_ALL
    std::vector<std::string> methods;
};
constexpr std::size_t MaxMovieMethods = 64;

// Where SET_SCRIPT_GFX_ALIGN anchors a script's draws until RESET_SCRIPT_GFX_ALIGN.
struct GfxAlign {
    bool on = false;
    int horizontal = 0, vertical = 0; // 'L' 'C' 'R', 'T' 'C' 'B'
    float x = 0, y = 0;               // SET_SCRIPT_GFX_ALIGN_PARAMS' offsets
};

struct MenuView {
    std::string title;
    std::vector<std::string> lines; // top to bottom
    int highlighted = -1;
};

// What one frame put on the screen, per plug-in where it matters.
struct ScreenFrame {
    std::vector<TextDraw> texts;
    std::vector<RectDraw> rects;
    std::vector<MarkerDraw> markers;
    std::vector<int> movies; // handles of the movies drawn full screen
};

struct BlipState {
    int plugin = -1;
    int handle = 0;
    float x = 0, y = 0, z = 0;
    int sprite = 1;
    int display = 2;
    bool shortRange = false;
};

struct PropState {
    int plugin = -1;
    int handle = 0;
    std::uint32_t modelHash = 0;
    std::string model;
    float x = 0, y = 0, z = 0;
    bool attached = false;
    int attachedTo = 0;
    int bone = 0;
    float offset[3] = {0, 0, 0};
    float rotation[3] = {0, 0, 0};
};

// A model a plug-in asked the game to load and has not released.
struct ModelRequest {
    int plugin = -1;
    std::uint32_t hash = 0;
    std::string model; // the name GET_HASH_KEY saw, or the hash in hexadecimal
};

struct SoundEvent {
    std::uint64_t frame = 0;
    int plugin = -1;
    std::string name, set;
};

struct ParticleEvent {
    std::uint64_t frame = 0;
    int plugin = -1;
    std::string asset, effect;
    int bone = 0;
    float scale = 0;
};

// An instance of a texture a plug-in drew through the host's drawTexture, shown until `until`
// (a tick; at least in the frame it was drawn in). Sizes and positions are screen fractions.
struct TextureDraw {
    int plugin = -1;
    int id = 0, index = 0, level = 0;
    std::uint32_t until = 0;
    float sizeX = 0, sizeY = 0, centreX = 0, centreY = 0, x = 0, y = 0, rotation = 0;
    float heightScale = 0;
    float r = 0, g = 0, b = 0, a = 0;
};

// What the host's functions beside the natives keep: script globals by id, the engine blocks
// handed out behind script handles, textures loaded and drawn, present callbacks.
struct HostState {
    std::map<int, std::uint64_t> globals;     // a cell never moves once handed out
    std::map<int, std::uint64_t> globalsSeen; // each cell's value as last traced
    std::map<int, std::vector<std::uint8_t>> handleBlocks;
    std::vector<std::string> textures;     // texture id - 1 -> the file asked for
    std::vector<TextureDraw> textureDraws; // shown now, in the order drawn
    std::vector<void*> presentCallbacks;
};
// How many bytes of zeros getScriptHandleBaseAddress hands out per handle: the engine's
// objects differ by version, so any field read there reads 0.
constexpr std::size_t HandleBlockSize = 0x2000;
// The handle of the vehicle the player sits in (`vehicle on`).
constexpr int PlayerVehicleHandle = 7001;

struct PlayerState {
    std::string model = "player_zero";
    std::uint32_t modelHash = 0x0D7114C9;
    int ped = 1;
    float x = 0, y = 0, z = 0;
    float heading = 0; // degrees from north, counter-clockwise (west is 90) as the game counts
    int health = 200, maxHealth = 200;
    int wanted = 0;
    bool inVehicle = false, dead = false, arrested = false, frozen = false;
    // The player's control (off in cutscenes, or taken by a script) and whether damage is off.
    // controlTakenBy is the plug-in whose SET_PLAYER_CONTROL took it last, or -1.
    bool control = true, invincible = false;
    int controlTakenBy = -1;
    std::uint32_t weapon = 0xA2719263; // unarmed
    bool drunk = false;
    bool ambientAnims = true;
    std::string movementClipset, alternateIdle, anim;
    std::uint32_t animEndsAt = 0; // tick
    float gameplayShake = 0, cinematicShake = 0;
    // A scripted camera's shake amplitude. No scripted camera exists in this world, so nothing
    // sets it and it stays 0, as the screen shows no such shake.
    float shakeAmplitude = 0;
};

// The years the game's clock shows (four digits): a date set outside them is a fault, and the
// clock stops on the last day of the last one.
constexpr int FirstClockYear = 1, LastClockYear = 9999;

// Game clock. `month` is zero-based as the natives see it; the state JSON shows it 1-based.
struct GameClock {
    int year = 2013, month = 8, day = 17;
    int hour = 12, minute = 0, second = 0;
};

enum class Fade { In, FadingOut, Out, FadingIn };

// What the player's ped is doing, as the ped natives report it; one thing at a time here.
enum class PedActivity {
    None,
    Ragdoll,
    Falling,
    Climbing,
    Swimming,
    Cover,
    Combat,
    Shooting,
    Parachuting, // the chute open
    Melee,       // a swing or the lock-on stance, with no fight the game counts as combat
    FreeFall,    // falling with the chute on the back, not yet pulled
    Opening,     // the chute opening
    LeftChute,   // falling after leaving the chute
    ChuteOnBack  // standing or walking with a chute still worn, on the ground
};

// What the game itself is busy with, as a scenario sets it (natives_game_states.cpp answers).
struct GameStates {
    bool pauseMenu = false, cutscene = false, mission = false, switching = false;
    bool phone = false, loading = false;
    PedActivity activity = PedActivity::None;
    // With scripts stopped under the pause menu (Game::SetPauseStopsScripts), a closed pause
    // menu shuts down first, until this tick: its state is not 0 yet scripts run again.
    bool pauseMenuClosing = false;
    std::uint32_t pauseMenuClosedAt = 0;
};

struct World {
    PlayerState player;
    ControlPad controls;
    std::map<std::uint32_t, int> stats; // integer statistics by hash
    GameClock clock;
    Fade fade = Fade::In;
    std::uint32_t fadeEndsAt = 0; // tick
    GameStates states;
    // The screen the player has, in pixels (GET_SCREEN_RESOLUTION answers 1280 x 720 whatever it
    // is); its shape is what GET_ASPECT_RATIO answers.
    int screenWidth = 1280, screenHeight = 720;
    float safeZone = 1.0f; // GET_SAFE_ZONE_SIZE: 1.0 at the setting's maximum
    int language = 0;      // GET_CURRENT_LANGUAGE: 0 American English
    GfxAlign align;
    std::vector<MovieState> movies; // asked for and not released
    int nextMovieHandle = 1;

    std::vector<BlipState> blips;              // alive now, in creation order
    std::vector<PropState> props;              // alive now
    std::vector<ModelRequest> requestedModels; // asked for and not yet released
    std::vector<SoundEvent> sounds;            // everything so far
    std::vector<ParticleEvent> particles;      // everything so far
    HostState host;

    ScreenFrame drawing;   // the frame being drawn now
    ScreenFrame lastFrame; // the last completed frame
    // Text buffers of frames gone by, kept with their room so that drawing a text every frame
    // does not allocate (RecycleTexts, TakeTextBuffer).
    std::vector<std::string> spareTexts;

    std::map<std::uint32_t, std::string> hashNames; // names seen through GET_HASH_KEY and setup
};

// Jenkins' one-at-a-time over the text, ASCII upper case folded to lower and '\' to '/'.
std::uint32_t GameHash(std::string_view text);
std::uint32_t GameHash(const char* text);

// The status text and menu a plug-in drew in a frame (empty optional = none drawn).
bool StatusOf(const ScreenFrame& frame, int plugin, std::string* text);
bool MenuOf(const ScreenFrame& frame, int plugin, MenuView* menu);
// The same without copying: the status text drawn (null for none); whether a menu was drawn,
// its title (null for none) and its number of lines.
const std::string* StatusTextOf(const ScreenFrame& frame, int plugin);
bool MenuSummaryOf(const ScreenFrame& frame, int plugin, const std::string** title,
                   std::size_t* lines);

// Empties the frame being drawn, keeping its texts' buffers in spareTexts; TakeTextBuffer hands
// one back (empty, with its room), or a new string when none is spare.
void RecycleTexts(World& world);
std::string TakeTextBuffer(World& world);

// The game's width of a text or a rectangle at 16:9 over its width on this screen, (16/9) / aspect.
float WidthScaleOf(const World& world);
// A point given by a script, in screen fractions, as the screen shows it under `align`: anchored
// to the safe zone's side inside the centred 16:9 band.
void AlignedPoint(const World& world, const GfxAlign& align, float* x, float* y);

int DaysInMonth(int year, int zeroBasedMonth);
