// Every game native either plug-in calls, declared once: name, hash, result type and
// argument types. The plug-ins get typed wrappers from this table (natives.h); the
// emulated game keys its handlers and its argument-count check on the same rows.
#pragma once

#include <cstdint>

// Every handle type here is a plain int, so Ped, Player, Entity, Blip, Object and Vehicle are one
// type to the compiler. Passing a Player where a row takes a Ped compiles without complaint; the
// names only document intent. As arguments they go through SlotOf(int), zero-extended from 32
// bits, and as results through Result<int>, which takes the slot's low 32 bits. A handle whose low
// half is 0xFFFFFFFF therefore comes back as -1.
typedef int Ped;
typedef int Player;
// Ped, Vehicle and Object are the same int as Entity, so GET_ENTITY_COORDS(PLAYER_PED_ID(), false)
// or IS_ENTITY_DEAD on a vehicle needs no conversion.
typedef int Entity;
// REMOVE_BLIP and DELETE_OBJECT take Blip* and Object*, which are int*. SlotOf(int*) pushes the
// variable's address, so the native receives where the caller's handle lives rather than its
// value.
typedef int Blip;
typedef int Object;
// The _0x6094AD011A2EA87D row returns this type, read by Result<int> like every other handle.
typedef int Vehicle;
// Hash is unsigned 32-bit, unlike the handles. Arguments pick the SlotOf(std::uint32_t) overload
// and results use Result<std::uint32_t>, so a hash with its top bit set keeps its bits and never
// becomes negative. Hash* out-parameters, as in GET_CURRENT_PED_WEAPON, go through
// SlotOf(std::uint32_t*) as an address.
typedef std::uint32_t Hash;

// A 3-float vector as natives return it: each float in the low half of its own 8-byte slot.
struct Vector3 {
    // Result<Vector3>::Read copies sizeof(Vector3) bytes straight from the first three slots. The
    // field order must therefore match the slot layout: x at byte 0, y at byte 8, z at byte 16.
    float x;
    // The pad fields only take the upper halves of the slots so y and z line up. Callers read x, y
    // and z alone; the pads hold whatever the native left there.
    std::uint32_t padX;
    float y;
    std::uint32_t padY;
    float z;
    std::uint32_t padZ;
};
// If a pad field were removed, the struct would be 12 bytes and the memcpy would read y from bytes
// 4 to 7, the upper half of x's slot, and z from y's. This assert stops that at build time
// instead. The table uses Vector3 only as a result, and no SlotOf overload takes one, so a row
// with a Vector3 argument would not compile.
static_assert(sizeof(Vector3) == 24, "a vector result spans three 8-byte slots");

