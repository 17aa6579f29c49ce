#pragma once

#include "dialogs/CResultsDlg.h"
#include "game_session/GameEvents.h"

// The rows of a game's results as the results window shows them, in the user's language: the
// names as the players typed them, the core's words and the figures in the window's patterns.
// Untranslated, the rows are EnglishRows(results). A computer's name given (another
// program's) is shown in place of "Computer".
CResultsDlg::Rows ShownResults(const ResultRows& results, const QString& computerName = {});
