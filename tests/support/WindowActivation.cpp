/*
 * Requests activation if needed, then keeps processing events, because the change reaches
 * QApplication through the event loop.
 */
#include "tests/support/WindowActivation.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testsupport {

bool ActivateAndWait(QWidget* window) {
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
    }
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

} // namespace testsupport
