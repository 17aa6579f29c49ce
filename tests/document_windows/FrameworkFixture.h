#pragma once

#include "document_windows/ChildFrame.h"
#include "document_windows/DocTemplate.h"
#include "document_windows/Document.h"
#include "document_windows/MdiFrame.h"
#include "document_windows/View.h"

#include <QAbstractScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace frameworktest {

// A document holding one line of text, counting how many exist.
class LineDocument : public framework::Document {
public:
    LineDocument() { ++alive; }
    ~LineDocument() override { --alive; }

    std::string SaveContent() override { return line + "\n"; }
    bool LoadContent(std::string_view content) override {
        if (!content.empty()) {
            // The first line, without its line end: LF, CR LF or a lone CR.
            line = std::string(content.substr(0, content.find_first_of("\r\n")));
        }
        return true;
    }

    bool OnNewDocument() override { return refuseNew ? false : Document::OnNewDocument(); }

    std::string line = "new";
    static inline int alive = 0;
    static inline bool refuseNew = false;
};

// A view that counts its updates.
class CountingView : public QAbstractScrollArea, public framework::View {
public:
    void OnInitialUpdate() override {
        ++initialUpdates;
        View::OnInitialUpdate();
    }
    void OnUpdate(framework::View* sender) override {
        ++updates;
        View::OnUpdate(sender);
    }

    int initialUpdates = 0;
    int updates = 0;
};

// A main window with menus of its own and a document type of LineDocument: a File pop-up
// holding the place of the recent files while no document window is open, and File and a
// Window pop-up while one is.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs posted events, deferred deletes included, so closed windows are gone.
    static void Settle();
    QString FilePath(const QString& name) const { return folder.filePath(name); }
    QString WriteFile(const QString& name, const QByteArray& content) const;
    framework::DocManager& Docs() { return frame->Documents(); }
    QList<QMdiSubWindow*> Windows() const;
    void ActivateMain();

    QTemporaryDir folder;
    framework::MdiFrame* frame = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* windowMenu = nullptr;
    QAction* recentPlace = nullptr;
};

} // namespace frameworktest
