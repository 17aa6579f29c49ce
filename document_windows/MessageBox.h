#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace framework {

// The caption of the application's message boxes, the program's title ("Quorvel"): set once
// at start-up, before the first message box.
void SetAppTitle(const QString& title);

// The application's message box: modal, captioned with the application title and owned by
// the active window. Without an icon given, a box with OK (or OK and Cancel) gets the
// warning icon and one with Yes and No the question icon. Returns the button pressed (Escape
// gives the Cancel, No or single OK button).
QMessageBox::StandardButton AppMessageBox(const QString& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                          QMessageBox::Icon icon = QMessageBox::NoIcon);

// A message box owned by a window, with its own caption and exactly the icon given.
QMessageBox::StandardButton OwnedMessageBox(QWidget* owner, const QString& text,
                                            const QString& caption,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::Icon icon = QMessageBox::NoIcon);

} // namespace framework
