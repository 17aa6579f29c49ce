#pragma once

#include "game_session/GameEvents.h"

#include <QFont>
#include <cstdint>
#include <span>

class QPainter;

// View > Move Numbers: each stone's number in the order of the moves, drawn small in the
// bottom right of its cell, over the stones and their marks.
QFont MoveNumberFont(std::int32_t cellSize);
// Draws the numbers of `moves` with the painter in document coordinates, in `ink`.
void DrawMoveNumbers(QPainter& painter, std::span<const Move> moves, std::int32_t cellSize,
                     const QColor& ink);
