/*
 * Lets the user edit a table's dimensions, cell size and two colours, and hands them over as one
 * set. The constructor has BuildDialog make the controls from kControls, finds them by name and
 * fills them from the values given. The colour buttons change only the samples, so until OK the
 * edits live in the controls alone. accept() then reads the fields through Number(), which parses
 * with ParseInteger and turns away bad input, and only a full set of good numbers replaces chosen.
 */
#include "dialogs/CTableDlg.h"

#include "dialogs/ColorSample.h"
#include "dialogs/DialogControls.h"
#include "dialogs/UpDown.h"
#include "document_windows/MessageBox.h"
#include "settings/ViewConfig.h"

#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace {

using Kind = ControlKind;

// Each field's arrows take their place at its right edge once attached to it.
constexpr DialogControl kControls[] = {
    {Kind::DefaultButton, "ok", QT_TRANSLATE_NOOP("CTableDlg", "OK"), 13, 149, 50, 14},
    {Kind::Button, "cancel", QT_TRANSLATE_NOOP("CTableDlg", "Cancel"), 123, 149, 50, 14},
    {Kind::Frame, "", QT_TRANSLATE_NOOP("CTableDlg", "Dimensions"), 7, 7, 172, 73},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CTableDlg", "Columns"), 17, 22, 28, 8},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CTableDlg", "Lines"), 17, 40, 18, 8},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CTableDlg", "Size"), 17, 58, 14, 8},
    {Kind::NumberField, "columns", "", 69, 19, 55, 14, QT_TRANSLATE_NOOP("CTableDlg", "Columns")},
    {Kind::NumberField, "lines", "", 69, 37, 55, 14, QT_TRANSLATE_NOOP("CTableDlg", "Lines")},
    {Kind::NumberField, "size", "", 69, 55, 55, 14, QT_TRANSLATE_NOOP("CTableDlg", "Size")},
    {Kind::Frame, "", QT_TRANSLATE_NOOP("CTableDlg", "Colors"), 7, 84, 172, 52},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CTableDlg", "Background"), 17, 97, 40, 8},
    {Kind::Label, "", QT_TRANSLATE_NOOP("CTableDlg", "Lines"), 17, 117, 18, 8},
    {Kind::ColorSample, "backgroundSample", "", 69, 94, 43, 14,
     QT_TRANSLATE_NOOP("CTableDlg", "Background color")},
    {Kind::ColorSample, "lineColorSample", "", 69, 113, 43, 14,
     QT_TRANSLATE_NOOP("CTableDlg", "Line color")},
    {Kind::Button, "changeBackground", QT_TRANSLATE_NOOP("CTableDlg", "Change"), 122, 94, 50, 14,
     QT_TRANSLATE_NOOP("CTableDlg", "Change background color")},
    {Kind::Button, "changeLineColor", QT_TRANSLATE_NOOP("CTableDlg", "Change"), 122, 113, 50, 14,
     QT_TRANSLATE_NOOP("CTableDlg", "Change line color")},
    {Kind::Frame, "", "", 7, 140, 172, 28},
    {Kind::Arrows, "columnsArrows", "", 125, 19, 11, 14,
     QT_TRANSLATE_NOOP("CTableDlg", "Columns arrows")},
    {Kind::Arrows, "linesArrows", "", 125, 37, 11, 14,
     QT_TRANSLATE_NOOP("CTableDlg", "Lines arrows")},
    {Kind::Arrows, "sizeArrows", "", 124, 55, 11, 14,
     QT_TRANSLATE_NOOP("CTableDlg", "Size arrows")},
};

// These two bound the arrows of the size field, not what may be typed: accept() asks for the size
// without a range, so a typed 60 is taken as it stands.
constexpr int kSmallestSize = 20;
constexpr int kLargestSize = 50;

