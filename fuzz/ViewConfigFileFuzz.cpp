// Fuzzes the configuration file as the program meets it: the input is the real
// "quorvel.ini" of a data folder, read by ViewConfig::Load and written back by Save, which
// must then hold exactly what the record writes and read back without a message.
#include "fuzz/FuzzDataFolder.h"
#include "settings/ViewConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckLoadAndSave<ViewConfig>(data, size);
    return 0;
}
