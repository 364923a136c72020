#pragma once

#include "app/root/ProgramGlobal.h"
#include "common/Languages.h"
#include "support/LogCapture.h"
#include "support/TestDevice.h"
#include "support/Waits.h"
#include "ui/EscHandlerWindow.h"
#include "ui/FrameLoop.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace Quibblix::Test {

// A device of its own for every test: an empty data folder, packaged texts in a temporary folder
// (each language with a one-entry dictionary and a two-word offensive list), a fresh session in
// the device's language and a root that is not started yet.
class RootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int language = 0; language < Common::LANGUAGE_COUNT; ++language)
            WritePackaged(Common::Languages(language));
        TestDevice::Facts facts;
        facts.Device.SystemLanguage = QLocale::German;
        facts.PackagedFolder = packaged.Path();
        device.emplace(facts);
        root = std::make_unique<Root::ProgramGlobal>(loop);
        root->Configured.LoginWindow = &login;
    }

    void TearDown() override
    {
        root.reset();
        device.reset();
    }

    void WritePackaged(Common::Languages language, const QByteArray& nasty = {})
    {
        const QString iso = Common::LanguageIsoCode(language);
        WriteFile(QStringLiteral("Dictionaries/dic.") + iso, iso.toUtf8() + ',' + Common::LanguageName(language).toUtf8() + ",1\nAT,0,TA\n");
        WriteFile(QStringLiteral("Dictionaries/nasty.") + iso, nasty.isEmpty() ? "BAD" + iso.toUtf8() + "\nWORSE\n" : nasty);
    }

    void WriteFile(const QString& relative, const QByteArray& content) { packaged.Write(relative, content); }
    void RemovePackaged(const QString& relative) { packaged.Remove(relative); }

    QString SettingsFile() const { return device->DataFile(QStringLiteral("Settings.xml")); }

    // Start-up, with the dictionary loaded by the time it returns.
    void StartAndWait()
    {
        root->Start();
        root->CurrentAnagramDictionary()->WaitUntilLoaded();
    }

    LogCapture log;
    PackagedFolder packaged;
    std::optional<TestDevice> device;
    Ui::FrameLoop loop;
    Ui::EscHandlerWindow login{loop};
    std::unique_ptr<Root::ProgramGlobal> root;
};

} // namespace Quibblix::Test
