/*
 * Writes the sound switches as one SoundSettings node and reads them back. Volume and All pass
 * straight through to the sound control, while the other three flags live in the object itself.
 * Save and Load must keep using the same attribute names.
 */
#include "app/SoundSettings.h"

#include "app/SimpleXmlReader.h"
#include "app/SimpleXmlWriter.h"
#include "common/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

int SoundSettings::Volume() const
{
    // Truncating, but not below what was set: 0.57 × 100 is 56.99… in floats, and a plain
    // truncation would lower the stored volume by one on every save.
    return static_cast<int>(soundControl->MasterVolume() * 100.0f + 0.0012f);
}

void SoundSettings::SetVolume(int volume)
{
    // Clamping comes before scaling: 150 becomes 100 and is passed on as 1.0, and -5 becomes 0.
    soundControl->SetMasterVolume(static_cast<float>(std::clamp(volume, 0, 100)) * 0.01f);
}

void SoundSettings::Save(SimpleXml::SimpleXmlWriter& writer) const
{
    writer.WriteStartNode(u"SoundSettings"_s);
    writer.WriteAttribute(u"Volume"_s, Volume());
    writer.WriteAttribute(u"All"_s, All());
    writer.WriteAttribute(u"ButtonLetter"_s, ButtonLetter);
    writer.WriteAttribute(u"Clock"_s, Clock);
    writer.WriteAttribute(u"MenuButtons"_s, MenuButtons);
    writer.WriteEndNode();
}

SoundSettings SoundSettings::Load(SimpleXml::SimpleXmlReader& reader, ISoundControl& soundControl)
{
    // Checked before anything is read, so a wrong node leaves the sound control's volume and
    // switch unchanged.
    if (reader.NodeName() != u"SoundSettings")
        throw Common::Error(u"ERROR-9323"_s);
    SoundSettings sounds(soundControl);
    sounds.SetVolume(reader.GetAttributeInt(u"Volume"_s, 100));
    sounds.SetAll(reader.GetAttributeBool(u"All"_s, true));
    sounds.ButtonLetter = reader.GetAttributeBool(u"ButtonLetter"_s);
    sounds.Clock = reader.GetAttributeBool(u"Clock"_s);
    sounds.MenuButtons = reader.GetAttributeBool(u"MenuButtons"_s);
    return sounds;
}

} // namespace Quibblix::App
