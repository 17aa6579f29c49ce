#pragma once

#include <QString>

// What a command is for, shown when the user asks for help on its menu item or toolbar
// button (Shift+F1, then a click on it). Empty for an identifier that is not a command.
QString ContextHelpText(int commandId);
