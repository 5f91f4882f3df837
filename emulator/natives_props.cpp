// Natives of props, animations, particle effects and the drunk ped state. Animation
// dictionaries, particle assets, models and clip sets load a set number of frames after their
// first request (or never), as the scenario chooses; a prop needs its model loaded, a movement
// clip set its clip set.
#include "native_handlers.h"

namespace {

std::string nextParticleAsset;

const char* TextArg(const NativeCall& call, int i, const char* native) {
    const char* text = call.Str(i);
    if (text == nullptr) {
        G().Fault(std::string(native) + " given no text");
        return "";
    }
    return text;
}

PropState* FindProp(int handle) {
    for (PropState& p : W().props) {
        if (p.handle == handle) {
            return &p;
        }
    }
    return nullptr;
}

// Bone tags are 16 bits wide; a larger tag is taken modulo 65536 (125845 lands on 60309,
// the left hand).
struct BoneRow {
    int tag;
    int index;
};
const BoneRow PedBones[] = {
    {0, 0},     /* root */
    {31086, 1}, /* head */
    {57005, 2}, /* right hand */
    {60309, 3}, /* left hand */
    {4154, 4},  /* left hand finger */
    {28422, 5}, /* right hand IK */
    {18905, 6}, /* left hand IK */
};

} // namespace

void Native_REQUEST_ANIM_DICT(const NativeCall& call) {
    G().RequestAsset("anim", TextArg(call, 0, "REQUEST_ANIM_DICT"));
}

void Native_HAS_ANIM_DICT_LOADED(const NativeCall& call) {
    call.ReturnBool(G().AssetLoaded("anim", TextArg(call, 0, "HAS_ANIM_DICT_LOADED")));
}

// A model that is not in memory gives no object and handle 0, as in the game.
void Native_CREATE_OBJECT(const NativeCall& call) {
    PropState p;
    p.plugin = G().CurrentIndex();
    p.modelHash = call.U32(0);
    const auto name = W().hashNames.find(p.modelHash);
    p.model = name != W().hashNames.end() ? name->second : "";
    if (!ModelLoaded(p.modelHash)) {
        G().Event(G().Current()->name + ": no prop " + p.model + ", its model is not loaded");
        call.ReturnInt(0);
        return;
    }
    p.handle = G().NewHandle();
    p.x = call.Float(1);
    p.y = call.Float(2);
    p.z = call.Float(3);
    W().props.push_back(p);
    G().Event(G().Current()->name + ": prop " + p.model + " created");
    call.ReturnInt(p.handle);
}

void Native_DELETE_OBJECT(const NativeCall& call) {
    Object* handle = call.Ptr<Object>(0);
    if (handle == nullptr) {
        G().Fault("DELETE_OBJECT given no handle");
        return;
    }
    auto& props = W().props;
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it->handle == *handle) {
            G().Event(G().Current()->name + ": prop " + it->model + " deleted");
            props.erase(it);
            break;
        }
    }
    *handle = 0;
}

void Native_GET_PED_BONE_INDEX(const NativeCall& call) {
    if (!IsPlayerPed(call.Int(0))) {
        call.ReturnInt(-1);
        return;
    }
    const int tag = static_cast<int>(call.U32(1) & 0xFFFFu);
    for (const BoneRow& row : PedBones) {
        if (row.tag == tag) {
            call.ReturnInt(row.index);
            return;
        }
    }
    call.ReturnInt(-1);
}

void Native_ATTACH_ENTITY_TO_ENTITY(const NativeCall& call) {
    PropState* prop = FindProp(call.Int(0));
    if (prop == nullptr) {
        return;
    }
    prop->attached = true;
    prop->attachedTo = call.Int(1);
    prop->bone = call.Int(2);
    for (int i = 0; i < 3; ++i) {
        prop->offset[i] = call.Float(3 + i);
        prop->rotation[i] = call.Float(6 + i);
    }
}

// An animation from a dictionary that has not loaded does not play, as in the game.
void Native_TASK_PLAY_ANIM(const NativeCall& call) {
    const std::string dictionary = TextArg(call, 1, "TASK_PLAY_ANIM");
    const std::string name = TextArg(call, 2, "TASK_PLAY_ANIM");
    if (!IsPlayerPed(call.Int(0)) || !G().AssetLoaded("anim", dictionary)) {
        return;
    }
    PlayerState& player = W().player;
    player.anim = dictionary + "/" + name;
    const int duration = call.Int(5);
    player.animEndsAt =
        G().Now() + static_cast<std::uint32_t>(duration < 0 ? 0x7FFFFFFF : duration);
}

