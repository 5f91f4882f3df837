// The one table of the scenario's operations: which are set-up commands and which the sandbox
// page may send.
#include "scenario/op_table.h"

#include <cstddef>

namespace {

struct OpRow {
    Op op;
    bool setUp;
    bool page;
};

constexpr OpRow OpRows[] = {
    {Op::Plugin, false, false},
    {Op::File, false, false},
    {Op::Fps, true, false},
    {Op::Boot, true, false},
    {Op::Player, true, true},
    {Op::AtPoint, true, true},
    {Op::AtCoords, true, true},
    {Op::Cash, true, true},
    {Op::Health, true, true},
    {Op::MaxHealth, true, true},
    {Op::Wanted, true, true},
    {Op::Vehicle, true, true},
    {Op::Dead, true, true},
    {Op::Arrested, true, true},
    {Op::GameState, true, false},
    {Op::Scripts, true, false},
    {Op::Fade, true, false},
    {Op::UserFolder, false, false},
    {Op::PedDoing, true, false},
    {Op::Clock, true, true},
    {Op::Date, true, true},
    {Op::Assets, true, true},
    {Op::Repeat, true, false},
    {Op::Resolution, true, true}, // the player's screen, its safe zone and the game's language
    {Op::SafeZone, true, true},
    {Op::Language, true, true},
    {Op::GameVersion, true, false},
    {Op::ReadOnly, false, true},
    {Op::KeyDown, false, true},
    {Op::KeyUp, false, true},
    {Op::KeyTap, false, false},
    {Op::PadDown, false, true}, // a gamepad's buttons, as the controls they press
    {Op::PadUp, false, true},
    {Op::PadTap, false, false},
    {Op::Device, false, false},
    {Op::Run, false, false},
    {Op::Expect, false, false},
    {Op::Picture, false, false},
    {Op::Map, false, false},
    {Op::Highlight, false, false},
    {Op::Invariants, false, false},
};

// A row for every operation, each where its value says, up to the last one: an operation put
// among the others without its row here fails the build.
constexpr bool RowsInOrder() {
    std::size_t i = 0;
    for (const OpRow& row : OpRows) {
        if (static_cast<std::size_t>(row.op) != i++) {
            return false;
        }
    }
    return i == static_cast<std::size_t>(Op::Invariants) + 1;
}
static_assert(RowsInOrder(), "OpRows holds one row per Op, in the order of enum Op");

const OpRow& RowOf(Op op) {
    return OpRows[static_cast<std::size_t>(op)];
}

} // namespace

bool IsSetUpOp(Op op) {
    return RowOf(op).setUp;
}

bool PageMaySend(Op op) {
    return RowOf(op).page;
}
