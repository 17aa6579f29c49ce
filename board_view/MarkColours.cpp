#include "board_view/MarkColours.h"

#include <algorithm>
#include <cmath>

namespace {

// In the order they are preferred when two are as far away: magenta, orange, sky blue, red,
// yellow, green, white and black. Pure blue is left out: it is the colour of a five.
constexpr framework::ColorRef kCandidates[] = {0x00FF00FF, 0x000080FF, 0x00FFC800, 0x000000FF,
                                               0x0000FFFF, 0x0000A000, 0x00FFFFFF, 0x00000000};

int Channel(framework::ColorRef colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFFu);
}

} // namespace

int ColourDistance(framework::ColorRef a, framework::ColorRef b) {
    const double meanRed = (Channel(a, 0) + Channel(b, 0)) / 2.0;
    const double red = Channel(a, 0) - Channel(b, 0);
    const double green = Channel(a, 8) - Channel(b, 8);
    const double blue = Channel(a, 16) - Channel(b, 16);
    return static_cast<int>(std::sqrt((2.0 + meanRed / 256.0) * red * red + 4.0 * green * green +
                                      (2.0 + (255.0 - meanRed) / 256.0) * blue * blue));
}

framework::ColorRef MarkColour(std::initializer_list<framework::ColorRef> against,
                               std::optional<framework::ColorRef> other) {
    framework::ColorRef best = kCandidates[0];
    int bestDistance = -1;
    for (const framework::ColorRef candidate : kCandidates) {
        if (other.has_value() && (candidate == (*other & 0x00FFFFFFu))) {
            continue;
        }
        int nearest = 1 << 30;
        for (const framework::ColorRef colour : against) {
            nearest = std::min(nearest, ColourDistance(candidate, colour & 0x00FFFFFFu));
        }
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = candidate;
        }
    }
    return best;
}
