#include "resources/StringTable.h"

#include "resources/ResourceIds.h"

#include <QHash>

namespace resources {

namespace {

QHash<int, QString> BuildTable() {
    return {
        {IDR_MAINFRAME, "Quorvel"},
        {IDR_QUORVTYPE,
         "\nQuorve\nQuorvel\nQuorvel Files (*.qvg)\n.qvg\nQuorvel.Document\nQuorvel Document"},
        {IDS_APP_TITLE, "Quorvel"},
        {IDS_IDLE_MESSAGE, "For Help, press F1"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
    };
}

} // namespace

QString LoadString(int id) {
    static const QHash<int, QString> table = BuildTable();
    return table.value(id);
}

} // namespace resources
