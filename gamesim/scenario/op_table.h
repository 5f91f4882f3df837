// Every operation of the scenario language with what carries it out and who may send it: the
// set-up commands the runner's SetUp plays, and what the sandbox page may send (what a player
// at the controls may do). One row per operation, in the order of enum Op.
#pragma once

#include "scenario/reader.h"

// Carried out by SetUp (set_up.cpp): `scripts` too, but for its `unload`.
bool IsSetUpOp(Op op);
// The page may send it (the sandbox's checks narrow some further: only Larderwick.ini made
// read-only, only keyboard codes).
bool PageMaySend(Op op);
