#pragma once

#include "document_windows/ColorRef.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class ColorSample;
class QLineEdit;

// "Settings - Table": the table's columns, lines and cell size, each with arrows, and its
// background and line colours, each shown in a sample and changed with the colour chooser.
// OK takes the numbers only when each is an integer and the columns and lines are ones a
// table can have; otherwise the user is told, the field gets the focus and the dialog stays.
class CTableDlg : public QDialog {
    Q_OBJECT

public:
    struct Values {
        std::int32_t columns = 0;
        std::int32_t lines = 0;
        std::int32_t size = 0;
        framework::ColorRef background = 0;
        framework::ColorRef lineColor = 0;
    };

    explicit CTableDlg(const Values& shown, QWidget* parent = nullptr);

    // What the dialog was closed with; the values shown until OK took the controls.
    const Values& Chosen() const { return chosen; }

    void accept() override;

private:
    // The integer in the field (within the range, if one is given); nothing once the user has
    // been told what the field must hold.
    std::optional<std::int32_t> Number(QLineEdit* field,
                                       std::optional<std::pair<int, int>> range = {});

    Values chosen;
    QLineEdit* columns = nullptr;
    QLineEdit* lines = nullptr;
    QLineEdit* size = nullptr;
    ColorSample* backgroundSample = nullptr;
    ColorSample* lineColorSample = nullptr;
};
