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

    // Reads the history file. 1 when both sections were read; 0 (after a message) when the
    // file cannot be opened or a section header is wrong.
    int Load();
    // Writes both sections to the history file. 1 on success; 0 (after a message) when the
    // file cannot be written. Another copy of the game may have written the file since this
    // one read it: under a lock on the file, what this record counted since Load (or since
    // NoteReset) is added to the file as it is now, and the record then holds the result. A
    // record that was never loaded replaces the file.
    int Save();
    // The counts have just been reset (Statistics, Reset): the next Save writes what is
    // counted from now on in place of the file's counts.
    void NoteReset();

    // The parsing and formatting behind Load and Save, on any stream. Read shows the
    // header messages itself; Write returns whether every line reached the stream.
    int Read(std::istream& in);
    bool Write(std::ostream& out) const;

    std::int32_t GetSingleGames() const { return singleplayer.games; }
    std::int32_t GetSingleWins() const { return singleplayer.wins; }
    std::int32_t GetSingleLosses() const { return singleplayer.losses; }
    std::int32_t GetSingleAborts() const { return singleplayer.aborts; }
    std::string GetSingleLastGame() const { return singleplayer.lastGame; }
    void SetSingleGames(std::int32_t value) { singleplayer.games = value; }
    void SetSingleWins(std::int32_t value) { singleplayer.wins = value; }
    void SetSingleLosses(std::int32_t value) { singleplayer.losses = value; }
    void SetSingleAborts(std::int32_t value) { singleplayer.aborts = value; }
    void SetSingleLastGame(const std::string& text) { singleplayer.lastGame = text; }

    std::int32_t GetMultiGames() const { return multiplayer.games; }
    std::int32_t GetMultiWins() const { return multiplayer.wins; }
    std::int32_t GetMultiLosses() const { return multiplayer.losses; }
    std::int32_t GetMultiAborts() const { return multiplayer.aborts; }
    std::string GetMultiLastGame() const { return multiplayer.lastGame; }
    void SetMultiGames(std::int32_t value) { multiplayer.games = value; }
    void SetMultiWins(std::int32_t value) { multiplayer.wins = value; }
    void SetMultiLosses(std::int32_t value) { multiplayer.losses = value; }
    void SetMultiAborts(std::int32_t value) { multiplayer.aborts = value; }
    void SetMultiLastGame(const std::string& text) { multiplayer.lastGame = text; }

private:
    ModeStats singleplayer;
    ModeStats multiplayer;
    // None until Load: a record that has not read the file is written as it stands.
    std::optional<HistoryBaseline> baseline;

    // Reads the history file into `history` without a message; false when it cannot be read
    // or a header is wrong.
    static bool ReadQuietly(GameHistory& history);
};
