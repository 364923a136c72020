/*
 * Tests the static platform services for the data folder, URLs, sharing and device facts. A
 * fixture gives each test its own temporary folder, a log capture and a URL handler that records
 * instead of launching anything. Because the services keep their settings in process-wide state,
 * the fixture restores the defaults after each test. Sharing is checked through its side effects
 * on the clipboard and on the recorded URLs, so a QGuiApplication must exist.
 */
#include "platform/AppDataFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
#include "support/LogCapture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quibblix::Platform;
using namespace Qt::StringLiterals;

namespace {

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // The handler captures this fixture, so it has to be replaced before the fixture is
        // destroyed; TearDown does that.
        UrlOpener::SetHandler([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        UrlOpener::UseSystem();
        AppDataFolder::UseStandardPath();
        DeviceInfo::ClearOverride();
    }

    QTemporaryDir temp;
    QList<QUrl> opened;
    Quibblix::Test::LogCapture log;
};

TEST_F(PlatformServicesTest, AppDataFolderIsCreatedWhereItIsPointed)
{
    // Neither level exists yet, so the whole chain of folders must be created.
    const QString folder = temp.filePath(u"nested/data"_s);
    AppDataFolder::SetPath(folder);
    EXPECT_EQ(AppDataFolder::Path(), folder);
    EXPECT_TRUE(QDir(folder).exists());
}

TEST_F(PlatformServicesTest, AppDataFolderThatCannotBeCreatedIsEmptyAndLogged)
{
    // An ordinary file stands where a parent folder would be needed, which makes creating the
    // folder below it fail.
    QFile blocker(temp.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppDataFolder::SetPath(temp.filePath(u"file/data"_s));
    EXPECT_TRUE(AppDataFolder::Path().isEmpty());
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(PlatformServicesTest, OpeningAUrlGoesToTheHandlerInTests)
{
    const QUrl mail(u"mailto:support@example.org?subject=Hi"_s);
    EXPECT_TRUE(UrlOpener::Open(mail));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), mail);

    // Refusal must reach the caller and leave one warning. As that is the sole line in the log,
    // the successful call before it logged nothing.
    UrlOpener::SetHandler([](const QUrl&) { return false; });
    EXPECT_FALSE(UrlOpener::Open(mail));
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_EQ(log.Lines().front().type, QtWarningMsg);
}

TEST_F(PlatformServicesTest, SharingPutsTheTextOnTheClipboardAndOpensTheFilesFolder)
{
    const QString picture = temp.filePath(u"screenshot.jpg"_s);
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();

    EXPECT_TRUE(ShareSheet::Share({u"Quibblix"_s, u"Quibblix"_s, u"Play with me!"_s, picture}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Play with me!"_s);
    ASSERT_EQ(opened.size(), 1);
    // The folder holding the picture is opened, not the picture itself.
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(temp.path()));
}

TEST_F(PlatformServicesTest, SharingTextAloneOpensNothing)
{
    EXPECT_TRUE(ShareSheet::Share({u"Quibblix"_s, u"Quibblix"_s, u"Only words"_s, {}}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Only words"_s);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PlatformServicesTest, SharingAMissingFileIsRefused)
{
    // A known text to compare with afterwards: the file has to be checked before the clipboard is
    // touched, so a refused share leaves it as it was.
    QGuiApplication::clipboard()->setText(u"before"_s);
    EXPECT_FALSE(ShareSheet::Share({u"Quibblix"_s, u"Quibblix"_s, u"text"_s, temp.filePath(u"gone.jpg"_s)}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(PlatformServicesTest, DeviceFactsDescribeThisMachine)
{
    EXPECT_FALSE(DeviceInfo::DeviceModel().isEmpty());
    EXPECT_FALSE(DeviceInfo::OperatingSystem().isEmpty());
    // Must be changed together with the application's version; the platform expected on the next
    // line ties this test to Linux.
    EXPECT_EQ(DeviceInfo::AppVersion(), u"0.1.0"_s);
    EXPECT_EQ(DeviceInfo::Platform(), PlatformKind::Linux);
    EXPECT_FALSE(DeviceInfo::ScreenSize().isEmpty());
    EXPECT_GT(DeviceInfo::RefreshRate(), 0.0);
}

TEST_F(PlatformServicesTest, OverriddenDeviceFactsWinUntilCleared)
{
    DeviceInfo::Override values;
    values.SystemLanguage = QLocale::German;
    values.RefreshRate = 30.0;
    values.ScreenSize = QSize(1080, 2400);
    DeviceInfo::SetOverride(values);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), QLocale::German);
    EXPECT_EQ(DeviceInfo::RefreshRate(), 30.0);
    EXPECT_EQ(DeviceInfo::ScreenSize(), QSize(1080, 2400));
    // Fields left unset in the override still give the real value.
    EXPECT_EQ(DeviceInfo::AppVersion(), u"0.1.0"_s);

    DeviceInfo::ClearOverride();
    EXPECT_EQ(DeviceInfo::SystemLanguage(), QLocale::system().language());
}

} // namespace
