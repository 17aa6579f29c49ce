/*
 * Reads and writes the view settings as a header line followed by twelve "key = number" lines in a
 * fixed order. Load and Save pass Read and Write to the data file helpers, which open the file and
 * show a message when that fails. Read checks keys by position, so its field table and the lines
 * in Write must keep the same order. IsDimension gives the setters and Read one range for columns
 * and lines.
 */
#include "settings/ViewConfig.h"

#include "files/CoreText.h"
#include "files/DataPath.h"
#include "files/KeyValueReader.h"
#include "files/MessageSink.h"
#include "settings/Behaviour.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kHeader = "[view_config]";

bool IsDimension(std::int32_t value) {
    return value >= ViewConfig::kMinDimension && value <= ViewConfig::kMaxDimension;
}

} // namespace

bool ViewConfig::SetColumns(std::int32_t value) {
    if (!IsDimension(value)) {
        return false;
    }
    columns = value;
    return true;
}

bool ViewConfig::SetLines(std::int32_t value) {
    if (!IsDimension(value)) {
        return false;
    }
    lines = value;
    return true;
}

bool ViewConfig::SetSize(std::int32_t value) {
    if (value <= 0) {
        return false;
    }
    size = value;
    return true;
}

bool ViewConfig::SetSymbol1(std::int32_t value) {
    if (value != 1 && value != 2) {
        return false;
    }
    symbol1 = value;
    return true;
}

bool ViewConfig::SetSymbol2(std::int32_t value) {
    if (value != 1 && value != 2) {
        return false;
    }
    symbol2 = value;
    return true;
}

bool ViewConfig::SetMove(std::int32_t value) {
    if (value == 0 || value == 1) {
        move = value;
    }
    return true;
}

bool ViewConfig::SetBehaviour(std::int32_t value) {
    // Agressive (0) and Master (5) are the ends of the range, so a behaviour numbered above Master
    // is refused until this bound moves.
    if (value < CodeOf(Behaviour::Agressive) || value > CodeOf(Behaviour::Master)) {
        return false;
    }
    behaviour = value;
    return true;
}

bool ViewConfig::Load() {
    return ReadDataFile(kFileName,
                        CORE_TEXT("Core", "Configuration file cannot be opened for reading"),
                        [this](std::istream& in) { return Read(in); });
}

bool ViewConfig::Save() {
    return WriteDataFile(kFileName,
                         CORE_TEXT("Core", "Configuration file cannot be opened for writing"),
                         [this](std::ostream& out) { return Write(out); });
}

bool ViewConfig::Read(std::istream& in) {
    KeyValueReader reader(in);
    std::string token;
    if (!reader.ReadToken(token) || !KeyValueReader::KeyMatches(token, kHeader, kHeader.size())) {
        ShowMessage(CORE_TEXT("Core", "Unexpected header for configuration file"));
        return false;
    }

    // The value lines in file order. A line whose key differs from the one expected at
    // its place gives the field its fallback; a line with the right key but no usable
    // number leaves the field as it was, and so does a number of columns or lines that no
    // table can have. A count of 0 asks for the whole token to match.
    struct Field {
        std::int32_t ViewConfig::*field;
        std::string_view key;
        std::size_t compared;
        // Can differ from the member's initial value: a wrong key in the first line gives 50
        // columns, while a new object starts with 39.
        std::int32_t fallback;
        // Turns on the 1 to 99 check. Other numbers are stored as read, so a behaviour of 7 stays
        // 7 and BehaviourOf plays it as Classic.
        bool dimension;
    };
    static constexpr Field kFields[] = {
        {&ViewConfig::columns, "column", 0, 50, true},
        {&ViewConfig::lines, "lines", 5, 30, true},
        {&ViewConfig::size, "size", 4, 30, false},
        {&ViewConfig::background, "background", 10, 16777215, false},
        {&ViewConfig::lineColor, "color", 5, 0, false},
        {&ViewConfig::player1Color, "player1", 7, 0, false},
        {&ViewConfig::player2Color, "player2", 7, 0, false},
        {&ViewConfig::computerColor, "computer", 7, 0, false},
        {&ViewConfig::symbol1, "symbol1", 7, 1, false},
        {&ViewConfig::symbol2, "symbol2", 7, 2, false},
        {&ViewConfig::move, "move", 4, 0, false},
        {&ViewConfig::behaviour, "behaviour", 9, 0, false},
    };
    for (const Field& entry : kFields) {
        // Running out of tokens is not an error: the field takes its fallback, so a file holding
        // only the header still loads.
        if (!reader.ReadToken(token)) {
            this->*entry.field = entry.fallback;
            continue;
        }
        const bool matches = entry.compared == 0
                                 ? KeyValueReader::KeyEquals(token, entry.key)
                                 : KeyValueReader::KeyMatches(token, entry.key, entry.compared);
        // Taken even under a wrong key, so that the number is not left to be read as the next key.
        const std::optional<std::int32_t> value = reader.ReadNumber();
        if (!matches) {
            this->*entry.field = entry.fallback;
        } else if (value && (!entry.dimension || IsDimension(*value))) {
            this->*entry.field = *value;
        }
    }
    // The two sides must not share a symbol: 2 and 2 in the file become 1 and 2, while 2 and 1
    // stay as read.
    if (symbol1 == symbol2) {
        symbol1 = 1;
        symbol2 = 2;
    }
    return true;
}

bool ViewConfig::Write(std::ostream& out) const {
    std::string text(kHeader);
    text += '\n';
    const auto line = [&text](std::string_view key, std::int32_t value) {
        text += key;
        text += " = ";
        text += std::to_string(value);
        text += '\n';
    };
    // Swapping two of these lines would make Read find the wrong key at both places and give both
    // fields their fallbacks.
    line("column", columns);
    line("lines", lines);
    line("size", size);
    line("background", background);
    line("color", lineColor);
    line("player1", player1Color);
    line("player2", player2Color);
    line("computer", computerColor);
    line("symbol1", symbol1);
    line("symbol2", symbol2);
    line("move", move);
    line("behaviour", behaviour);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // An error may surface only when buffered text is pushed out, so the flush comes before the
    // state is tested.
    out.flush();
    return out.good();
}
