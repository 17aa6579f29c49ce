#include "shell/AccessibilityBridgeMessages.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

QStringList& Printed() {
    static QStringList printed;
    return printed;
}

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    Printed().append(message);
}

} // namespace

// Qt's note of a screen reader's late answer to a key is dropped; every other message,
// warnings of the bridge included, reaches the handler that was there before.
TEST(AccessibilityBridgeMessages, DropOnlyTheLateKeyReply) {
    qInstallMessageHandler(&Record);
    DropLateScreenReaderKeyReplies();
    // As Qt 6.4 prints them.
    qWarning("QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.NoReply\" \"Did not "
             "receive a reply.\"");
    qWarning("QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.ServiceUnknown\"");
    qWarning("QTextCursor::setPosition: Position '2593' out of range");
    qInstallMessageHandler(nullptr);
    ASSERT_EQ(Printed().size(), 2);
    EXPECT_TRUE(Printed()[0].contains("ServiceUnknown"));
    EXPECT_TRUE(Printed()[1].startsWith("QTextCursor::setPosition"));
}
