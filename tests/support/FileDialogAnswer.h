#pragma once

#include "tests/support/ModalAnswerer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// Answers a file dialog as a user does: the type chosen (when given), then the name typed in
// its folder. The dialog's types are handed back in `filters` (when given).
ModalAnswerer::Action ChooseFile(const QString& path, const QString& filter = {},
                                 QStringList* filters = nullptr);

// The bytes of a file; none when it cannot be read.
QByteArray ReadAll(const QString& path);

} // namespace testsupport
