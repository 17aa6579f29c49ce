/*
 * Shows one of two sets of game figures in a single group of labels, picked by the current tab.
 * Changing the tab and confirming a reset both end in UpdateFigures, which rewrites every label
 * from the chosen set.
 */
#include "dialogs/CStatisticsDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "shell/framework/DataExchange.h"
#include "shell/framework/MessageBox.h"

#include <QLabel>
#include <QTabWidget>

using namespace resources;

CStatisticsDlg::CStatisticsDlg(QWidget* parent)
    : TemplateDialog(LoadDialog(IDD_STATISTICS), parent) {
    ConnectClicked(IDC_RESET, [this] { OnReset(); });
}

std::int64_t CStatisticsDlg::WinRate(const ModeStats& stats) {
    if (stats.games == 0) {
        return 0;
    }
    // Multiplying before dividing keeps the fraction: 2 wins in 3 games give 200 / 3 = 66, whereas
    // 2 / 3 would already be 0.
    return std::int64_t{stats.wins} * 100 / stats.games;
}

void CStatisticsDlg::DoDataExchange(framework::DataExchange& exchange) {
    exchange.Control(IDC_STATISTICS_TAB, tabControl);
}

bool CStatisticsDlg::OnInitDialog() {
    // The base call comes first because its exchange fills in tabControl, which is null until
    // then.
    TemplateDialog::OnInitDialog();
    // The figures lie on the dialog itself, over the tab control; its pages stay empty.
    tabControl->addTab(new QWidget, "Singleplayer");
    tabControl->addTab(new QWidget, "Multiplayer");
    for (int tab : {2, 1, 0}) {
        tabControl->setCurrentIndex(tab);
        UpdateFigures();
    }
    // Connected only after the loop, which refreshes the figures itself and ends on tab 0, the
    // single-player one.
    connect(tabControl, &QTabWidget::currentChanged, this, [this] { OnSelChangeTab(); });
    return true;
}

void CStatisticsDlg::OnSelChangeTab() {
    UpdateFigures();
}

void CStatisticsDlg::OnReset() {
    if (framework::OwnedMessageBox(this, "Are you sure you want to delete current statistics?",
                                   "Quorvel", QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Question) != QMessageBox::Yes) {
        return;
    }
    // Only the counts are cleared; lastGame keeps its text and is shown again by the refresh
    // below.
    for (ModeStats* stats : {&singleplayer, &multiplayer}) {
        stats->games = 0;
        stats->wins = 0;
        stats->losses = 0;
        stats->aborts = 0;
    }
    resetDone = 1;
    UpdateFigures();
}

void CStatisticsDlg::UpdateFigures() {
    const int tab = tabControl->currentIndex();
    // With any other index, such as -1 for no current page, the labels keep their text.
    if (tab != 0 && tab != 1) {
        return;
    }
    const ModeStats& stats = tab == 0 ? singleplayer : multiplayer;
    SetText(IDC_STAT_GAMES, QString::number(stats.games));
    SetText(IDC_STAT_WINS, QString::number(stats.wins));
    SetText(IDC_STAT_LOSSES, QString::number(stats.losses));
    SetText(IDC_STAT_ABORTS, QString::number(stats.aborts));
    SetText(IDC_STAT_WIN_RATE, QString("%1 %").arg(WinRate(stats)));
    SetText(IDC_STAT_LAST_GAME, QString::fromStdString(stats.lastGame));
}

void CStatisticsDlg::SetText(int id, const QString& text) {
    if (auto* label = Item<QLabel>(id)) {
        label->setText(text);
    }
}
