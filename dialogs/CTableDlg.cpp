/*
 * Edits the table's dimensions, cell size and two colours. The numbers pass through the exchange,
 * while the colours live only in fields that the chooser changes and the timer paints.
 */
#include "dialogs/CTableDlg.h"

#include "resources/ResourceIds.h"
#include "settings/ViewConfig.h"
#include "shell/framework/DataExchange.h"
#include "shell/framework/UpDown.h"

#include <QLineEdit>

using namespace resources;

CTableDlg::CTableDlg(QWidget* parent) : ColorSampleDialog(IDD_TABLE, kSampleTimer, parent) {
    ConnectClicked(IDC_CHANGE_BACKGROUND, [this] { ChangeColor(background, backgroundSample); });
    ConnectClicked(IDC_CHANGE_LINE_COLOR, [this] { ChangeColor(lineColor, lineColorSample); });
}

void CTableDlg::DoDataExchange(framework::DataExchange& exchange) {
    exchange.Control(IDC_SIZE_SPIN, sizeSpin);
    exchange.Control(IDC_LINES_SPIN, linesSpin);
    exchange.Control(IDC_COLUMNS_SPIN, columnsSpin);
    exchange.Control(IDC_BACKGROUND_SAMPLE, backgroundSample);
    exchange.Control(IDC_LINE_COLOR_SAMPLE, lineColorSample);
    exchange.Text(IDC_COLUMNS, columns);
    // The range check follows the exchange of the same field, so that it tests the value just read
    // from the control.
    exchange.MinMax(IDC_COLUMNS, columns, ViewConfig::kMinDimension, ViewConfig::kMaxDimension);
    exchange.Text(IDC_LINES, lines);
    exchange.MinMax(IDC_LINES, lines, ViewConfig::kMinDimension, ViewConfig::kMaxDimension);
    exchange.Text(IDC_SIZE, size);
}

bool CTableDlg::OnInitDialog() {
    // The arrow controls are null until the exchange run by the base call sets them, so buddies
    // and ranges can only be given afterwards. Columns and lines use the same limits here as in
    // the exchange.
    const bool focusFirst = ColorSampleDialog::OnInitDialog();
    columnsSpin->SetBuddy(Item<QLineEdit>(IDC_COLUMNS));
    columnsSpin->SetRange(ViewConfig::kMinDimension, ViewConfig::kMaxDimension);
    linesSpin->SetBuddy(Item<QLineEdit>(IDC_LINES));
    linesSpin->SetRange(ViewConfig::kMinDimension, ViewConfig::kMaxDimension);
    sizeSpin->SetBuddy(Item<QLineEdit>(IDC_SIZE));
    sizeSpin->SetRange(20, 50);
    StartSampleTimer(30);
    return focusFirst;
}

void CTableDlg::PaintSamples() {
    backgroundSample.Paint(background);
    lineColorSample.Paint(lineColor);
}
