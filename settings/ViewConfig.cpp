#include "settings/ViewConfig.h"

#include "settings/Behaviour.h"
#include "settings/DataPath.h"
#include "settings/KeyValueReader.h"
#include "settings/MessageSink.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kHeader = "[view_config]";

} // namespace

int ViewConfig::SetColumns(std::int32_t value) {
    if (value <= 0) {
        return 0;
    }
    columns = value;
    return 1;
}

int ViewConfig::SetLines(std::int32_t value) {
    if (value <= 0) {
        return 0;
    }
    lines = value;
    return 1;
}

int ViewConfig::SetSize(std::int32_t value) {
    if (value <= 0) {
        return 0;
    }
    size = value;
    return 1;
}

int ViewConfig::SetSymbol1(std::int32_t value) {
    if (value != 1 && value != 2) {
        return 0;
    }
    symbol1 = value;
    return 1;
}

int ViewConfig::SetSymbol2(std::int32_t value) {
    if (value != 1 && value != 2) {
        return 0;
    }
    symbol2 = value;
    return 1;
}

int ViewConfig::SetMove(std::int32_t value) {
    if (value == 0 || value == 1) {
        move = value;
    }
    return 1;
}

int ViewConfig::SetBehaviour(std::int32_t value) {
    if (value < CodeOf(Behaviour::Agressive) || value > CodeOf(Behaviour::Classic)) {
        return 0;
    }
    behaviour = value;
    return 1;
}

int ViewConfig::Load() {
    return ReadDataFile(kFileName, "Configuration file cannot be opened for reading",
                        [this](std::istream& in) { return Read(in); });
}

int ViewConfig::Save() {
    return WriteDataFile(kFileName, "Configuration file cannot be opened for writing",
                         [this](std::ostream& out) { return Write(out); });
}

int ViewConfig::Read(std::istream& in) {
    KeyValueReader reader(in);
    std::string token;
    if (!reader.ReadToken(token) || !KeyValueReader::KeyMatches(token, kHeader, kHeader.size())) {
        ShowMessage("Unexpected header for configuration file");
        return 0;
    }

    // The value lines in file order. A line whose key differs from the one expected at
    // its place gives the field its fallback; a line with the right key but no usable
    // number leaves the field as it was. A count of 0 asks for the whole token to match.
    struct Field {
        std::int32_t ViewConfig::*field;
        std::string_view key;
        std::size_t compared;
        std::int32_t fallback;
    };
    static constexpr Field kFields[] = {
        {&ViewConfig::columns, "column", 0, 50},
        {&ViewConfig::lines, "lines", 5, 30},
        {&ViewConfig::size, "size", 4, 30},
        {&ViewConfig::background, "background", 10, 16777215},
        {&ViewConfig::lineColor, "color", 5, 0},
        {&ViewConfig::player1Color, "player1", 7, 0},
        {&ViewConfig::player2Color, "player2", 7, 0},
        {&ViewConfig::computerColor, "computer", 7, 0},
        {&ViewConfig::symbol1, "symbol1", 7, 1},
        {&ViewConfig::symbol2, "symbol2", 7, 2},
        {&ViewConfig::move, "move", 4, 0},
        {&ViewConfig::behaviour, "behaviour", 9, 0},
    };
    for (const Field& entry : kFields) {
        if (!reader.ReadToken(token)) {
            this->*entry.field = entry.fallback;
            continue;
        }
        const bool matches = entry.compared == 0
                                 ? KeyValueReader::KeyEquals(token, entry.key)
                                 : KeyValueReader::KeyMatches(token, entry.key, entry.compared);
        const std::optional<std::int32_t> value = reader.ReadNumber();
        if (!matches) {
            this->*entry.field = entry.fallback;
        } else if (value) {
            this->*entry.field = *value;
        }
    }
    if (symbol1 == symbol2) {
        symbol1 = 1;
        symbol2 = 2;
    }
    return 1;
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
    out.flush();
    return out.good();
}
