/*
 * Checks how the settings survive broken files, failed writes and repeated saves. A test takes a
 * fresh Device, whose temporary folder holds the settings file and whose session and sound control
 * supply values saved along with the settings' own. LoadSettings comes before saving, because it
 * tells the settings which folder to use. It does not pass a broken file's error on to the caller,
 * but replaces the file with one written from memory.
 */
#include "SettingsTestSupport.h"
#include "XmlTestSupport.h"
#include "app/Settings.h"
#include "common/Error.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::App::Settings;
using Quibblix::Common::Languages;
using Quibblix::Test::Device;

namespace {

const QByteArray HEAD = "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
// Closes its own nodes but not the surrounding Settings node, so the user of this text must add
// that end tag; the cut off case is broken by leaving it out.
const QByteArray FRIENDS = R"(<FriendPartySettings MaxRound="7" RoundTimeSec="90"><dicFriends>)"
                           R"(<Entry Key="Anna" Value="Bob,Carl" /><Entry Key="Dora" Value="Emil" />)"
                           R"(</dicFriends></FriendPartySettings>)";
const QByteArray SOUNDS = R"(<SoundSettings Volume="40" All="1" ButtonLetter="0" Clock="1" MenuButtons="1" />)";

struct BrokenCase {
    // Becomes the test name once blanks are turned into underscores, so it may hold just letters,
    // digits and blanks and must be unique in the list.
    const char* what;
    QByteArray content;
};

class BrokenFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, IsRewrittenFromTheValuesInMemory)
{
    Device device;
    device.WriteFile(GetParam().content);
    device.settings->LoadSettings(device.Folder());

    const QByteArray rewritten = device.FileContent();
    EXPECT_TRUE(rewritten.startsWith(HEAD + "<Settings LuckyWheelAngleMili=")) << rewritten.toStdString();
    // A new Settings must accept the rewritten file, which shows that the fault is gone from the
    // disk.
    EXPECT_NO_THROW(device.Restart().LoadFrom(device.File()));
}