// A signed decimal integer with optional blanks around it, nothing else, within 32 bits.
std::optional<std::int32_t> ParseInteger(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < trimmed.size() && (trimmed[at] == '+' || trimmed[at] == '-')) {
        negative = trimmed[at] == '-';
        ++at;
    }
    // Catches an empty field, one of blanks and a lone sign, all of which would otherwise pass the
    // loop below untouched and come out as 0.
    if (at == trimmed.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; at < trimmed.size(); ++at) {
        const QChar c = trimmed[at];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - '0');
        // The limit is one above the largest value because the sign is applied later:
        // "-2147483648" needs 2147483648 here. Checking after each digit also keeps value small
        // enough that the next times ten cannot overflow, however long the text is.
        if (value > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // Only 2147483648 without a minus gets this far and fails; with one it is the smallest 32-bit
    // number and passes.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

CTableDlg::CTableDlg(const Values& shown, QWidget* parent) : QDialog(parent), chosen(shown) {
    BuildDialog(*this, tr("Settings - Table"), QSize(186, 175), kControls);
    // accept is virtual, so the click reaches CTableDlg::accept and its checks although QDialog's
    // is named here.
    connect(Find<QPushButton>(*this, "ok"), &QPushButton::clicked, this, &QDialog::accept);
    connect(Find<QPushButton>(*this, "cancel"), &QPushButton::clicked, this, &QDialog::reject);

    // BuildDialog has to run first, since it gives the controls the names they are found by.
    columns = Find<QLineEdit>(*this, "columns");
    lines = Find<QLineEdit>(*this, "lines");
    size = Find<QLineEdit>(*this, "size");
    columns->setText(QString::number(shown.columns));
    lines->setText(QString::number(shown.lines));
    size->setText(QString::number(shown.size));
    const struct {
        const char* arrows;
        QLineEdit* field;
        int lower;
        int upper;
    } arrows[] = {{"columnsArrows", columns, ViewConfig::kMinDimension, ViewConfig::kMaxDimension},
                  {"linesArrows", lines, ViewConfig::kMinDimension, ViewConfig::kMaxDimension},
                  {"sizeArrows", size, kSmallestSize, kLargestSize}};
    for (const auto& each : arrows) {
        auto* upDown = Find<UpDown>(*this, each.arrows);
        upDown->SetBuddy(each.field);
        upDown->SetRange(each.lower, each.upper);
    }

    backgroundSample = Find<ColorSample>(*this, "backgroundSample");
    lineColorSample = Find<ColorSample>(*this, "lineColorSample");
    backgroundSample->SetColor(shown.background);
    lineColorSample->SetColor(shown.lineColor);
    // Changes the sample alone: chosen gets the colour in accept(), so Cancel drops it.
    connect(Find<QPushButton>(*this, "changeBackground"), &QPushButton::clicked, this,
            [this] { backgroundSample->ChooseColor(); });
    connect(Find<QPushButton>(*this, "changeLineColor"), &QPushButton::clicked, this,
            [this] { lineColorSample->ChooseColor(); });
}

void CTableDlg::accept() {
    const std::pair<int, int> dimensions{ViewConfig::kMinDimension, ViewConfig::kMaxDimension};
    // The fields are checked one by one and the first refusal ends the call, so the user gets one
    // message at a time and chosen keeps its old values. With columns good and lines empty, the
    // size is not looked at.
    const std::optional<std::int32_t> columnCount = Number(columns, dimensions);
    if (!columnCount) {
        return;
    }
    const std::optional<std::int32_t> lineCount = Number(lines, dimensions);
    if (!lineCount) {
        return;
    }
    const std::optional<std::int32_t> cellSize = Number(size);
    if (!cellSize) {
        return;
    }
    chosen = {*columnCount, *lineCount, *cellSize, backgroundSample->Color(),
              lineColorSample->Color()};
    QDialog::accept();
}

std::optional<std::int32_t> CTableDlg::Number(QLineEdit* field,
                                              std::optional<std::pair<int, int>> range) {
    const std::optional<std::int32_t> value = ParseInteger(field->text());
    QString refusal;
    if (!value) {
        refusal = tr("Please enter an integer.");
    } else if (range && (*value < range->first || *value > range->second)) {
        //: The lowest and the highest number the field takes.
        refusal =
            tr("Please enter an integer between %1 and %2.").arg(range->first).arg(range->second);
    } else {
        return value;
    }
    framework::AppMessageBox(refusal, QMessageBox::Ok, QMessageBox::Warning);
    // The whole text is selected so that the next typing replaces it.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return std::nullopt;
}
