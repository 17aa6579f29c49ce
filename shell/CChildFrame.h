#pragma once

#include "document_windows/ChildFrame.h"
#include "shell/ChildFrameAccessible.h"

// The frame of one document window, made by the document template with the document icon;
// like every child frame it is always shown maximized inside the main window.
class CChildFrame : public framework::ChildFrame {
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* parent = nullptr) : framework::ChildFrame(parent) {
        InstallChildFrameAccessible();
    }
};
