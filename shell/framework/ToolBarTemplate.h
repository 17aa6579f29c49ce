#pragma once

#include <QSize>
#include <QString>
#include <vector>

namespace framework {

// A toolbar: its buttons' commands in order (kSeparator for a gap) and the image strip that
// holds one button image after the other, from left to right, for each button that is not a
// separator.
struct ToolBarTemplate {
    static constexpr int kSeparator = 0;

    int id = 0;
    QSize buttonSize;
    QString imagePath;
    std::vector<int> buttons;
};

} // namespace framework
