#pragma once

#include <QString>

class QDialog;

// A dialog whose figures are labels beside caption labels ("Winner" / "Computer"), as
// assistive technology reads it: each caption label made the buddy of the value label after
// it, so that the two are one pair and not loose text, and the pairs as one text for the
// dialog's description, which screen readers speak when the dialog opens
// ("Winner: Computer. Moves: 5 + 4").
void BindCaptionsToValues(QDialog& dialog);
QString CaptionedValues(const QDialog& dialog);
