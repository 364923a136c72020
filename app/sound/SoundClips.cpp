#include "app/sound/SoundClips.h"

#include "common/Log.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

QString SoundClips::DefaultFolder()
{
    return QStringLiteral(QUIBBLIX_SOUNDS_DIR);
}

SoundClips::SoundClips(Platform::AudioOutput& output, const QString& folder) : folder(folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({u"*.wav"_s, u"*.flac"_s, u"*.ogg"_s}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        Common::Log::Warning(u"No sound clips in '%1'."_s.arg(folder));
    for (const QString& file : files)
        if (auto clip = Platform::AudioClip::Load(output, dir.filePath(file))) {
            const QString name = clip->Name();
            clips.insert(name, std::move(clip));
        }
}

Platform::AudioClipPtr SoundClips::Get(const QString& name) const
{
    const auto found = clips.constFind(name);
    if (found != clips.constEnd())
        return *found;
    Common::Log::Warning(u"Sound clip '%1' is not in '%2'."_s.arg(name, folder));
    return nullptr;
}

} // namespace Quibblix::App
