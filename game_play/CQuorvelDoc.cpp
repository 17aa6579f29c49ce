#include "game_play/CQuorvelDoc.h"

#include "game_play/SavedGameFormat.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "shell/framework/Archive.h"
#include "shell/framework/GameClock.h"

#include <algorithm>
#include <cstring>

namespace {

// The saved-game reader and writer over the framework's archive. The reader expects a read
// of a few characters to count the line end it stopped after, which the archive consumes
// without keeping: a read that met only a line end gives it back as one character.
class ArchiveSavedGameStream : public SavedGameStream {
public:
    explicit ArchiveSavedGameStream(framework::Archive& archive) : archive(archive) {}

    void WriteString(std::string_view text) override { archive.WriteString(text); }
    bool ReadString(std::string& line) override { return archive.ReadString(line); }
    int ReadAtMost(char* buffer, int count) override {
        if (count <= 0) {
            return 0;
        }
        std::string text;
        if (!archive.ReadAtMost(text, static_cast<std::size_t>(count))) {
            return 0;
        }
        if (text.empty()) {
            buffer[0] = '\n';
            return 1;
        }
        const std::size_t taken = std::min(text.size(), static_cast<std::size_t>(count));
        std::memcpy(buffer, text.data(), taken);
        return static_cast<int>(taken);
    }

private:
    framework::Archive& archive;
};

} // namespace

CQuorvelDoc::CQuorvelDoc()
    : table(std::make_unique<GameTable>()), config(std::make_unique<ViewConfig>()) {
    // A configuration that cannot be read has been reported; the defaults stay.
    config->Load();
}

CQuorvelDoc::~CQuorvelDoc() {
    // A configuration that cannot be written has been reported; nothing else to do.
    config->Save();
}

void CQuorvelDoc::Serialize(framework::Archive& archive) {
    ArchiveSavedGameStream stream(archive);
    SavedGameState state;
    state.singleActive = singleActive;
    state.doubleActive = doubleActive;
    state.multiActive = multiActive;
    state.player1Moves = player1Moves;
    state.player2Moves = player2Moves;
    state.startTicks = startTicks;
    state.stopTicks = stopTicks;
    if (archive.IsStoring()) {
        WriteSavedGame(stream, *table, state);
        return;
    }
    ReadSavedGame(stream, *table, state, framework::GameClock());
    singleActive = state.singleActive;
    doubleActive = state.doubleActive;
    multiActive = state.multiActive;
    player1Moves = state.player1Moves;
    player2Moves = state.player2Moves;
    startTicks = state.startTicks;
}

bool CQuorvelDoc::OnOpenDocument(const QString& path) {
    if (!Document::OnOpenDocument(path)) {
        return false;
    }
    gameAborted = 0;
    gameOver = 0;
    player1Won = 0;
    player2Won = 0;
    UpdateAllViews();
    return true;
}

bool CQuorvelDoc::OnSaveDocument(const QString& path) {
    stopTicks = framework::GameClock();
    return Document::OnSaveDocument(path);
}
