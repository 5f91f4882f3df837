// Natives of the map: ground markers drawn for the current frame, and blips that stay until
// removed.
#include "native_handlers.h"

// Records the marker type, position (arguments 1–3), scale (10–12) and colour (13–16) for this
// frame; arguments 4–9 are not read.
void Native_DRAW_MARKER(const NativeCall& call) {
    MarkerDraw m;
    m.plugin = G().CurrentIndex();
    m.type = call.Int(0);
    m.x = call.Float(1);
    m.y = call.Float(2);
    m.z = call.Float(3);
    m.sx = call.Float(10);
    m.sy = call.Float(11);
    m.sz = call.Float(12);
    m.colour = {call.Int(13), call.Int(14), call.Int(15), call.Int(16)};
    W().drawing.markers.push_back(m);
}

// A linear search of the world's blips; for a handle it does not find, the SET_BLIP_ natives
// change nothing and raise no fault.
static BlipState* FindBlip(int handle) {
    for (BlipState& b : W().blips) {
        if (b.handle == handle) {
            return &b;
        }
    }
    return nullptr;
}

void Native_ADD_BLIP_FOR_COORD(const NativeCall& call) {
    BlipState b;
    b.plugin = G().CurrentIndex();
    b.handle = G().NewHandle();
    b.x = call.Float(0);
    b.y = call.Float(1);
    b.z = call.Float(2);
    W().blips.push_back(b);
    // Counted as one more blip for the plug-in that added it; REMOVE_BLIP undoes this for the same
    // plug-in.
    G().CountBlipChange(b.plugin, true);
    call.ReturnInt(b.handle);
}

void Native_SET_BLIP_SPRITE(const NativeCall& call) {
    if (BlipState* b = FindBlip(call.Int(0))) {
        b->sprite = call.Int(1);
    }
}

void Native_SET_BLIP_DISPLAY(const NativeCall& call) {
    if (BlipState* b = FindBlip(call.Int(0))) {
        b->display = call.Int(1);
    }
}

void Native_SET_BLIP_AS_SHORT_RANGE(const NativeCall& call) {
    if (BlipState* b = FindBlip(call.Int(0))) {
        b->shortRange = call.Bool(1);
    }
}

// The handle itself is left as it was: the game does not say that it clears it.
void Native_REMOVE_BLIP(const NativeCall& call) {
    // A null pointer faults; a handle matching no blip is ignored.
    const Blip* handle = call.Ptr<Blip>(0);
    if (handle == nullptr) {
        G().Fault("REMOVE_BLIP given no handle");
        return;
    }
    auto& blips = W().blips;
    for (auto it = blips.begin(); it != blips.end(); ++it) {
        if (it->handle == *handle) {
            // Counted against the plug-in that added the blip, which need not be the one removing
            // it.
            G().CountBlipChange(it->plugin, false);
            // Returning at once matters, since erase invalidates the iterator the loop would
            // advance.
            blips.erase(it);
            return;
        }
    }
}
