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
