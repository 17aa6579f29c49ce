/*
 * Returns the current local date, read once so its three fields agree.
 */
#include "document_windows/LocalDate.h"

#include <QDate>

namespace framework {

LocalDate Today() {
    const QDate today = QDate::currentDate();
    return {today.day(), today.month(), today.year()};
}

} // namespace framework
