// Fuzzes a saved game as the program meets it on the disk: the input is a real file, opened
// with the readers' checks (ReadRegularFile), read into a table, written as a saved game and
// put back over the same file with WriteFileAtomically, which must then hold exactly that.
#include "fuzz/FuzzDataFolder.h"
#include "game_play/SavedGameFormat.h"
#include "game_table/GameTable.h"
#include "settings/AtomicFileWriter.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr const char* kFileName = "game.qvg";
    constexpr std::int32_t kClockNow = 123456;
    FuzzDataFolder& folder = FuzzDataFolder::Get();
    folder.Put(kFileName, data, size);
    const std::string content = folder.Read(kFileName);
    FUZZ_CHECK(content == std::string_view(reinterpret_cast<const char*>(data), size));

    CountingMessageSink messages;
    StringSavedGameStream in(content);
    GameTable table;
    GameState state;
    ReadSavedGame(in, table, state, kClockNow);
    FUZZ_CHECK(messages.count <= 1);

    StringSavedGameStream out;
    WriteSavedGame(out, table, state);
    FUZZ_CHECK(!WriteFileAtomically(DataFilePath(kFileName), out.Text()));
    FUZZ_CHECK(folder.Read(kFileName) == out.Text());
    return 0;
}
