#include "document/CQuorvelDoc.h"

#include "game_play/SavedGameFormat.h"
#include "game_session/GameSession.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "shell/framework/Archive.h"
#include "shell/framework/GameClock.h"
#include "shell/framework/LocalDate.h"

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

CalendarDate Today() {
    const framework::LocalDate today = framework::Today();
    return {today.day, today.month, today.year};
}

} // namespace

CQuorvelDoc::CQuorvelDoc()
    : table(std::make_unique<GameTable>()), config(std::make_unique<ViewConfig>()),
      session(std::make_unique<GameSession>(*table, *config, framework::GameClock, Today)) {
    // A configuration that cannot be read has been reported; the defaults stay.
    config->Load();
}

CQuorvelDoc::~CQuorvelDoc() {
    // A configuration that cannot be written has been reported; nothing else to do.
    config->Save();
}

bool CQuorvelDoc::IsGameInProgress() const {
    return session->IsGameInProgress();
}

void CQuorvelDoc::Serialize(framework::Archive& archive) {
    ArchiveSavedGameStream stream(archive);
    if (archive.IsStoring()) {
        WriteSavedGame(stream, *table, session->State());
    } else {
        ReadSavedGame(stream, *table, session->State(), session->ClockNow());
    }
}

bool CQuorvelDoc::OnOpenDocument(const QString& path) {
    if (!Document::OnOpenDocument(path)) {
        return false;
    }
    session->ContinueOpenedGame();
    UpdateAllViews();
    return true;
}

bool CQuorvelDoc::OnSaveDocument(const QString& path) {
    session->StopClockForSave();
    return Document::OnSaveDocument(path);
}
