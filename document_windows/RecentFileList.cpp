/*
 * Keeps a bounded list of absolute paths in memory and mirrors it in the settings. Add and Remove
 * change the entries, save them and then emit changed, so a listener sees a list that Save has
 * already handled. Load has to run before the first Add, because Save rewrites every slot from
 * memory and would clear what was stored.
 */
#include "document_windows/RecentFileList.h"

#include "document_windows/NativePath.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace framework {

namespace {

constexpr auto kOrganisation = "Local AppWizard-Generated Applications";
constexpr auto kApplication = "Quorvel";
constexpr auto kGroup = "Recent File List";

QString Key(int index) {
    return QString("File%1").arg(index + 1);
}

// A path is stored as text, unless its file name is not valid UTF-8: the settings file would
// turn those bytes into U+FFFD, so that path is stored as its bytes.
QVariant Stored(const QString& path) {
    // The two encodings differ when the path holds an escaped byte: U+DCE9 gives the byte E9 in
    // the first but not in the second.
    const QByteArray bytes = NativeFromPath(path);
    return bytes == path.toUtf8() ? QVariant(path) : QVariant(bytes);
}

QString Loaded(const QVariant& value) {
    return value.typeId() == QMetaType::QByteArray ? PathFromNative(value.toByteArray())
                                                   : value.toString();
}

} // namespace

// A size of 0 or less becomes 1, so Add can keep the entry it has just put in.
RecentFileList::RecentFileList(int size, QObject* parent)
    : QObject(parent), size(size > 0 ? size : 1) {}

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    // The absolute form makes a relative and a full name of one file the same entry; symbolic
    // links are not followed.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    entries.removeAll(absolute);
    entries.prepend(absolute);
    while (entries.size() > size) {
        entries.removeLast();
    }
    Save();
    emit changed();
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= entries.size()) {
        return;
    }
    entries.removeAt(index);
    Save();
    emit changed();
}

void RecentFileList::Remove(const QString& path) {
    // A path that is not listed gives index -1, which the other overload ignores.
    Remove(static_cast<int>(entries.indexOf(QFileInfo(path).absoluteFilePath())));
}

QString RecentFileList::MenuText(int index) const {
    if (index < 0 || index >= entries.size()) {
        return QString();
    }
    QString shown = QDir::toNativeSeparators(entries[index]);
    shown.replace("&", "&&");
    // The path is filled in last, so a "%1" within it is not taken for a place marker.
    return QString("&%1 %2").arg(index + 1).arg(shown);
}

void RecentFileList::Load() {
    QSettings settings(kOrganisation, kApplication);
    settings.beginGroup(kGroup);
    QStringList loaded;
    for (int index = 0; index < size; ++index) {
        const QString path = Loaded(settings.value(Key(index)));
        // Empty slots and repeated paths are skipped, so the entries after them move up.
        if (!path.isEmpty() && !loaded.contains(path)) {
            loaded.append(path);
        }
    }
    if (loaded != entries) {
        entries = loaded;
        emit changed();
    }
}

void RecentFileList::Save() const {
    QSettings settings(kOrganisation, kApplication);
    settings.beginGroup(kGroup);
    for (int index = 0; index < size; ++index) {
        if (index < entries.size()) {
            settings.setValue(Key(index), Stored(entries[index]));
        } else {
            // Clears slots left from a longer list: with size 5 and three entries, File4 and File5
            // go.
            settings.remove(Key(index));
        }
    }
}

} // namespace framework
