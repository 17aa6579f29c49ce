#pragma once

#include <QByteArray>
#include <QString>

// Tells the desktop about the program for the current user, as Linux desktops learn of
// programs: the file type of saved games ("*.qvg", "Quorvel Document") with its icon, and
// the program's entry in the application menus, which opens such files. The file type and
// the icons are written under the user's data folder ($XDG_DATA_HOME) only when neither the
// user's nor the system's data folders hold them already, for example after an installation.
//
// The menu entry is marked as written here, so that a later run knows it as its own: it is
// rewritten when it names another program (the program was moved or another build runs),
// and removed when a system-wide installation provides the entry, which it would hide. An
// entry without the mark (the user's own, or an installation into the user's folder) is
// left alone.
class DesktopRegistration {
public:
    // The name of the program's menu entry without ".desktop": the desktop file name the
    // program gives Qt, which Wayland compositors take as its application id. On X11 the
    // entry's StartupWMClass names the window class instead, the application's name.
    static constexpr const char* kEntryId = "org.quorvel.Quorvel";

    // The program that the menu entry starts: the launcher beside it when there is one,
    // otherwise the program itself.
    explicit DesktopRegistration(QString executablePath);

    // Writes what is missing and, when the file type was written, starts the refresh of the
    // user's MIME cache without waiting for it. Never fails the caller: returns whether
    // everything is now in place.
    bool RegisterForUser() const;

    // The executable as one argument of a desktop entry's Exec key: quoted and escaped so
    // that any path reads back unchanged.
    static QString ExecArgument(const QString& path);

private:
    bool InstallOnce(const QString& relativePath, const QByteArray& content) const;
    bool RegisterMenuEntry() const;
    // The user's menu entry for this program; empty when its path cannot stand in one.
    QByteArray MenuEntry() const;

    QString executable;
};
