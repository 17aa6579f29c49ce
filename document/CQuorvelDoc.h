#pragma once

#include "shell/framework/Document.h"

#include <memory>

class GameSession;
class GameTable;
class ViewConfig;

// The document: one table, the settings it is drawn and played with, and the session of
// the game played on it. The settings are read from the configuration file when the
// document is made and written back when it goes, so the document destroyed last decides
// what the file holds. Saved games are read and written by Serialize. The document never
// marks itself modified, so closing it never asks to save.
class CQuorvelDoc : public framework::Document {
    Q_OBJECT

public:
    CQuorvelDoc();
    ~CQuorvelDoc() override;

    GameTable* GetTable() const { return table.get(); }
    ViewConfig* GetConfig() const { return config.get(); }
    GameSession* GetSession() const { return session.get(); }
    bool IsGameInProgress() const;

    void Serialize(framework::Archive& archive) override;
    // Opens a saved game: the game goes on in the file's mode, not over, nobody having won.
    bool OnOpenDocument(const QString& path) override;
    // Saves the game with the time played up to now.
    bool OnSaveDocument(const QString& path) override;

private:
    std::unique_ptr<GameTable> table;
    std::unique_ptr<ViewConfig> config;
    std::unique_ptr<GameSession> session;
};
