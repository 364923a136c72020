/*
 * Passes 16-bit mono samples to libsndfile in one call and turns a failed open, a short write or a
 * failed close into a text, where an empty text means success.
 */
#include "tools/sfx/WavWriter.h"

#include <sndfile.h>

namespace Quibblix::Sfx {

std::string WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return sf_strerror(nullptr);
    const sf_count_t written = sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    // The message is fetched before sf_close, because the handle is gone afterwards.
    std::string error = written == sf_count_t(samples.size()) ? std::string() : std::string(sf_strerror(file));
    if (sf_close(file) != 0 && error.empty())
        error = "closing failed";
    return error;
}

} // namespace Quibblix::Sfx
