#pragma once

#include "shell/framework/View.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

class CQuorvelDoc;

namespace framework {
class DrawingContext;
}

// The window of a document: a scrolling view of its table. Everything it paints comes from
// the document's table, configuration and game state; the view keeps no game data.
class CQuorvelView : public QAbstractScrollArea, public framework::View {
    Q_OBJECT

public:
    explicit CQuorvelView(QWidget* parent = nullptr);

    CQuorvelDoc* GetDocument() const;

    // Once, when the view is first shown on its document: the table takes the configured
    // dimensions (where it accepts them) and the scroll size follows the configuration.
    void OnInitialUpdate() override;
    // The scrollable size of the board as the configuration gives it.
    void UpdateScrollSizes();
    QSize GetTotalSize() const { return totalSize; }
    // The document point at the view's top-left corner.
    QPoint GetScrollPosition() const;

    // Paints the board in document coordinates. True when the configured extent holds cells
    // that lie outside the table.
    bool OnDraw(framework::DrawingContext& dc);

    // Settings menu: the players, the table and the computer's behaviour, each in its
    // dialog; refused while a game is in progress.
    void OnSettingsPlayers();
    void OnSettingsTable();
    void OnSettingsBehaviour();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MapSettingsCommands();
    // True when a settings command must stop: a game is in progress (the user is told that
    // settings wait for its end) or the view has no document.
    bool RefuseDuringGame() const;

    using Extent = std::array<std::int32_t, 4>;

    void UpdateScrollBars();
    void NoteOutOfTable(bool met);
    Extent CurrentExtent() const;

    QSize totalSize;
    // The extent for which "outside the table" was last reported: it is reported once when
    // a paint first meets such cells, and again only after a paint without them or when the
    // configured or the table's dimensions have changed.
    std::optional<Extent> reportedExtent;
};
