#pragma once

#include "app/ISoundControl.h"

namespace Quibblix::App {

namespace SimpleXml {
class SimpleXmlReader;
class SimpleXmlWriter;
} // namespace SimpleXml

// The sound switches of the settings file. Volume and All hold no state of their own: they are
// the master volume and the sound manager's switch, reached through the sound control.
class SoundSettings {
public:
    explicit SoundSettings(ISoundControl& soundControl) : soundControl(&soundControl) {}

    bool ButtonLetter = true;
    bool Clock = true;
    bool MenuButtons = true;

    // 0..100: the master volume × 100.
    int Volume() const;
    // Clamps to 0..100.
    void SetVolume(int volume);
    bool All() const { return soundControl->IsOn(); }
    void SetAll(bool on) { soundControl->SetIsOn(on); }

    void Save(SimpleXml::SimpleXmlWriter& writer) const;
    // The reader stands on the node; volume and switch take effect as soon as they are read.
    static SoundSettings Load(SimpleXml::SimpleXmlReader& reader, ISoundControl& soundControl);

private:
    ISoundControl* soundControl;
};

} // namespace Quibblix::App
