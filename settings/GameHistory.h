#pragma once

#include "settings/HistoryMerge.h"
#include "settings/ModeStats.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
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

    // Reads the history file. True when both sections were read; false (after a message) when the
    // file cannot be opened or a section header is wrong. The lock file that a copy killed
    // while it wrote left behind is removed first (DataFileLock::RemoveAbandoned).
    bool Load();
    // Writes both sections to the history file. True on success; false (after a message) when the
    // file cannot be written. Another copy of the game may have written the file since this
    // one read it: under a lock on the file, what this record counted since Load (or since
    // NoteReset) is added to the file as it is now, and the record then holds the result. A
    // record that was never loaded replaces the file.
    bool Save();
    // The counts have just been reset (Statistics, Reset): the next Save writes what is
    // counted from now on in place of the file's counts.
    void NoteReset();

    // The parsing and formatting behind Load and Save, on any stream. Read shows the
    // header messages itself; Write returns whether every line reached the stream.
    bool Read(std::istream& in);
    bool Write(std::ostream& out) const;

    // Games against the computer, and network games.
    ModeStats& Single() { return singleplayer; }
    const ModeStats& Single() const { return singleplayer; }
    ModeStats& Multi() { return multiplayer; }
    const ModeStats& Multi() const { return multiplayer; }

private:
    ModeStats singleplayer;
    ModeStats multiplayer;
    // None until Load: a record that has not read the file is written as it stands.
    std::optional<HistoryBaseline> baseline;

    // Reads the history file into `history` without a message; false when it cannot be read
    // or a header is wrong.
    static bool ReadQuietly(GameHistory& history);
};
