#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace framework {

// The most recently opened or saved files, newest first, kept in the program's QSettings
// (organisation "Local AppWizard-Generated Applications", application "Quorvel") in the group
// "Recent File List" as File1 .. FileN. Every change is written at once.
class RecentFileList : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultSize = 5;

    explicit RecentFileList(int size = kDefaultSize, QObject* parent = nullptr);

    // Puts the file first (as an absolute path), removing an older entry of it, and drops the
    // entries beyond the size.
    void Add(const QString& path);
    void Remove(int index);
    void Remove(const QString& path);

    const QStringList& Entries() const { return entries; }

    // The menu text of an entry: "&1 /path/to/file.qvg" (ampersands of the path doubled).
    QString MenuText(int index) const;

    void Load();
    void Save() const;

signals:
    void changed();

private:
    int size;
    QStringList entries;
};

} // namespace framework
