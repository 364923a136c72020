#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quibblix::Platform {

class AudioOutput;

// A decoded sound, held by the audio output as one buffer. Without a working output the clip
// keeps only its facts (name, length), so that everything above runs the same, silently.
class AudioClip {
public:
    // 16-bit samples, interleaved when there are two channels. Mono clips can be panned.
    AudioClip(AudioOutput& output, QString name, int sampleRate, int channels, const std::vector<int16_t>& samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Any file the sound-file library reads (WAV, FLAC, Ogg). The clip is named after the file
    // without its folder and extension. Returns none and logs why when the file cannot be used.
    static std::shared_ptr<AudioClip> Load(AudioOutput& output, const QString& path);

    const QString& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    float DurationSec() const { return float(frames) / float(sampleRate); }
    // The output's buffer, 0 when there is none.
    unsigned BufferId() const { return buffer; }

private:
    QString name;
    int sampleRate;
    int channels;
    int64_t frames;
    unsigned buffer = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Quibblix::Platform
