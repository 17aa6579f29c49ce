#pragma once

#include <cstdint>
#include <iosfwd>

// The user's settings: table dimensions, cell size, colours, the two sides' symbols, who
// moves first and the computer's behaviour. Each document holds one, loaded from
// "quorvel.ini" in the data folder when the document is made and saved there when it goes.
//
// Colours are 0x00BBGGRR values (red in the lowest byte); symbols are 1 for X and 2 for O.
class ViewConfig {
public:
    // The file's name in the data folder.
    static constexpr const char* kFileName = "quorvel.ini";

    // The columns and lines a table can have; the setters and Load keep to them.
    static constexpr std::int32_t kMinDimension = 1;
    static constexpr std::int32_t kMaxDimension = 99;

    ViewConfig() = default;
    virtual ~ViewConfig() = default;

    // Reads the configuration file. True when its header was accepted, whatever the value
    // lines held; false (after a message) when it cannot be opened or its header is wrong, in
    // which case every field keeps its value.
    bool Load();
    // Writes every field to the configuration file. True on success; false (after a message) when
    // the file cannot be written.
    bool Save();

    // The parsing and formatting behind Load and Save, on any stream. Read shows the
    // header message itself; Write returns whether every line reached the stream.
    bool Read(std::istream& in);
    bool Write(std::ostream& out) const;

    // Guarded setters return true when they store the value and false when they refuse it. Columns
    // and lines are taken from kMinDimension to kMaxDimension, the size above 0.
    bool SetColumns(std::int32_t value);
    bool SetLines(std::int32_t value);
    bool SetSize(std::int32_t value);
    bool SetSymbol1(std::int32_t value);
    bool SetSymbol2(std::int32_t value);
    bool SetMove(std::int32_t value); // stores 0 or 1; answers true in every case
    bool SetBehaviour(std::int32_t value);
    void SetBackground(std::int32_t value) { background = value; }
    void SetLineColor(std::int32_t value) { lineColor = value; }
    void SetPlayer1Color(std::int32_t value) { player1Color = value; }
    void SetPlayer2Color(std::int32_t value) { player2Color = value; }
    void SetComputerColor(std::int32_t value) { computerColor = value; }

    std::int32_t GetColumns() const { return columns; }
    std::int32_t GetLines() const { return lines; }
    std::int32_t GetSize() const { return size; }
    std::int32_t GetBackground() const { return background; }
    std::int32_t GetLineColor() const { return lineColor; }
    std::int32_t GetPlayer1Color() const { return player1Color; }
    std::int32_t GetPlayer2Color() const { return player2Color; }
    std::int32_t GetComputerColor() const { return computerColor; }
    std::int32_t GetSymbol1() const { return symbol1; }
    std::int32_t GetSymbol2() const { return symbol2; }
    std::int32_t GetMove() const { return move; }
    std::int32_t GetBehaviour() const { return behaviour; }

private:
    std::int32_t player1Color = 0;
    std::int32_t player2Color = 0;
    std::int32_t computerColor = 0;
    std::int32_t lineColor = 0;
    std::int32_t background = 16777215;
    std::int32_t size = 20;
    std::int32_t lines = 24;
    std::int32_t columns = 39;
    std::int32_t symbol1 = 1;
    std::int32_t symbol2 = 2;
    std::int32_t move = 0;
    std::int32_t behaviour = 0;
};
