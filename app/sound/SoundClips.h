#pragma once

#include "platform/audio/AudioClip.h"

#include <QHash>
#include <QString>

namespace Quibblix::Platform {
class AudioOutput;
}

namespace Quibblix::App {

// The game's sound clips, loaded once from their folder and found by name ("ButtonAudio").
class SoundClips {
public:
    // The folder the build writes the clips into.
    static QString DefaultFolder();

    // Loads every clip file of the folder; a file that cannot be read is logged and left out.
    SoundClips(Platform::AudioOutput& output, const QString& folder);

    // None, with a warning, for a clip that is not there: the game goes on without that sound.
    Platform::AudioClipPtr Get(const QString& name) const;
    qsizetype Count() const { return clips.size(); }

private:
    QHash<QString, Platform::AudioClipPtr> clips;
    QString folder;
};

} // namespace Quibblix::App