// The faults range from the XML itself (empty, cut off, or a comment, which the reader rejects)
// through missing required attributes to values that fail conversion, such as SkinIndex one or
// Language 9. From no RoundTimeSec on, the root attributes are good and the fault sits in a child
// node.
INSTANTIATE_TEST_SUITE_P(
    Settings, BrokenFile,
    testing::Values(
        BrokenCase{"empty", ""},
        BrokenCase{"no settings node", HEAD + "<Other />"},
        BrokenCase{"cut off", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="100">)" + FRIENDS},
        BrokenCase{"comment", HEAD + R"(<!-- mine --><Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1" />)"},
        BrokenCase{"no LuckyWheelAngleMili", HEAD + R"(<Settings SkinIndex="0" MusicVolume="100" />)"},
        BrokenCase{"no SkinIndex", HEAD + R"(<Settings LuckyWheelAngleMili="0" MusicVolume="100" />)"},
        BrokenCase{"no MusicVolume", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" />)"},
        BrokenCase{"bad number", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="one" MusicVolume="1" />)"},
        BrokenCase{"bad language", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1" Language="Latin" />)"},
        BrokenCase{"language out of range", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1" Language="9" />)"},
        BrokenCase{"no RoundTimeSec", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1">)"
                                           R"(<FriendPartySettings MaxRound="5" /></Settings>)"},
        BrokenCase{"friend list twice", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1">)"
                                              R"(<FriendPartySettings RoundTimeSec="60"><dicFriends><Entry Key="a" />)"
                                              R"(<Entry Key="a" /></dicFriends></FriendPartySettings></Settings>)"},
        BrokenCase{"friend list without user", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1">)"
                                                     R"(<FriendPartySettings RoundTimeSec="60"><dicFriends><Entry Value="b" />)"
                                                     R"(</dicFriends></FriendPartySettings></Settings>)"},
        BrokenCase{"no ButtonLetter", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1">)"
                                            R"(<SoundSettings Clock="1" MenuButtons="1" /></Settings>)"},
        BrokenCase{"no Clock", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1">)"
                                     R"(<SoundSettings ButtonLetter="1" MenuButtons="1" /></Settings>)"},
        BrokenCase{"no MenuButtons", HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="0" MusicVolume="1">)"
                                           R"(<SoundSettings ButtonLetter="1" Clock="1" /></Settings>)"}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts just letters, digits and underscores here: no settings node becomes
        // no_settings_node.
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST(SettingsRewrite, KeepsWhatWasReadBeforeTheFaultAndTheFriendLists)
{
    Device device;
    // Clock is missing, so loading stops inside SoundSettings, after the root attributes, the
    // friend lists, Volume and All have been taken over.
    device.WriteFile(HEAD + R"(<Settings LuckyWheelAngleMili="90500" SkinIndex="2" MusicVolume="60" UserName="Anna">)"
                     + FRIENDS + R"(<SoundSettings Volume="40" All="0" ButtonLetter="0" MenuButtons="1" /></Settings>)");
    device.settings->LoadSettings(device.Folder());

    const QByteArray rewritten = device.FileContent();
    // ButtonLetter is 0 in the file but 1 in the result: it was not taken over from the faulty
    // node, while Volume 40 and All 0 of the same node were.
    for (const char* kept : {"LuckyWheelAngleMili=\"90500\"", "SkinIndex=\"2\"", "MusicVolume=\"60\"", "UserName=\"Anna\"",
                             "<Entry Key=\"Anna\" Value=\"Bob,Carl\" />", "<Entry Key=\"Dora\" Value=\"Emil\" />",
                             "Volume=\"40\" All=\"0\" ButtonLetter=\"1\""})
        EXPECT_TRUE(rewritten.contains(kept)) << kept << "\n" << rewritten.toStdString();
}

// Fails while the file is being written, as a crash or a full disk would.
class FailingSoundControl : public Quibblix::App::SoundControlValues {
public:
    float MasterVolume() const override
    {
        if (failing)
            throw Quibblix::Common::Error(u"disk full"_s);
        return SoundControlValues::MasterVolume();
    }
    // Can be switched on after construction because Settings keeps using this same object; the
    // first save in the test needs it off.
    bool failing = false;
};

TEST(SettingsSave, AnInterruptedSaveLeavesThePreviousFileWhole)
{
    Device device;
    FailingSoundControl sound;
    Settings settings(device.session, sound);
    device.WriteFile(HEAD + R"(<Settings LuckyWheelAngleMili="0" SkinIndex="1" MusicVolume="100">)" + FRIENDS + SOUNDS
                     + "</Settings>");
    settings.LoadSettings(device.Folder());
    settings.Save();
    const QByteArray before = device.FileContent();
    ASSERT_TRUE(before.contains("Dora"));

    // Gives the following saves a real change to write; without it SaveIfChanged could return
    // false for want of a difference.
    settings.SkinIndex = 5;
    sound.failing = true;
    // The three ways to save report the same failure differently: Save throws, SaveSettings
    // returns normally and SaveIfChanged returns false.
    EXPECT_THROW(settings.Save(), Quibblix::Common::Error);
    settings.SaveSettings();
    EXPECT_FALSE(settings.SaveIfChanged());

    EXPECT_EQ(device.FileContent(), before);
    // Hidden files are listed too, so a temporary file left behind by the failed saves would show
    // up.
    EXPECT_EQ(QDir(device.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{Settings::FILE_NAME});
}

TEST(SettingsSave, SaveIfChangedWritesOnlyWhatChanged)
{
    Device device;
    Settings& settings = *device.settings;
    settings.LoadSettings(device.Folder());
    EXPECT_FALSE(settings.SaveIfChanged()) << "the first start just wrote the file";

    // Stored in thousandths: 42.0 becomes 42000.
    settings.LuckyWheelAngle = 42.0f;
    EXPECT_TRUE(settings.SaveIfChanged());
    EXPECT_TRUE(device.FileContent().contains("LuckyWheelAngleMili=\"42000\""));
    EXPECT_FALSE(settings.SaveIfChanged());

    // Values held by the sound control and the session count as changes too.
    device.sound.SetMasterVolume(0.3f);
    EXPECT_TRUE(settings.SaveIfChanged());
    device.session.SetUserNamePasswordHashLanguage(u"Anna"_s, u"hash"_s, Languages::Magyar);
    EXPECT_TRUE(settings.SaveIfChanged());
    EXPECT_FALSE(settings.SaveIfChanged()) << "the hash is encrypted anew on every save, but it did not change";
    settings.CustomParty.FriendList().append(u"Bob"_s);
    EXPECT_TRUE(settings.SaveIfChanged());

    // Nothing changed in memory since the last save, yet a missing file is reason enough to write
    // it again.
    QFile::remove(device.File());
    EXPECT_TRUE(settings.SaveIfChanged());
    EXPECT_TRUE(device.FileContent().contains("Value=\"Bob\""));

    // Restart destroys the object that settings refers to, so use just reloaded from here on.
    Settings& reloaded = device.Restart();
    reloaded.LoadFrom(device.File());
    EXPECT_FALSE(reloaded.SaveIfChanged()) << "a loaded file needs no save";
}

TEST(SettingsSave, SavingWithoutAFileLogsAndGoesOn)
{
    Device device;
    // LoadSettings was not called, so there is no file to save to; both calls must cope with that.
    EXPECT_FALSE(device.settings->SaveIfChanged());
    EXPECT_NO_THROW(device.settings->SaveSettings());
    EXPECT_EQ(QDir(device.Folder()).entryList(QDir::Files), QStringList());
}

} // namespace
