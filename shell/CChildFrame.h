#pragma once

#include "shell/framework/ChildFrame.h"

// The frame of one document window: always shown maximized inside the main window, with
// the document icon.
class CChildFrame : public framework::ChildFrame {
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* parent = nullptr);
};
