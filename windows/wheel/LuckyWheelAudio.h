#pragma once

#include <QString>

namespace Quibblix::App {
class SoundClips;
class SoundManager;
} // namespace Quibblix::App

namespace Quibblix::Windows::Wheel {

// The wheel's sounds: one-shots (the tick, the hit) and the spinning loop, whose volume follows
// the wheel's speed.
class ILuckyWheelAudio {
public:
    virtual ~ILuckyWheelAudio() = default;
    virtual void PlayOnce(const QString& clip) = 0;
    virtual void StartLoop(const QString& clip) = 0;
    virtual void SetLoopVolume(const QString& clip, float volume) = 0;
    virtual void StopLoop(const QString& clip) = 0;
};

// The wheel's sounds through the game's sound manager and clips.
class LuckyWheelAudio : public ILuckyWheelAudio {
public:
    LuckyWheelAudio(App::SoundManager& sounds, const App::SoundClips& clips) : sounds(sounds), clips(clips) {}

    void PlayOnce(const QString& clip) override;
    void StartLoop(const QString& clip) override;
    void SetLoopVolume(const QString& clip, float volume) override;
    void StopLoop(const QString& clip) override;

private:
    App::SoundManager& sounds;
    const App::SoundClips& clips;
};

} // namespace Quibblix::Windows::Wheel
