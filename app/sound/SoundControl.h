#pragma once

#include "app/ISoundControl.h"
#include "app/sound/SoundManager.h"
#include "platform/audio/IMasterVolume.h"

namespace Quibblix::App {

// What the settings call the volume and the switch for all sounds: the output's master volume
// and the sound manager's switch.
class SoundControl : public ISoundControl {
public:
    SoundControl(Platform::IMasterVolume& output, SoundManager& soundManager)
        : output(output), soundManager(soundManager)
    {
    }

    float MasterVolume() const override { return output.MasterVolume(); }
    void SetMasterVolume(float volume) override { output.SetMasterVolume(volume); }
    bool IsOn() const override { return soundManager.IsOn(); }
    void SetIsOn(bool on) override { soundManager.SetIsOn(on); }

private:
    Platform::IMasterVolume& output;
    SoundManager& soundManager;
};

} // namespace Quibblix::App
