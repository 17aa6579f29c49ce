#pragma once

#include <QKeySequence>
#include <vector>

namespace framework {

// A key that sends a command to the main window, whatever has the focus inside it.
struct Accelerator {
    QKeySequence key;
    int id = 0;
};

struct AcceleratorTable {
    int id = 0;
    std::vector<Accelerator> keys;
};

} // namespace framework
