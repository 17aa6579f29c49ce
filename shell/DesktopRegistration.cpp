#include "shell/DesktopRegistration.h"

#include "settings/AtomicFileWriter.h"
#include "shell/framework/NativePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <string_view>
#include <utility>

// The packaging files are built into the program's static library, whose resource
// initialiser the linker would otherwise drop; the macro must be used outside namespaces.
static void InitPackagingResources() {
    Q_INIT_RESOURCE(packaging);
}

namespace {

const QString kDesktopFile = "applications/org.quorvel.Quorvel.desktop";
const QString kMimeFile = "mime/packages/quorvel.xml";
const QString kAppIcon = "icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg";
const QString kMimeIcon = "icons/hicolor/scalable/mimetypes/application-x-quorvel-game.svg";

QByteArray Resource(const QString& name) {
    QFile file(":/packaging/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    const QString target = home + "/" + relativePath;
    if (!QDir().mkpath(QFileInfo(target).path())) {
        return false;
    }
    // Through the checked writer: a file left empty by a full disk would count as installed.
    return !WriteFileAtomically(
        framework::FileSystemPath(target),
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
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

    // The packaged entry starts "quorvel" from the PATH; this one starts this very program.
    // A line break cannot stand in a desktop entry's value, so such a path gets no entry.
    if (executable.isEmpty() || executable.contains('\n') || executable.contains('\r')) {
        return false;
    }
    QByteArray entry = Resource("org.quorvel.Quorvel.desktop");
    const QString exec = "Exec=" + ExecArgument(executable) + " %f";
    entry.replace("Exec=quorvel %f", exec.toUtf8());
    return InstallOnce(kDesktopFile, entry) && complete;
}
