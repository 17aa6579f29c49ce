/*
 * Keeps the Caps Lock and Num Lock panes of the status bar in step with the keyboard on X11. An
 * event filter on the application turns key events into a State, and Show hands each member to its
 * pane. On other platforms the filter is not installed, so the panes change only through calls of
 * Show from elsewhere.
 */
#include "shell/LockKeyIndicators.h"

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace {

// X11 modifier bits: Lock is Caps Lock; Num Lock is bound to Mod2 on every usual keymap.
constexpr unsigned kX11LockMask = 1u << 1;
constexpr unsigned kX11Mod2Mask = 1u << 4;

QLabel* AddPane(QStatusBar* statusBar, int textId) {
    const QString text = resources::LoadString(textId);
    auto* pane = new QLabel(statusBar);
    pane->setObjectName(text);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    // The width is reserved for the full text, so the neighbouring panes do not move when this one
    // goes blank.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 8);
    // The label's own text is empty while the lock is off, so the text to bring back is kept in a
    // property.
    pane->setProperty("indicatorText", text);
    statusBar->addPermanentWidget(pane);
    return pane;
}

// A state without a value leaves the pane as it was, which is not the same as off.
void ShowPane(QLabel* pane, const std::optional<bool>& on) {
    if (on.has_value()) {
        pane->setText(*on ? pane->property("indicatorText").toString() : QString());
    }
}

} // namespace

LockKeyIndicators::LockKeyIndicators(QStatusBar* statusBar)
    : QObject(statusBar), caps(AddPane(statusBar, resources::ID_INDICATOR_CAPS)),
      num(AddPane(statusBar, resources::ID_INDICATOR_NUM)),
      scroll(AddPane(statusBar, resources::ID_INDICATOR_SCRL)),
      x11(QGuiApplication::platformName() == "xcb") {
    if (x11) {
        qApp->installEventFilter(this);
    }
}

LockKeyIndicators::State LockKeyIndicators::FromX11Event(unsigned nativeModifiers, int key,
                                                         bool press) {
    State state;
    state.caps = (nativeModifiers & kX11LockMask) != 0;
    state.num = (nativeModifiers & kX11Mod2Mask) != 0;
    // With Caps Lock off, its press arrives with the Lock bit clear: caps is first false, then
    // turned to true. A release is taken as the bits tell it.
    if (press && key == Qt::Key_CapsLock) {
        state.caps = !*state.caps;
    }
    if (press && key == Qt::Key_NumLock) {
        state.num = !*state.num;
    }
    return state;
}

void LockKeyIndicators::Show(const State& state) {
    ShowPane(caps, state.caps);
    ShowPane(num, state.num);
    ShowPane(scroll, state.scroll);
}

bool LockKeyIndicators::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key events also reach the windows under the widgets; the widgets' are enough.
        if (watched->isWidgetType() && !key->isAutoRepeat()) {
            // Auto-repeat is left out above because a repeated press of a lock key would be turned
            // over again, though the lock switched only once.
            Show(FromX11Event(key->nativeModifiers(), key->key(),
                              event->type() == QEvent::KeyPress));
        }
    }
    return QObject::eventFilter(watched, event);
}
