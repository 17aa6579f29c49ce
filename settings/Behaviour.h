#pragma once

#include "files/CoreText.h"

#include <array>
#include <cstdint>
#include <string_view>

// How the computer chooses among the cells its analyses propose. Files, settings and the
// engine's protocol keep the plain integer code (the enumerator's value); code reads it
// through BehaviourOf, which decides what any other stored value plays as.
enum class Behaviour : std::int32_t {
    Agressive = 0,
    Passive = 1,
    Careless = 2,
    Crazy = 3,
    Classic = 4,
    Master = 5, // looks ahead: the search of master_player/
};

inline constexpr std::array<Behaviour, 6> kBehaviours = {Behaviour::Agressive, Behaviour::Passive,
                                                         Behaviour::Careless,  Behaviour::Crazy,
                                                         Behaviour::Classic,   Behaviour::Master};

// The behaviour a stored code plays as: its own for 0 to 5, Classic for any other value.
constexpr Behaviour BehaviourOf(std::int32_t code) {
    return code >= 0 && code <= 5 ? static_cast<Behaviour>(code) : Behaviour::Classic;
}

constexpr std::int32_t CodeOf(Behaviour behaviour) {
    return static_cast<std::int32_t>(behaviour);
}

// The name the user sees: "Agressive", "Passive", "Careless", "Crazy", "Classic", "Master".
constexpr std::string_view NameOf(Behaviour behaviour) {
    switch (behaviour) {
    case Behaviour::Agressive:
        return CORE_TEXT("Core", "Agressive");
    case Behaviour::Passive:
        return CORE_TEXT("Core", "Passive");
    case Behaviour::Careless:
        return CORE_TEXT("Core", "Careless");
    case Behaviour::Crazy:
        return CORE_TEXT("Core", "Crazy");
    case Behaviour::Classic:
        return CORE_TEXT("Core", "Classic");
    case Behaviour::Master:
        return CORE_TEXT("Core", "Master");
    }
    return {};
}
