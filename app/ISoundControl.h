#pragma once

namespace Quibblix::App {

// The two sound values that the settings file stores but does not own: the platform's master
// volume (0..1) and the sound manager's switch for all effects. The sound layer implements it.
class ISoundControl {
public:
    virtual ~ISoundControl() = default;
    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool on) = 0;
};

// Holds the two values until a sound layer takes them over.
class SoundControlValues : public ISoundControl {
public:
    float MasterVolume() const override { return masterVolume; }
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    bool IsOn() const override { return isOn; }
    void SetIsOn(bool on) override { isOn = on; }

private:
    float masterVolume = 1.0f;
    bool isOn = true;
};

} // namespace Quibblix::App
