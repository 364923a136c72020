#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quibblix::Sfx {

// Writes mono 16-bit samples as a WAV file; returns the library's message on failure, else "".
std::string WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

} // namespace Quibblix::Sfx
