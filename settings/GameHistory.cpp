#include "settings/GameHistory.h"

#include "files/CoreText.h"
#include "files/DataFileLock.h"
#include "files/DataPath.h"
#include "files/KeyValueReader.h"
#include "files/MessageSink.h"
#include "files/TextLine.h"

#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kSingleHeader = "[singleplayer]";
constexpr std::string_view kMultiHeader = "[multiplayer]";
// Far longer than any date the game writes ("31.12.2147483647"), short enough that a damaged
// file cannot make the record, the statistics dialog or the file written back large.
constexpr std::size_t kMaxLastGameLength = 64;

// Reads the four counts and the last-game line of one section. A count whose key differs
// from the one expected at its place, or that the file no longer holds, becomes 0; a count
// with the right key but no usable number keeps its value. The last-game text changes only
// when its key matches.
void ReadSection(KeyValueReader& reader, ModeStats& stats) {
    struct Count {
        std::int32_t ModeStats::*field;
        std::string_view key;
    };
    static constexpr Count kCounts[] = {
        {&ModeStats::games, "games"},
        {&ModeStats::wins, "wins"},
        {&ModeStats::losses, "losses"},
        {&ModeStats::aborts, "abort"},
    };
    std::string token;
    for (const Count& count : kCounts) {
        if (!reader.ReadToken(token)) {
            stats.*count.field = 0;
            continue;
        }
        const bool matches = KeyValueReader::KeyMatches(token, count.key, count.key.size());
        const std::optional<std::int32_t> value = reader.ReadNumber();
        if (!matches) {
            stats.*count.field = 0;
        } else if (value) {
            stats.*count.field = *value;
        }
    }
    if (!reader.ReadToken(token)) {
        return;
    }
    const bool matches = KeyValueReader::KeyMatches(token, "last", 4);
    std::optional<std::string> text = reader.ReadRestOfLine(kMaxLastGameLength);
    if (matches && text) {
        stats.lastGame = std::move(*text);
    }
}

void WriteSection(std::string& text, std::string_view header, const ModeStats& stats) {
    text += header;
    text += '\n';
    const auto line = [&text](std::string_view key, std::int32_t value) {
        text += key;
        text += " = ";
        text += std::to_string(value);
        text += '\n';
    };
    line("games", stats.games);
    line("wins", stats.wins);
    line("losses", stats.losses);
    line("abort", stats.aborts);
    text += "last = ";
    text += AsSingleLine(stats.lastGame);
    text += '\n';
}

} // namespace

bool GameHistory::Load() {
    // Load is the start of a copy: the lock file a killed copy left goes now rather than at
    // this copy's exit.
    DataFileLock::RemoveAbandoned(DataFilePath(kFileName));
    const bool result =
        ReadDataFile(kFileName, CORE_TEXT("Core", "History file cannot be opened for reading"),
                     [this](std::istream& in) { return Read(in); });
    baseline = HistoryBaseline{singleplayer, multiplayer, false};
    return result;
}

bool GameHistory::Save() {
    const DataFileLock lock(DataFilePath(kFileName));
    ModeStats single = singleplayer;
    ModeStats multi = multiplayer;
    // A file that cannot be read now counts as the one this record read: the record is then
    // written as it stands.
    GameHistory onDisk;
    if (baseline && ReadQuietly(onDisk)) {
        single =
            MergedSection(onDisk.singleplayer, baseline->single, singleplayer, baseline->reset);
        multi = MergedSection(onDisk.multiplayer, baseline->multi, multiplayer, baseline->reset);
    }
    GameHistory merged;
    merged.singleplayer = single;
    merged.multiplayer = multi;
    if (!WriteDataFile(kFileName, CORE_TEXT("Core", "History file cannot be opened for writing"),
                       [&merged](std::ostream& out) { return merged.Write(out); })) {
        return false;
    }
    singleplayer = std::move(single);
    multiplayer = std::move(multi);
    baseline = HistoryBaseline{singleplayer, multiplayer, false};
    return true;
}

void GameHistory::NoteReset() {
    baseline = HistoryBaseline{singleplayer, multiplayer, true};
}

bool GameHistory::ReadQuietly(GameHistory& history) {
    class Silence : public MessageSink {
    public:
        Silence() : previous(InstallMessageSink(this)) {}
        ~Silence() override { InstallMessageSink(previous); }
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
        void ShowMessage(const std::string&) override {}

    private:
        MessageSink* previous;
    } silence;
    return ReadDataFile(kFileName, {}, [&history](std::istream& in) { return history.Read(in); });
}

bool GameHistory::Read(std::istream& in) {
    KeyValueReader reader(in);
    std::string token;
    if (!reader.ReadToken(token) ||
        !KeyValueReader::KeyMatches(token, kSingleHeader, kSingleHeader.size())) {
        ShowMessage(CORE_TEXT("Core", "Unexpected header for history file"));
        return false;
    }
    ReadSection(reader, singleplayer);
    if (!reader.ReadToken(token) ||
        !KeyValueReader::KeyMatches(token, kMultiHeader, kMultiHeader.size())) {
        ShowMessage(CORE_TEXT("Core", "Unexpected header for multiplayer history"));
        return false;
    }
    ReadSection(reader, multiplayer);
    return true;
}

bool GameHistory::Write(std::ostream& out) const {
    std::string text;
    WriteSection(text, kSingleHeader, singleplayer);
    text += '\n';
    WriteSection(text, kMultiHeader, multiplayer);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return out.good();
}
