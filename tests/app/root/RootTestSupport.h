#pragma once

#include "app/root/PackagedResources.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Languages.h"
#include "platform/AppDataFolder.h"
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"
#include "ui/EscHandlerWindow.h"
#include "ui/FrameLoop.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Quibblix::Test {

// A device of its own for every test: an empty data folder, packaged texts in a temporary folder
// (each language with a one-entry dictionary and a two-word offensive list), a fresh session in
// the device's language and a root that is not started yet.
class RootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid() && packaged.isValid());
        Platform::AppDataFolder::SetPath(data.path());
        Platform::DeviceInfo::Override device;
        device.SystemLanguage = QLocale::German;
        Platform::DeviceInfo::SetOverride(device);
        QDir(packaged.path()).mkpath(QStringLiteral("Dictionaries"));
        for (int language = 0; language < Common::LANGUAGE_COUNT; ++language)
            WritePackaged(Common::Languages(language));
        Root::PackagedResources::UseFolder(packaged.path());
        Root::Session::Reset();
        root = std::make_unique<Root::ProgramGlobal>(loop);
        root->Configured.LoginWindow = &login;
    }

    void TearDown() override
    {
        root.reset();
        Root::PackagedResources::UsePackaged();
        Platform::DeviceInfo::ClearOverride();
        Platform::AppDataFolder::UseStandardPath();
    }

    void WritePackaged(Common::Languages language, const QByteArray& nasty = {})
    {
        const QString iso = Common::LanguageIsoCode(language);
        WriteFile(QStringLiteral("Dictionaries/dic.") + iso, iso.toUtf8() + ',' + Common::LanguageName(language).toUtf8() + ",1\nAT,0,TA\n");
        WriteFile(QStringLiteral("Dictionaries/nasty.") + iso, nasty.isEmpty() ? "BAD" + iso.toUtf8() + "\nWORSE\n" : nasty);
    }

    void WriteFile(const QString& relative, const QByteArray& content)
    {
        QFile file(packaged.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    void RemovePackaged(const QString& relative) { QFile::remove(packaged.filePath(relative)); }

    QString SettingsFile() const { return data.filePath(QStringLiteral("Settings.xml")); }

    // Start-up, with the dictionary loaded by the time it returns.
    void StartAndWait()
    {
        root->Start();
        root->CurrentAnagramDictionary()->WaitUntilLoaded();
    }

    LogCapture log;
    QTemporaryDir data;
    QTemporaryDir packaged;
    Ui::FrameLoop loop;
    Ui::EscHandlerWindow login{loop};
    std::unique_ptr<Root::ProgramGlobal> root;
};

} // namespace Quibblix::Test
