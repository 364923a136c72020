/*
 * Decodes sound files to 16-bit samples and hands them to OpenAL as one buffer per clip. Load
 * validates the file and then calls the constructor, which leaves the buffer at 0 when the output
 * is unavailable or OpenAL reports an error.
 */
#include "platform/audio/AudioClip.h"

#include "common/Log.h"
#include "platform/audio/AudioOutput.h"

#include <AL/al.h>
#include <QFile>
#include <QFileInfo>
#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform {

AudioClip::AudioClip(AudioOutput& output, QString name, int sampleRate, int channels, const std::vector<int16_t>& samples)
    : name(std::move(name)), sampleRate(sampleRate), channels(channels), frames(int64_t(samples.size()) / channels)
{
    if (!output.IsAvailable() || samples.empty())
        return;
    // Clears an error left by earlier calls, so the next check sees only that of alGenBuffers.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        buffer = 0;
        return;
    }
    // The size is in bytes over all channels. OpenAL copies the samples, so the vector need not
    // outlive this call.
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
}

AudioClip::~AudioClip()
{
    if (buffer != 0)
        alDeleteBuffers(1, &buffer);
}

std::shared_ptr<AudioClip> AudioClip::Load(AudioOutput& output, const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr) {
        Common::Log::Warning(u"Sound clip not loaded: '%1': %2"_s.arg(path, QString::fromUtf8(sf_strerror(nullptr))));
        return nullptr;
    }
    // Also keeps a channel count of 0 from reaching the constructor, which divides by it.
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0) {
        sf_close(file);
        Common::Log::Warning(u"Sound clip not loaded: '%1': %2 channels, %3 frames (1 or 2 channels needed)"_s
                                 .arg(path).arg(info.channels).arg(info.frames));
        return nullptr;
    }
    std::vector<int16_t> samples(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    // Decoding may stop early: 900 stereo frames read out of 1000 leave 1800 samples.
    samples.resize(size_t(read) * size_t(info.channels));
    return std::make_shared<AudioClip>(output, QFileInfo(path).completeBaseName(), info.samplerate, info.channels, samples);
}

} // namespace Quibblix::Platform
