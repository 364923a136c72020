#pragma once

#include "platform/audio/AudioClip.h"

#include <QHash>
#include <QString>

namespace Quibblix::Platform {
class AudioOutput;
}

namespace Quibblix::App {

// The game's sound clips, found by name ("ButtonAudio") in their folder. Each clip is read on its
// first use and kept: decoding them all up front cost the start-up more than the first plays do.
class SoundClips {
public:
    // The installed clips beside the program (its data folder, found from its own folder), or else
    // the folder the build writes them into, for a program run from the build folder.
    static QString DefaultFolder();

    // Lists the clip files of the folder; none is read yet.
    SoundClips(Platform::AudioOutput& output, const QString& folder);

    // None, with a warning, for a clip that is not there or cannot be read (warned once): the
    // game goes on without that sound.
    Platform::AudioClipPtr Get(const QString& name) const;
    qsizetype Count() const { return files.size(); }

private:
    Platform::AudioOutput& output;
    QHash<QString, QString> files;
    mutable QHash<QString, Platform::AudioClipPtr> loaded;
    QString folder;
};

} // namespace Quibblix::App
