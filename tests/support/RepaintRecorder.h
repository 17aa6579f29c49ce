#pragma once

#include "board_view/CQuorvelView.h"

#include <QPointer>
#include <QRect>
#include <vector>

namespace testsupport {

// Writes down every repaint area the view asks for, in viewport coordinates and in order,
// as the view asks (before Qt merges and clips them into paint events).
class RepaintRecorder {
public:
    explicit RepaintRecorder(CQuorvelView& view) : view(&view) {
        view.SetRepaintObserver([this](const QRect& area) { areas.push_back(area); });
    }
    ~RepaintRecorder() {
        if (view) {
            view->SetRepaintObserver({});
        }
    }
    RepaintRecorder(const RepaintRecorder&) = delete;
    RepaintRecorder& operator=(const RepaintRecorder&) = delete;

    std::vector<QRect> areas;

private:
    QPointer<CQuorvelView> view;
};

} // namespace testsupport
