// Fuzzes the history file as the program meets it: the input is the real "history.nfo" of a
// data folder, read by GameHistory::Load and written back by Save, which must then hold
// exactly what the record writes and read back without a message.
#include "fuzz/FuzzDataFolder.h"
#include "settings/GameHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckLoadAndSave<GameHistory>(data, size);
    return 0;
}
