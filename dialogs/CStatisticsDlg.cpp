#include "dialogs/CStatisticsDlg.h"

#include "dialogs/DialogControls.h"
#include "dialogs/LabelledValues.h"
#include "document_windows/MessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using Kind = ControlKind;

// The widest texts the program shows in the value fields: a count is any 32-bit number, the
// win rate is worked out in 64 bits from two of them, the last game is a date the program
// wrote.
constexpr const char* kWidestCount = "-2147483648";

// The labels and value fields lie on the dialog itself, over the tab control, and serve both
// tabs; the tab control is last, behind them all.
constexpr DialogControl kControls[] = {
    {Kind::Label, "", QT_TRANSLATE_NOOP("CStatisticsDlg", "Games"), 13, 22, 116, 8},
    {Kind::CentredLabel, "games", "[...]", 13, 33, 116, 11, nullptr, kWidestCount},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CStatisticsDlg", "Wins"), 13, 47, 116, 8},
    {Kind::CentredLabel, "wins", "[...]", 13, 58, 116, 11, nullptr, kWidestCount},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CStatisticsDlg", "Losses"), 13, 72, 116, 8},
    {Kind::CentredLabel, "losses", "[...]", 13, 83, 116, 11, nullptr, kWidestCount},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CStatisticsDlg", "Aborts"), 13, 97, 116, 8},
    {Kind::CentredLabel, "aborts", "[...]", 13, 108, 116, 11, nullptr, kWidestCount},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CStatisticsDlg", "Win rate"), 13, 122, 116, 8},
    {Kind::CentredLabel, "winRate", "[...]", 13, 133, 116, 11, nullptr, "-214748364800 %"},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CStatisticsDlg", "Last game"), 13, 147, 116, 8},
    {Kind::CentredLabel, "lastGame", "[...]", 13, 158, 116, 11, nullptr, "28.12.2026"},
    {Kind::DefaultButton, "ok", QT_TRANSLATE_NOOP("CStatisticsDlg", "OK"), 13, 184, 50, 14},
    {Kind::Button, "reset", QT_TRANSLATE_NOOP("CStatisticsDlg", "Reset"), 81, 184, 50, 14},
    {Kind::Frame, "", "", 7, 175, 130, 28},
    {Kind::Tabs, "tabs", "", 7, 7, 130, 168},
};

} // namespace

CStatisticsDlg::CStatisticsDlg(const ModeStats& singleplayer, const ModeStats& multiplayer,
                               QWidget* parent)
    : QDialog(parent), singleplayer(singleplayer), multiplayer(multiplayer) {
    BuildDialog(*this, tr("Statistics"), QSize(144, 210), kControls);
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Find<QPushButton>(*this, "reset"), &QPushButton::clicked, this,
            &CStatisticsDlg::OnReset);
    // The tabs' own pages stay empty: only the figures change with the tab.
    tabs = Find<QTabWidget>(*this, "tabs");
    tabs->addTab(new QWidget, tr("Singleplayer"));
    tabs->addTab(new QWidget, tr("Multiplayer"));
    tabs->setCurrentIndex(0);
    BindCaptionsToValues(*this);
    UpdateFigures();
    connect(tabs, &QTabWidget::currentChanged, this, &CStatisticsDlg::UpdateFigures);
}

std::int64_t CStatisticsDlg::WinRate(const ModeStats& stats) {
    if (stats.games == 0) {
        return 0;
    }
    // Multiplying before dividing keeps the fraction: 2 wins in 3 games give 200 / 3 = 66, whereas
    // 2 / 3 would already be 0.
    return std::int64_t{stats.wins} * 100 / stats.games;
}

void CStatisticsDlg::OnReset() {
    if (framework::OwnedMessageBox(this, tr("Are you sure you want to delete current statistics?"),
                                   "Quorvel", QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Question) != QMessageBox::Yes) {
        return;
    }
    for (ModeStats* stats : {&singleplayer, &multiplayer}) {
        stats->games = 0;
        stats->wins = 0;
        stats->losses = 0;
        stats->aborts = 0;
    }
    resetDone = true;
    UpdateFigures();
}

void CStatisticsDlg::UpdateFigures() {
    const int tab = tabs->currentIndex();
    if (tab != 0 && tab != 1) {
        return;
    }
    const ModeStats& stats = tab == 0 ? singleplayer : multiplayer;
    const std::pair<const char*, QString> figures[] = {
        {"games", QString::number(stats.games)},
        {"wins", QString::number(stats.wins)},
        {"losses", QString::number(stats.losses)},
        {"aborts", QString::number(stats.aborts)},
        //: A win rate: the number of games won in a hundred.
        {"winRate", tr("%1 %").arg(WinRate(stats))},
        {"lastGame", QString::fromStdString(stats.lastGame)}};
    for (const auto& [name, text] : figures) {
        Find<QLabel>(*this, name)->setText(text);
    }
    setAccessibleDescription(tabs->tabText(tab) + QStringLiteral(". ") + CaptionedValues(*this));
}
