#pragma once

#include <QString>

// Tells the desktop about the program for the current user, as Linux desktops learn of
// programs: the file type of saved games ("*.qvg", "Quorvel Document") with its icon, and
// the program's entry in the application menus, which opens such files. Each piece is
// written under the user's data folder ($XDG_DATA_HOME) only when neither the user's nor
// the system's data folders hold it already, for example after an installation.
class DesktopRegistration {
public:
    // The program that the menu entry starts.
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

    QString executable;
};
