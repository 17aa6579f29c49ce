/*
 * Filters one Qt warning out of the message stream by installing Handler in front of the handler
 * already there.
 */
#include "shell/AccessibilityBridgeMessages.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler& PreviousHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QSpiApplication::keyEventError")) &&
        message.contains(QLatin1String("org.freedesktop.DBus.Error.NoReply"))) {
        return;
    }
    if (PreviousHandler() != nullptr) {
        PreviousHandler()(type, context, message);
    }
}

} // namespace

void DropLateScreenReaderKeyReplies() {
    // A static's initializer runs once; a second install would make Handler its own predecessor
    // and recurse without end.
    static const bool installed = [] {
        PreviousHandler() = qInstallMessageHandler(&Handler);
        return true;
    }();
    (void)installed;
}
