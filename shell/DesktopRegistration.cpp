#include "shell/DesktopRegistration.h"

#include "document_windows/NativePath.h"
#include "files/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <string_view>
#include <utility>

// The packaging files are built into the program's static library, whose resource
// initialiser the linker would otherwise drop; the macro must be used outside namespaces.
static void InitPackagingResources() {
    Q_INIT_RESOURCE(packaging);
}

namespace {

const QString kDesktopFile = QString("applications/%1.desktop").arg(DesktopRegistration::kEntryId);
const QString kMimeFile = "mime/packages/quorvel.xml";
const QString kAppIcon = "icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg";
const QString kMimeIcon = "icons/hicolor/scalable/mimetypes/application-x-quorvel-game.svg";
// The line that marks a menu entry as written by this program.
const QByteArray kOwnEntryMark = "X-Quorvel-Registered=true";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Resource(const QString& name) {
    return ReadAll(":/packaging/" + name);
}

bool IsOwnEntry(const QByteArray& entry) {
    const QList<QByteArray> lines = entry.split('\n');
    return std::any_of(lines.begin(), lines.end(),
                       [](const QByteArray& line) { return line.trimmed() == kOwnEntryMark; });
}

// Whether one of the system's data folders ($XDG_DATA_DIRS) holds the file.
bool SystemProvides(const QString& relativePath) {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return folder != home && QFileInfo::exists(folder + "/" + relativePath);
    });
}

// Replaces the file with `content` as a whole or leaves it as it was.
bool WriteWhole(const QString& target, const QByteArray& content) {
    if (!QDir().mkpath(QFileInfo(target).path())) {
        return false;
    }
    // Through the checked writer: a file left empty by a full disk would count as installed.
    return !WriteFileAtomically(
        framework::FileSystemPath(target),
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

} // namespace

DesktopRegistration::DesktopRegistration(QString executablePath)
    : executable(std::move(executablePath)) {}

QString DesktopRegistration::ExecArgument(const QString& path) {
    QString quoted = "\"";
    for (const QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    // The key's value is itself an escaped string, and '%' starts a field code.
    quoted.replace("\\", "\\\\");
    quoted.replace("%", "%%");
    return quoted;
}

bool DesktopRegistration::InstallOnce(const QString& relativePath,
                                      const QByteArray& content) const {
    if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativePath).isEmpty()) {
        return true;
    }
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (home.isEmpty() || content.isEmpty()) {
        return false;
    }
    return WriteWhole(home + "/" + relativePath, content);
}

QByteArray DesktopRegistration::MenuEntry() const {
    // A line break cannot stand in a desktop entry's value.
    if (executable.isEmpty() || executable.contains('\n') || executable.contains('\r')) {
        return {};
    }
    // The packaged entry starts the launcher from the PATH; this one starts the launcher
    // beside this very program, or the program itself where it has none.
    const QFileInfo launcher(QFileInfo(executable).path() + "/quorvel-launcher");
    const QString program = launcher.isExecutable() ? launcher.filePath() : executable;
    QString tryExec = program;
    tryExec.replace("\\", "\\\\");
    QByteArray entry = Resource(QString(kEntryId) + ".desktop");
    entry.replace("\nTryExec=quorvel-launcher\n", ("\nTryExec=" + tryExec + "\n").toUtf8());
    entry.replace("\nExec=quorvel-launcher %F\n",
                  ("\nExec=" + ExecArgument(program) + " %F\n").toUtf8());
    entry.replace("[Desktop Entry]\n", "[Desktop Entry]\n" + kOwnEntryMark + "\n");
    return entry;
}

bool DesktopRegistration::RegisterMenuEntry() const {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (home.isEmpty()) {
        return false;
    }
    const QString target = home + "/" + kDesktopFile;
    const QByteArray present = ReadAll(target);
    const bool ours = IsOwnEntry(present);
    if (SystemProvides(kDesktopFile)) {
        return !ours || QFile::remove(target);
    }
    if (QFileInfo::exists(target) && !ours) {
        return true;
    }
    const QByteArray entry = MenuEntry();
    if (entry.isEmpty()) {
        return false;
    }
    return present == entry || WriteWhole(target, entry);
}

bool DesktopRegistration::RegisterForUser() const {
    InitPackagingResources();
    bool complete = InstallOnce(kAppIcon, Resource("icons/org.quorvel.Quorvel.svg"));
    complete = InstallOnce(kMimeIcon, Resource("icons/application-x-quorvel-game.svg")) && complete;

    const bool mimeKnown =
        !QStandardPaths::locate(QStandardPaths::GenericDataLocation, kMimeFile).isEmpty();
    if (!mimeKnown) {
        if (InstallOnce(kMimeFile, Resource("quorvel-mime.xml"))) {
            const QString update = QStandardPaths::findExecutable("update-mime-database");
            const QString mimeFolder =
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mime";
            if (!update.isEmpty()) {
                QProcess::startDetached(update, {mimeFolder});
            }
        } else {
            complete = false;
        }
    }
    return RegisterMenuEntry() && complete;
}
