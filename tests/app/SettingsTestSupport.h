#pragma once

#include "app/ISessionValues.h"
#include "app/ISoundControl.h"
#include "app/Settings.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace Quibblix::Test {

// One device: a temporary data folder, a session and a sound control, and the settings over them.
struct Device {
    Device() { session.SetUserNamePasswordHashLanguage(QString(), QString(), Common::Languages::Deutsch); }

    QString Folder() const { return folder.path(); }
    QString File() const { return folder.filePath(App::Settings::FILE_NAME); }

    QByteArray FileContent() const
    {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteFile(const QByteArray& content) const
    {
        QFile file(File());
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

    // Settings as a new run of the program would have them.
    App::Settings& Restart()
    {
        settings = std::make_unique<App::Settings>(session, sound);
        return *settings;
    }

    QTemporaryDir folder;
    App::SessionValues session;
    App::SoundControlValues sound;
    std::unique_ptr<App::Settings> settings = std::make_unique<App::Settings>(session, sound);
};

} // namespace Quibblix::Test
