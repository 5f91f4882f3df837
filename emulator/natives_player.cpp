// Natives about the player, the player's ped, weapons, statistics and hashes. Only the
// player's ped exists as a ped here; other handles answer as a ped that is not there.
#include <cmath>

#include "native_handlers.h"

void Native_PLAYER_PED_ID(const NativeCall& call) {
    call.ReturnInt(W().player.ped);
}

void Native_PLAYER_ID(const NativeCall& call) {
    call.ReturnInt(0);
} // story mode

static const PropState* FindProp(int handle) {
    for (const PropState& p : W().props) {
        if (p.handle == handle) {
            return &p;
        }
    }
    return nullptr;
}

void Native_GET_ENTITY_COORDS(const NativeCall& call) {
    const PlayerState& player = W().player;
    const int entity = call.Int(0);
    if (IsPlayerPed(entity)) {
        call.ReturnVector(player.x, player.y, player.z);
    } else if (const PropState* prop = FindProp(entity)) {
        if (prop->attached) {
            call.ReturnVector(player.x, player.y, player.z);
        } else {
            call.ReturnVector(prop->x, prop->y, prop->z);
        }
    } else {
        call.ReturnVector(0, 0, 0);
    }
}

void Native_GET_PLAYER_WANTED_LEVEL(const NativeCall& call) {
    call.ReturnInt(call.Int(0) == 0 ? W().player.wanted : 0);
}

void Native_GET_DISTANCE_BETWEEN_COORDS(const NativeCall& call) {
    const double dx = static_cast<double>(call.Float(0)) - call.Float(3);
    const double dy = static_cast<double>(call.Float(1)) - call.Float(4);
    const double dz = call.Bool(6) ? static_cast<double>(call.Float(2)) - call.Float(5) : 0.0;
    call.ReturnFloat(static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz)));
}

void Native_FREEZE_ENTITY_POSITION(const NativeCall& call) {
    if (!IsPlayerPed(call.Int(0))) {
        return;
    }
    const bool frozen = call.Bool(1);
    if (frozen != W().player.frozen) {
        G().Event(frozen ? "player frozen" : "player released");
    }
    W().player.frozen = frozen;
}

void Native_IS_PLAYER_DEAD(const NativeCall& call) {
    call.ReturnBool(call.Int(0) == 0 && W().player.dead);
}

void Native_IS_ENTITY_DEAD(const NativeCall& call) {
    call.ReturnBool(IsPlayerPed(call.Int(0)) && W().player.dead);
}

void Native_IS_PLAYER_BEING_ARRESTED(const NativeCall& call) {
    call.ReturnBool(call.Int(0) == 0 && W().player.arrested);
}

void Native_IS_PED_MODEL(const NativeCall& call) {
    call.ReturnBool(IsPlayerPed(call.Int(0)) && W().player.modelHash == call.U32(1));
}

// Whether getting in counts (second argument) makes no difference here: the player is either
// seated or not.
void Native_IS_PED_IN_ANY_VEHICLE(const NativeCall& call) {
    call.ReturnBool(IsPlayerPed(call.Int(0)) && W().player.inVehicle);
}

void Native__0x6094AD011A2EA87D(const NativeCall& call) {
    call.ReturnInt(IsPlayerPed(call.Int(0)) && W().player.inVehicle ? PlayerVehicleHandle : 0);
}

void Native_GET_ENTITY_HEALTH(const NativeCall& call) {
    call.ReturnInt(IsPlayerPed(call.Int(0)) ? W().player.health : 0);
}

void Native_GET_ENTITY_MAX_HEALTH(const NativeCall& call) {
    call.ReturnInt(IsPlayerPed(call.Int(0)) ? W().player.maxHealth : 0);
}

// The player's health is clamped to the ped's maximum; below 100 the player counts as dead.
void Native_SET_ENTITY_HEALTH(const NativeCall& call) {
    if (!IsPlayerPed(call.Int(0))) {
        return;
    }
    PlayerState& player = W().player;
    int health = call.Int(1);
    if (health > player.maxHealth) {
        health = player.maxHealth;
    }
    if (health < 0) {
        health = 0;
    }
    player.health = health;
    if (health < 100 && !player.dead) {
        player.dead = true;
        G().Event("player died");
    }
}

void Native_GET_CURRENT_PED_WEAPON(const NativeCall& call) {
    Hash* out = call.Ptr<Hash>(1);
    if (out == nullptr) {
        G().Fault("GET_CURRENT_PED_WEAPON given no place for the weapon");
        return;
    }
    if (!IsPlayerPed(call.Int(0))) {
        call.ReturnBool(false);
        return;
    }
    *out = W().player.weapon;
    call.ReturnBool(true);
}

void Native_SET_CURRENT_PED_WEAPON(const NativeCall& call) {
    if (IsPlayerPed(call.Int(0))) {
        W().player.weapon = call.U32(1);
    }
}

// Every control of the group, for the current frame only.
void Native_DISABLE_ALL_CONTROL_ACTIONS(const NativeCall& call) {
    const int group = call.Int(0);
    if (!ControlPad::ValidGroup(group)) {
        G().Fault("DISABLE_ALL_CONTROL_ACTIONS given control group " + std::to_string(group));
        return;
    }
    for (int control = 0; control < ControlPad::ControlCount; ++control) {
        W().controls.Disable(group, control, G().Frame());
    }
}

void Native_GET_HASH_KEY(const NativeCall& call) {
    const char* text = call.Str(0);
    if (text == nullptr) {
        G().Fault("GET_HASH_KEY given no text");
        return;
    }
    const Hash hash = GameHash(text);
    // Remembered once, for the state's names: looked up first so a known name costs no copy.
    auto& names = W().hashNames;
    if (names.find(hash) == names.end()) {
        names.emplace(hash, text);
    }
    call.ReturnInt(static_cast<int>(hash));
}

// A statistic the game does not know is refused and the integer is left as it was.
void Native_STAT_GET_INT(const NativeCall& call) {
    int* out = call.Ptr<int>(1);
    if (out == nullptr) {
        G().Fault("STAT_GET_INT given no place for the value");
        return;
    }
    const auto it = W().stats.find(call.U32(0));
    if (it == W().stats.end()) {
        call.ReturnBool(false);
        return;
    }
    *out = it->second;
    call.ReturnBool(true);
}

void Native_STAT_SET_INT(const NativeCall& call) {
    W().stats[call.U32(0)] = call.Int(1);
    call.ReturnBool(true);
}
