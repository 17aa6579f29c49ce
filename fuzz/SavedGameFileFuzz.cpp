// Fuzzes a saved game as the program meets it on the disk: the input is a real file, opened
// with the readers' checks (ReadRegularFile), read into a game, written as a saved game and
// put back over the same file with WriteFileAtomically, which must then hold exactly that.
#include "files/AtomicFileWriter.h"
#include "fuzz/FuzzDataFolder.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr const char* kFileName = "game.qvg";
    constexpr std::int32_t kClockNow = 123456;
    FuzzDataFolder& folder = FuzzDataFolder::Get();
    folder.Put(kFileName, data, size);
    const std::string content = folder.Read(kFileName);
    FUZZ_CHECK(content == std::string_view(reinterpret_cast<const char*>(data), size));

    CountingMessageSink messages;
    const ViewConfig config;
    Game game(
        config, nullptr, [] { return kClockNow; }, [] { return CalendarDate{}; });
    game.Load(content);
    FUZZ_CHECK(messages.count <= 1);

    const std::string written = game.Save();
    FUZZ_CHECK(!WriteFileAtomically(DataFilePath(kFileName), written));
    FUZZ_CHECK(folder.Read(kFileName) == written);
    return 0;
}
