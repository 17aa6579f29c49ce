#pragma once

#include "settings/Behaviour.h"

#include <cstdint>
#include <optional>

// What quorvel-engine's command line asks for.
struct EngineCommandLine {
    // Set when the program ends at once: it has answered --help or --version, or told what is
    // wrong with the command line.
    std::optional<int> exitStatus;
    // The computer's behaviour at start (--behaviour N).
    std::int32_t behaviour = CodeOf(Behaviour::Master);

    static EngineCommandLine Read(int argc, const char* const* argv);
};
