#pragma once

#include "dialogs/ColorSampleDialog.h"

#include <cstdint>

namespace framework {
class UpDown;
}

// "Settings - Table": the table's columns, lines and cell size, each with arrows, and its
// background and line colours, each shown in a sample and changed with the colour chooser.
// The samples are repainted from a timer, so that they show their colour again after the
// platform has redrawn the fields.
class CTableDlg : public ColorSampleDialog {
    Q_OBJECT

public:
    static constexpr unsigned kSampleTimer = 2;

    explicit CTableDlg(QWidget* parent = nullptr);

    framework::ColorRef lineColor = 0;
    framework::ColorRef background = 0;
    framework::UpDown* sizeSpin = nullptr;
    framework::UpDown* linesSpin = nullptr;
    framework::UpDown* columnsSpin = nullptr;
    std::int32_t columns = 0;
    std::int32_t lines = 0;
    std::int32_t size = 0;

protected:
    void DoDataExchange(framework::DataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void PaintSamples() override;

    framework::ColorSample backgroundSample;
    framework::ColorSample lineColorSample;
};
