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

namespace {

double Luminance(framework::ColorRef colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The red channel is the lowest byte of a colour reference.
    return 0.2126 * linear(Channel(colour, 0)) + 0.7152 * linear(Channel(colour, 8)) +
           0.0722 * linear(Channel(colour, 16));
}

constexpr double kReadableContrast = 4.5;

} // namespace

double ContrastRatio(framework::ColorRef a, framework::ColorRef b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

framework::ColorRef ReadableOn(framework::ColorRef symbol, framework::ColorRef background) {
    const framework::ColorRef own = symbol & 0x00FFFFFFu;
    if (ContrastRatio(own, background) >= kReadableContrast) {
        return own;
    }
    return ContrastRatio(0x00FFFFFF, background) >= ContrastRatio(0, background) ? 0x00FFFFFF : 0;
}

namespace {

framework::ColorRef Faint(framework::ColorRef colour, framework::ColorRef background) {
    framework::ColorRef faint = 0;
    for (const int shift : {0, 8, 16}) {
        const int from = Channel(background, shift);
        const int channel = from + (Channel(colour, shift) - from) * 2 / 5;
        faint |= static_cast<framework::ColorRef>(channel) << shift;
    }
    return faint;
}

// A third of the distance the mark colours keep from the background, less what two fifths
// of it leave: still plain to see.
constexpr int kFaintestDistance = 96;

} // namespace

framework::ColorRef HintColour(framework::ColorRef symbol, framework::ColorRef background,
                               std::optional<framework::ColorRef> frame) {
    const framework::ColorRef ground = background & 0x00FFFFFFu;
    const framework::ColorRef own = Faint(symbol & 0x00FFFFFFu, ground);
    if (ColourDistance(own, ground) >= kFaintestDistance) {
        return own;
    }
    return Faint(MarkColour({ground, symbol}, frame), ground);
}
