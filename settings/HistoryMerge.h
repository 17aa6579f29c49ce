#pragma once

#include "settings/ModeStats.h"

// What one copy of the game has to know to write its statistics without losing those of
// another copy that shares the history file: the sections as it read them (or as they were
// at its Reset) and whether it reset them. Each copy adds what it counted since then to the
// file as it finds it when it writes.
struct HistoryBaseline {
    ModeStats single;
    ModeStats multi;
    bool reset = false;
};

// The section to write. `onDisk` is the file's section now, `read` the baseline's and `now`
// this copy's. Each count is the file's plus what this copy counted since it read the file,
// held to the 32-bit range; after a Reset it is what this copy counted since the Reset. The
// last-game date is this copy's when only it counted a game, the file's when only another
// copy did, and the later of the two dates when both did. A copy alone (the file as it was
// read) thus writes its own section unchanged.
ModeStats MergedSection(const ModeStats& onDisk, const ModeStats& read, const ModeStats& now,
                        bool reset);