// X(name, hash, result type, argument types...). Each row lists every argument the current game
// reads, also the ones the plug-ins always pass as 0: a slot not pushed would be read as whatever
// the previous call left there, while an older game simply ignores slots past its own count.
#define LW_NATIVE_TABLE(X)                                                                         \
    /* player and peds */                                                                          \
    X(PLAYER_PED_ID, 0xD80958FC74E988A6, Ped)                                                      \
    X(PLAYER_ID, 0x4F8644AF03D0E0D6, Player)                                                       \
    X(GET_ENTITY_COORDS, 0x3FEF770D40960D5A, Vector3, Entity, bool)                                \
    X(GET_PLAYER_WANTED_LEVEL, 0xE28E54788CE8F12D, int, Player)                                    \
    X(GET_DISTANCE_BETWEEN_COORDS, 0xF1B760881820C952, float, float, float, float, float, float,   \
      float, bool)                                                                                 \
    X(FREEZE_ENTITY_POSITION, 0x428CA6DBD1094446, void, Entity, bool)                              \
    X(IS_PLAYER_DEAD, 0x424D4687FA1E5652, bool, Player)                                            \
    X(IS_ENTITY_DEAD, 0x5F9532F3B5CC2551, bool, Entity, bool)                                      \
    X(IS_PLAYER_BEING_ARRESTED, 0x388A47C51ABDAC8E, bool, Player, bool)                            \
    X(IS_PED_MODEL, 0xC9D55B1A358A5BF7, bool, Ped, Hash)                                           \
    X(IS_PED_IN_ANY_VEHICLE, 0x997ABD671D25CA0B, bool, Ped, bool)                                  \
    X(_0x6094AD011A2EA87D, 0x6094AD011A2EA87D, Vehicle, Ped)                                       \
    X(GET_ENTITY_HEALTH, 0xEEF059FAD016D209, int, Entity)                                          \
    X(GET_ENTITY_MAX_HEALTH, 0x15D757606D170C3C, int, Entity)                                      \
    X(SET_ENTITY_HEALTH, 0x6B76DC1F3AE6E6A3, void, Entity, int, Entity, Hash)                      \
    X(GET_CURRENT_PED_WEAPON, 0x3A87E44BB9A01D54, bool, Ped, Hash*, bool)                          \
    X(SET_CURRENT_PED_WEAPON, 0xADF692B254977C0C, void, Ped, Hash, bool)                           \
    X(DISABLE_ALL_CONTROL_ACTIONS, 0x5F4B6931816E599B, void, int)                                  \
    X(GET_HASH_KEY, 0xD24D37CC275948CC, Hash, const char*)                                         \
    /* controls: a control group (0 player, 2 frontend) and a control index */                     \
    X(IS_CONTROL_PRESSED, 0xF3A21BCD95725A4A, bool, int, int)                                      \
    X(IS_CONTROL_JUST_PRESSED, 0x580417101DDB492F, bool, int, int)                                 \
    X(IS_DISABLED_CONTROL_PRESSED, 0xE2587F8CBBD87B1D, bool, int, int)                             \
    X(IS_DISABLED_CONTROL_JUST_PRESSED, 0x91AEF906BCA88877, bool, int, int)                        \
    X(DISABLE_CONTROL_ACTION, 0xFE99B66D079CF6BC, void, int, int, bool)                            \
    X(IS_USING_KEYBOARD_AND_MOUSE, 0xA571D46727E2B718, bool, int)                                  \
    X(HAVE_CONTROLS_CHANGED, 0x6CD79468A1E595C6, bool, int)                                        \
    X(GET_CONTROL_INSTRUCTIONAL_BUTTONS_STRING, 0x0499D7B09FC9B407, const char*, int, int, bool)   \
    /* statistics */                                                                               \
    X(STAT_GET_INT, 0x767FBC2AC802EF3D, bool, Hash, int*, int)                                     \
    X(STAT_SET_INT, 0xB3271D7AB655B441, bool, Hash, int, bool)                                     \
    /* screen text, rectangles, sounds */                                                          \
    X(SET_TEXT_FONT, 0x66E0276CC5F6B9DA, void, int)                                                \
    X(SET_TEXT_SCALE, 0x07C837F9A01C34C9, void, float, float)                                      \
    X(SET_TEXT_COLOUR, 0xBE6B23FFA53FB442, void, int, int, int, int)                               \
    X(SET_TEXT_WRAP, 0x63145D9C883A1A70, void, float, float)                                       \
    X(SET_TEXT_CENTRE, 0xC02F4DBFB51D988B, void, bool)                                             \
    X(SET_TEXT_JUSTIFICATION, 0x4E096588B13FFECA, void, int)                                       \
    X(SET_TEXT_DROPSHADOW, 0x465C84BC39F1C351, void, int, int, int, int, int)                      \
    X(SET_TEXT_EDGE, 0x441603240D202FA6, void, int, int, int, int, int)                            \
    X(_SET_TEXT_ENTRY, 0x25FBB336DF1804CB, void, const char*)                                      \
    X(_ADD_TEXT_COMPONENT_STRING, 0x6C188BE134E074AA, void, const char*)                           \
    X(_DRAW_TEXT, 0xCD015E5BB0D96A57, void, float, float, int)                                     \
    X(_SET_TEXT_GXT_ENTRY, 0x521FB041D93DD0E4, void, const char*)                                  \
    X(_GET_TEXT_SCREEN_LINE_COUNT, 0x9040DFB09BE75706, int, float, float)                          \
    X(_GET_TEXT_SCALE_HEIGHT, 0xDB88A37483346780, float, float, int)                               \
    X(GET_SCREEN_RESOLUTION, 0x888D57E407E63624, void, int*, int*)                                 \
    X(DRAW_RECT, 0x3A618A217E5154F0, void, float, float, float, float, int, int, int, int, bool)   \
    X(PLAY_SOUND_FRONTEND, 0x67C540AA08E4A6F5, void, int, const char*, const char*, bool)          \
    X(DO_SCREEN_FADE_OUT, 0x891B5B39AC6302AF, void, int)                                           \
    X(DO_SCREEN_FADE_IN, 0xD4E8E24955024033, void, int)                                            \
    /* the screen's shape, the safe zone, the language */                                          \
    X(GET_ASPECT_RATIO, 0xF1307EF624A80D87, float, bool)                                           \
    X(SET_SCRIPT_GFX_ALIGN, 0xB8A850F20A067EB6, void, int, int)                                    \
    X(SET_SCRIPT_GFX_ALIGN_PARAMS, 0xF5A2C681787E579D, void, float, float, float, float)           \
    X(RESET_SCRIPT_GFX_ALIGN, 0xE3A3DB414A373DAB, void)                                            \
    X(GET_CURRENT_LANGUAGE, 0x2BDD44CC428A7EAE, int)                                               \
    /* the instructional buttons movie */                                                          \
    X(REQUEST_SCALEFORM_MOVIE, 0x11FE353CF9733E6F, int, const char*)                               \
    X(HAS_SCALEFORM_MOVIE_LOADED, 0x85F01B8D5B90570E, bool, int)                                   \
    X(BEGIN_SCALEFORM_MOVIE_METHOD, 0xF6E48914C7A8694E, bool, int, const char*)                    \
    X(END_SCALEFORM_MOVIE_METHOD, 0xC6796A8FFA375E53, void)                                        \
    X(SCALEFORM_MOVIE_METHOD_ADD_PARAM_INT, 0xC3D0841A0CC546A6, void, int)                         \
    X(SCALEFORM_MOVIE_METHOD_ADD_PARAM_PLAYER_NAME_STRING, 0xE83A3E3557A56640, void, const char*)  \
    X(BEGIN_TEXT_COMMAND_SCALEFORM_STRING, 0x80338406F3475E55, void, const char*)                  \
    X(END_TEXT_COMMAND_SCALEFORM_STRING, 0x362E2D3FE93A9959, void)                                 \
    X(DRAW_SCALEFORM_MOVIE_FULLSCREEN, 0x0DF606929C105BE1, void, int, int, int, int, int, int)     \
    X(SET_SCALEFORM_MOVIE_AS_NO_LONGER_NEEDED, 0x1D132D614DD86811, void, int*)                     \
    /* markers and blips */                                                                        \
    X(DRAW_MARKER, 0x28477EC23D892089, void, int, float, float, float, float, float, float, float, \
      float, float, float, float, float, int, int, int, int, bool, bool, int, bool, const char*,   \
      const char*, bool)                                                                           \
    X(ADD_BLIP_FOR_COORD, 0x5A039BB0BCA604B6, Blip, float, float, float)                           \
    X(SET_BLIP_SPRITE, 0xDF735600A4696DAF, void, Blip, int)                                        \
    X(SET_BLIP_DISPLAY, 0x9029B2F3DA924928, void, Blip, int)                                       \
    X(SET_BLIP_AS_SHORT_RANGE, 0xBE8BE4FE60E27B72, void, Blip, bool)                               \
    X(REMOVE_BLIP, 0x86A652570E5F25DD, void, Blip*)                                                \
    /* props, animations, effects */                                                               \
    X(REQUEST_ANIM_DICT, 0xD3BD40951412FEF6, void, const char*)                                    \
    X(HAS_ANIM_DICT_LOADED, 0xD031A9162D01088C, bool, const char*)                                 \
    X(REQUEST_MODEL, 0x963D27A58DF860AC, void, Hash)                                               \
    X(HAS_MODEL_LOADED, 0x98A4EB5D89A0C952, bool, Hash)                                            \
    X(SET_MODEL_AS_NO_LONGER_NEEDED, 0xE532F5D78798DAAB, void, Hash)                               \
    X(CREATE_OBJECT, 0x509D5878EB39E842, Object, Hash, float, float, float, bool, bool, bool)      \
    X(DELETE_OBJECT, 0x539E0AE3E6634B9F, void, Object*)                                            \
    X(GET_PED_BONE_INDEX, 0x3F428D08BE5AAE31, int, Ped, int)                                       \
    X(ATTACH_ENTITY_TO_ENTITY, 0x6B9BBD38AB0796DF, void, Entity, Entity, int, float, float, float, \
      float, float, float, bool, bool, bool, bool, int, bool, int)                                 \
    X(TASK_PLAY_ANIM, 0xEA47FE3719165B94, void, Ped, const char*, const char*, float, float, int,  \
      int, float, bool, bool, bool)                                                                \
    X(REQUEST_NAMED_PTFX_ASSET, 0xB80D8756B4668AB6, void, const char*)                             \
    X(HAS_NAMED_PTFX_ASSET_LOADED, 0x8702416E512EC454, bool, const char*)                          \
    X(_SET_PTFX_ASSET_NEXT_CALL, 0x6C38AF3693A69A91, void, const char*)                            \
    X(START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE, 0x0E7E72961BA18619, bool, const char*, Ped, float, \
      float, float, float, float, float, int, float, bool, bool, bool)                             \
    /* drunkenness */                                                                              \
    X(SHAKE_CINEMATIC_CAM, 0xDCE214D9ED58F3CF, void, const char*, float)                           \
    X(SHAKE_GAMEPLAY_CAM, 0xFD55E49555E017CF, void, const char*, float)                            \
    X(SET_CAM_SHAKE_AMPLITUDE, 0xD93DB43B82BC0D00, void, int, float)                               \
    X(REQUEST_CLIP_SET, 0xD2A71E1A77418A49, void, const char*)                                     \
    X(HAS_CLIP_SET_LOADED, 0x318234F4F3738AF3, bool, const char*)                                  \
    X(SET_PED_MOVEMENT_CLIPSET, 0xAF8A94EDE7712BEF, void, Ped, const char*, float)                 \
    X(RESET_PED_MOVEMENT_CLIPSET, 0xAA74EC0CB0AAEA2C, void, Ped, float)                            \
    X(_0x6373D1349925A70E, 0x6373D1349925A70E, void, Ped, bool)                                    \
    X(SET_PED_ALTERNATE_MOVEMENT_ANIM, 0x90A43CC281FFAB46, void, Ped, int, const char*,            \
      const char*, float, bool)                                                                    \
    X(CLEAR_PED_ALTERNATE_MOVEMENT_ANIM, 0xD8D19675ED5FBDCE, void, Ped, int, float)                \
    X(_SET_PED_IS_DRUNK, 0x95D2D383D5396B8A, void, Ped, bool)                                      \
    /* what the game is busy with: menus, cutscenes, switches, the phone, the ped's doing */       \
    X(GET_PAUSE_MENU_STATE, 0x272ACD84970869C5, int)                                               \
    X(IS_PAUSE_MENU_ACTIVE, 0xB0034A223497FFCB, bool)                                              \
    X(IS_CUTSCENE_PLAYING, 0xD3C2E180A40F031E, bool)                                               \
    X(IS_PLAYER_SWITCH_IN_PROGRESS, 0xD9D2CFFF49FAB35F, bool)                                      \
    X(GET_IS_LOADING_SCREEN_ACTIVE, 0x10D0A8F259E93EC9, bool)                                      \
    X(GET_NUMBER_OF_THREADS_RUNNING_THE_SCRIPT_WITH_THIS_HASH, 0x2C83A9DA6BFFC4F9, int, Hash)      \
    X(IS_PLAYER_CONTROL_ON, 0x49C32D60007AFA47, bool, Player)                                      \
    X(IS_SCREEN_FADED_IN, 0x5A859503B0C08678, bool)                                                \
    X(IS_SCREEN_FADED_OUT, 0xB16FCE9DDC7BA182, bool)                                               \
    X(GET_MISSION_FLAG, 0xA33CDCCDA663159E, bool)                                                  \
    X(IS_PED_RAGDOLL, 0x47E4E977581C5B55, bool, Ped)                                               \
    X(IS_PED_FALLING, 0xFB92A102F1C4DFA3, bool, Ped)                                               \
    X(IS_PED_CLIMBING, 0x53E8CB4F48BFE623, bool, Ped)                                              \
    X(IS_PED_SWIMMING, 0x9DE327631295B4C2, bool, Ped)                                              \
    X(IS_PED_IN_COVER, 0x60DFD0691A170B88, bool, Ped, bool)                                        \
    X(IS_PED_IN_COMBAT, 0x4859F1FC66A6278E, bool, Ped, Ped)                                        \
    X(IS_PED_IN_MELEE_COMBAT, 0x4E209B2C1EAD5159, bool, Ped)                                       \
    X(IS_PED_SHOOTING, 0x34616828CD07F1A1, bool, Ped)                                              \
    X(GET_PED_PARACHUTE_STATE, 0x79CFD9827CC979B6, int, Ped)                                       \
    X(IS_PED_IN_PARACHUTE_FREE_FALL, 0x7DCE8BDA0F1C1200, bool, Ped)                                \
    X(IS_ENTITY_IN_AIR, 0x886E37EC497200B6, bool, Entity)                                          \
    X(SET_PLAYER_CONTROL, 0x8D32347D6D4C40A2, void, Player, bool, int)                             \
    X(SET_PLAYER_INVINCIBLE, 0x239528EACDC3E7DE, void, Player, bool)                               \
    /* clock */                                                                                    \
    X(GET_CLOCK_HOURS, 0x25223CA6B4D20B7F, int)                                                    \
    X(GET_CLOCK_MINUTES, 0x13D2B8ADD79640F2, int)                                                  \
    X(GET_CLOCK_YEAR, 0x961777E64BDAF717, int)                                                     \
    X(GET_CLOCK_MONTH, 0xBBC72712E80257A1, int)                                                    \
    X(GET_CLOCK_DAY_OF_MONTH, 0x3D10BC92A4DB1D35, int)                                             \
    X(SET_CLOCK_TIME, 0x47C3B5848C3E45D8, void, int, int, int)                                     \
    X(SET_CLOCK_DATE, 0xB096419DF0D06CE7, void, int, int, int)

// Given a row's argument types, value is how many 64-bit slots the row pushes, since Invoke pushes
// exactly one slot per argument. For example, the GET_DISTANCE_BETWEEN_COORDS row's float×7, bool
// gives 8, and an argument-less row such as PLAYER_PED_ID gives 0. The sizeof... count is a
// size_t, cast to int.
template <typename... Args> struct NativeArgCount {
    static constexpr int value = static_cast<int>(sizeof...(Args));
};
