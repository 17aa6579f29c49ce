#pragma once

#include "document_windows/ColorRef.h"

#include <initializer_list>
#include <optional>

// How far apart two colours look: the difference of their channels weighted by the mean red
// ("redmean"), a cheap stand-in for a perceptual difference; 0 for equal colours, about 765
// for black and white.
int ColourDistance(framework::ColorRef a, framework::ColorRef b);

// The colour for a mark drawn on and beside the given colours (the background, the symbol
// it marks): of a few plain colours, the one whose nearest given colour is farthest away,
// leaving out `other`, the colour of another mark that must look different. Any background
// and symbol colours leave a choice more than a third of black to white away from both.
framework::ColorRef MarkColour(std::initializer_list<framework::ColorRef> against,
                               std::optional<framework::ColorRef> other = std::nullopt);

// The contrast ratio of two colours from their relative luminances (sRGB), as accessibility
// guidelines count it: from 1 for equal colours to 21 for black on white.
double ContrastRatio(framework::ColorRef a, framework::ColorRef b);

// The symbol's own colour where it stands out at least 4.5 : 1 from the background, else white
// or black, whichever stands out more (one of them always reaches 4.5 : 1).
framework::ColorRef ReadableOn(framework::ColorRef symbol, framework::ColorRef background);

// The colour of a hint's faint symbol: the side's own colour two fifths of the way from the
// background; where that would hardly show, the mark colour apart from the background, the
// side's colour and `frame` (the last move's mark), as faint.
framework::ColorRef HintColour(framework::ColorRef symbol, framework::ColorRef background,
                               std::optional<framework::ColorRef> frame);
