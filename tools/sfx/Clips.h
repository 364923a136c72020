#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quibblix::Sfx {

struct ClipRecipe {
    // The file name without extension, which is also the name the game asks for.
    std::string name;
    std::vector<int16_t> (*make)();
};

// Every sound clip of the game, mono at SAMPLE_RATE.
const std::vector<ClipRecipe>& AllClips();

} // namespace Quibblix::Sfx