void Native_REQUEST_NAMED_PTFX_ASSET(const NativeCall& call) {
    G().RequestAsset("ptfx", TextArg(call, 0, "REQUEST_NAMED_PTFX_ASSET"));
}

void Native_HAS_NAMED_PTFX_ASSET_LOADED(const NativeCall& call) {
    call.ReturnBool(G().AssetLoaded("ptfx", TextArg(call, 0, "HAS_NAMED_PTFX_ASSET_LOADED")));
}

void Native__SET_PTFX_ASSET_NEXT_CALL(const NativeCall& call) {
    nextParticleAsset = TextArg(call, 0, "_SET_PTFX_ASSET_NEXT_CALL");
}

void Native_START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE(const NativeCall& call) {
    const std::string effect = TextArg(call, 0, "START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE");
    const std::string asset = nextParticleAsset;
    nextParticleAsset.clear();
    if (asset.empty() || !G().AssetLoaded("ptfx", asset) || !IsPlayerPed(call.Int(1))) {
        call.ReturnBool(false);
        return;
    }
    ParticleEvent p;
    p.frame = G().Frame();
    p.plugin = G().CurrentIndex();
    p.asset = asset;
    p.effect = effect;
    p.bone = call.Int(8);
    p.scale = call.Float(9);
    W().particles.push_back(p);
    G().Event(G().Current()->name + ": particle effect " + effect);
    call.ReturnBool(true);
}

void Native_SHAKE_CINEMATIC_CAM(const NativeCall& call) {
    (void)TextArg(call, 0, "SHAKE_CINEMATIC_CAM");
    W().player.cinematicShake = call.Float(1);
}

void Native_SHAKE_GAMEPLAY_CAM(const NativeCall& call) {
    (void)TextArg(call, 0, "SHAKE_GAMEPLAY_CAM");
    W().player.gameplayShake = call.Float(1);
}

// The first argument is a scripted camera; none exists here (the drunk shake is the gameplay
// camera's), so, as in the game, the call changes nothing.
void Native_SET_CAM_SHAKE_AMPLITUDE(const NativeCall&) {}

void Native_SET_PED_MOVEMENT_CLIPSET(const NativeCall& call) {
    const std::string clipset = TextArg(call, 1, "SET_PED_MOVEMENT_CLIPSET");
    if (!ClipSetLoaded(clipset)) {
        G().Event(G().Current()->name + ": movement clip set " + clipset + " not loaded");
        return;
    }
    if (IsPlayerPed(call.Int(0))) {
        W().player.movementClipset = clipset;
    }
}

void Native_RESET_PED_MOVEMENT_CLIPSET(const NativeCall& call) {
    if (IsPlayerPed(call.Int(0))) {
        W().player.movementClipset.clear();
    }
}

void Native__0x6373D1349925A70E(const NativeCall& call) {
    if (IsPlayerPed(call.Int(0))) {
        W().player.ambientAnims = call.Bool(1);
    }
}

void Native_SET_PED_ALTERNATE_MOVEMENT_ANIM(const NativeCall& call) {
    const std::string dictionary = TextArg(call, 2, "SET_PED_ALTERNATE_MOVEMENT_ANIM");
    const std::string name = TextArg(call, 3, "SET_PED_ALTERNATE_MOVEMENT_ANIM");
    if (IsPlayerPed(call.Int(0))) {
        W().player.alternateIdle = dictionary + "/" + name;
    }
}

void Native_CLEAR_PED_ALTERNATE_MOVEMENT_ANIM(const NativeCall& call) {
    if (IsPlayerPed(call.Int(0))) {
        W().player.alternateIdle.clear();
    }
}

// Only the ped's voice changes in the game; the state is kept so that it can be checked.
// Drunkenness starting and ending is a line of the timeline, where a player would hear it.
void Native__SET_PED_IS_DRUNK(const NativeCall& call) {
    if (IsPlayerPed(call.Int(0))) {
        const bool drunk = call.Bool(1);
        if (drunk != W().player.drunk) {
            G().Event(drunk ? "the player is drunk" : "the player is sober again");
        }
        W().player.drunk = drunk;
    }
}
