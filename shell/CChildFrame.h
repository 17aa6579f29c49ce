#pragma once

#include "shell/ChildFrameAccessible.h"
#include "shell/framework/ChildFrame.h"

// The frame of one document window, made by the document template with the document icon;
// like every child frame it is always shown maximized inside the main window.
class CChildFrame : public framework::ChildFrame {
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* parent = nullptr) : framework::ChildFrame(parent) {
        InstallChildFrameAccessible();
    }
};
