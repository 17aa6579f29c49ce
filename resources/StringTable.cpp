#include "resources/StringTable.h"

#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QHash>

namespace resources {

namespace {

constexpr const char* kContext = "StringTable";

// The status bar's texts are marked for translation. The program's name stays as it is, and
// so does the document string: it names the file type to the desktop and new files.
QHash<int, const char*> BuildTable() {
    return {
        {IDR_MAINFRAME, "Quorvel"},
        {IDR_QUORVTYPE,
         "\nQuorve\nQuorvel\nQuorvel Files (*.qvg)\n.qvg\nQuorvel.Document\nQuorvel Document"},
        {IDS_APP_TITLE, "Quorvel"},
        {IDS_IDLE_MESSAGE, QT_TRANSLATE_NOOP("StringTable", "For Help, press F1")},
        //: The status bar's sign that Caps Lock is on.
        {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("StringTable", "CAP")},
        //: The status bar's sign that Num Lock is on.
        {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("StringTable", "NUM")},
        //: The status bar's sign that Scroll Lock is on.
        {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("StringTable", "SCRL")},
    };
}

} // namespace

QString LoadString(int id) {
    static const QHash<int, const char*> table = BuildTable();
    const char* text = table.value(id);
    return text == nullptr ? QString() : QCoreApplication::translate(kContext, text);
}

} // namespace resources
