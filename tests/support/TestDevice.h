#pragma once

#include "app/Settings.h"
#include "app/root/PackagedResources.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "i18n/Trans.h"
#include "platform/AppDataFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/UtcClock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace Quibblix::Test {

// A fresh device for one test, set while the object lives and put back when it goes: an empty
// data folder of its own (the settings file included), the device facts, the UTC clock (pinned
// when a moment is given, then stepped by hand), the packaged texts (a folder of the test's own,
// or those of the build), a fresh session in the device's language and default settings.
class TestDevice {
public:
    struct Facts {
        Platform::DeviceInfo::Override Device = EnglishSystem();
        std::optional<QDateTime> UtcNow;
        // A folder standing in for the packaged texts (Dictionaries/dic.EN, ...).
        std::optional<QString> PackagedFolder;
    };

    explicit TestDevice(const Facts& facts)
    {
        EXPECT_TRUE(data.isValid()) << "no temporary data folder";
        Platform::AppDataFolder::SetPath(data.path());
        Platform::DeviceInfo::SetOverride(facts.Device);
        if (facts.UtcNow)
            Platform::UtcClock::SetNow(*facts.UtcNow);
        if (facts.PackagedFolder)
            Root::PackagedResources::UseFolder(*facts.PackagedFolder);
        Root::Session::Reset();
        FreshSettings();
    }

    ~TestDevice()
    {
        FreshSettings();
        Root::PackagedResources::UsePackaged();
        Platform::UtcClock::UseSystemTime();
        Platform::DeviceInfo::ClearOverride();
        Root::Session::Reset();
        Platform::AppDataFolder::UseStandardPath();
    }

    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;

    QString DataFolder() const { return data.path(); }
    QString DataFile(const QString& relative) const { return data.filePath(relative); }

private:
    static Platform::DeviceInfo::Override EnglishSystem()
    {
        Platform::DeviceInfo::Override device;
        device.SystemLanguage = QLocale::English;
        return device;
    }

    // The settings a first run has, over the session, so that no test sees another's switches.
    static void FreshSettings() { App::Settings::BindThe(Root::Session::SettingsValues(), Root::ProgramGlobal::SoundControlStandIn()); }

    QTemporaryDir data;
};

// A folder standing in for the packaged texts, written by the test.
class PackagedFolder {
public:
    PackagedFolder() { EXPECT_TRUE(folder.isValid() && QDir(folder.path()).mkpath(QStringLiteral("Dictionaries"))); }

    QString Path() const { return folder.path(); }

    void Write(const QString& relative, const QByteArray& content) const
    {
        QFile file(folder.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
        file.write(content);
    }

    void Remove(const QString& relative) const { QFile::remove(folder.filePath(relative)); }

private:
    QTemporaryDir folder;
};

} // namespace Quibblix::Test
