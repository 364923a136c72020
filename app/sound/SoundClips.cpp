/*
 * Maps clip names to the sound files of one folder and loads a clip when it is first asked for.
 * The constructor only lists the files; Get looks among the loaded clips, then in that list, and
 * returns null with a warning for an unknown name. DefaultFolder prefers an existing installed
 * folder to the one fixed at build time.
 */
#include "app/sound/SoundClips.h"

#include "common/Log.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

QString SoundClips::DefaultFolder()
{
    if (QCoreApplication::instance()) {
        const QDir installed(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUIBBLIX_INSTALLED_SOUNDS_DIR));
        if (installed.exists())
            return installed.absolutePath();
    }
    return QStringLiteral(QUIBBLIX_SOUNDS_DIR);
}

SoundClips::SoundClips(Platform::AudioOutput& output, const QString& folder) : output(output), folder(folder)
{
    const QDir dir(folder);
    const QFileInfoList found = dir.entryInfoList({u"*.wav"_s, u"*.flac"_s, u"*.ogg"_s}, QDir::Files, QDir::Name);
    if (found.isEmpty())
        Common::Log::Warning(u"No sound clips in '%1'."_s.arg(folder));
    // Keys drop the last extension and files come sorted by name, so of click.ogg and click.wav
    // the later click.wav is used.
    for (const QFileInfo& file : found)
        files.insert(file.completeBaseName(), file.filePath());
}

Platform::AudioClipPtr SoundClips::Get(const QString& name) const
{
    const auto known = loaded.constFind(name);
    if (known != loaded.constEnd())
        return *known;
    const auto file = files.constFind(name);
    if (file == files.constEnd()) {
        Common::Log::Warning(u"Sound clip '%1' is not in '%2'."_s.arg(name, folder));
        return nullptr;
    }
    Platform::AudioClipPtr clip = Platform::AudioClip::Load(output, *file);
    loaded.insert(name, clip);
    return clip;
}

} // namespace Quibblix::App
