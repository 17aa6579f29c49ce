#pragma once

#include "settings/ModeStats.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The statistics of the games played, kept between runs in "history.nfo" in the data
// folder: one section for games against the computer and one for network games. The
// setters store what they are given without a check.
class GameHistory {
public:
    // The file's name in the data folder.
    static constexpr const char* kFileName = "history.nfo";

    GameHistory() = default;
    virtual ~GameHistory() = default;

    // Reads the history file. 1 when both sections were read; 0 (after a message) when the
    // file cannot be opened or a section header is wrong.
    int Load();
    // Writes both sections to the history file. 1 on success; 0 (after a message) when the
    // file cannot be written.
    int Save();

    // The parsing and formatting behind Load and Save, on any stream. Read shows the
    // header messages itself; Write returns whether every line reached the stream.
    int Read(std::istream& in);
    bool Write(std::ostream& out) const;

    // Games against the computer, and network games.
    ModeStats& Single() { return singleplayer; }
    const ModeStats& Single() const { return singleplayer; }
    ModeStats& Multi() { return multiplayer; }
    const ModeStats& Multi() const { return multiplayer; }

private:
    ModeStats singleplayer;
    ModeStats multiplayer;
};
