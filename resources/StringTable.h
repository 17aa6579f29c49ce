#pragma once

#include <QString>

namespace resources {

// The string with the id; empty when the table has none.
QString LoadString(int id);
// A command's status-bar prompt: its string up to the line break.
QString CommandPrompt(int id);
// A command's tooltip: its string after the line break (empty when it has none).
QString CommandTip(int id);

} // namespace resources
