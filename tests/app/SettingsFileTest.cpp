/*
 * Tests how Settings is written to and read from its XML file, including defaults, damaged values
 * and friend lists kept per user. A Device holds the settings together with the session and the
 * sound they act on. Restart supplies a new Settings, while the session and sound keep their
 * state, as a few tests rely on. The usual path is to set values, save or write a file by hand,
 * change the session or sound, restart, load and compare.
 */
#include "SettingsTestSupport.h"
#include "XmlTestSupport.h"
#include "app/Settings.h"
#include "app/SimpleXmlReader.h"
#include "common/Error.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::App::Settings;
using Quibblix::Common::Error;
using Quibblix::Common::Languages;
using Quibblix::Test::Device;

namespace {

using LetterLayouts = Settings::LetterLayouts;

// Uses EXPECT because ASSERT works only in functions returning void. When the file does not open,
// the test is marked as failed and goes on with empty content.
QByteArray Fixture(const QString& name)
{
    QFile file(Quibblix::Test::FixturePath(u"app/"_s + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// A file as this program writes it, with the pieces a test wants to change in the middle.
QByteArray SettingsFile(const QByteArray& settingsAttributes, const QByteArray& friends = "",
                        const QByteArray& sounds = R"(Volume="40" All="1" ButtonLetter="1" Clock="1" MenuButtons="1")")
{
    // Starts with the UTF-8 byte order mark and uses CRLF line breaks. MaxRound is 7, unlike the
    // default of 5, so a test can tell that the value came from the file.
    return "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Settings " + settingsAttributes
           + ">\r\n   <FriendPartySettings MaxRound=\"7\" RoundTimeSec=\"90\">\r\n      <dicFriends>" + friends
           + "\r\n      </dicFriends>\r\n   </FriendPartySettings>\r\n   <SoundSettings " + sounds
           + " />\r\n</Settings>";
}

// The attributes that the hand-written files here carry even when they leave out the optional
// ones.
const QByteArray REQUIRED = R"(LuckyWheelAngleMili="1500" SkinIndex="4" MusicVolume="80")";

// The folder and its parents do not exist yet, so loading has to create the whole path before it
// writes the defaults. Comparing bytes also fixes attribute order, indentation and line breaks.
TEST(SettingsFile, FirstStartWritesTheDefaultFileByteForByte)
{
    Device device;
    const QString folder = device.Folder() + u"/not/yet/there"_s;
    device.settings->LoadSettings(folder);

    EXPECT_EQ(device.settings->FullFilename, folder + u"/Settings.xml"_s);
    // Opened without the Text flag, so line breaks are not translated and the comparison stays
    // exact.
    QFile file(device.settings->FullFilename);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Fixture(u"FirstStart.Settings.xml"_s));
}

TEST(SettingsFile, EverySettingSurvivesASaveAndALoad)
{
    Device device;
    Settings& settings = *device.settings;
    device.session.SetUserNamePasswordHashLanguage(u"Anna"_s, u"c2VjcmV0+/="_s, Languages::Espanol);
    // Stored in whole thousandths with the rest cut off: 123.4567 is written as 123456 and loads
    // as 123.456. Rounding would give 123457 and fail the checks below.
    settings.LuckyWheelAngle = 123.4567f;
    // Holds the characters XML must escape, and a line break. An XML parser turns a raw line break
    // in an attribute into a space, so it survives only if written as character references.
    settings.LuckyWheelLastWonItemName = u"\"Stars\" & <more>\r\n'x'"_s;
    settings.SkinIndex = 3;
    settings.MainMenuPartyCount = 214;
    settings.LetterLayout = LetterLayouts::Grid;
    settings.HideNastyWords = false;
    settings.MusicVolume = 35;
    settings.CustomParty.MaxRound = 9;
    settings.CustomParty.RoundTimeSec = 120;
    // The empty name in the middle must keep its place in the list when the names are joined by
    // commas and split again.
    settings.CustomParty.FriendList() = QStringList{u"Béla"_s, u""_s, u"Zoë"_s};
    settings.Sounds.ButtonLetter = false;
    settings.Sounds.Clock = false;
    settings.Sounds.SetVolume(57);
    // Switched off after the volume is set: the file must keep 57 although the sound is off, so
    // that switching it on again can restore it.
    settings.Sounds.SetAll(false);
    settings.Save(device.File());

    // The session and sound outlive the restart, so they are first given other values. Otherwise
    // the checks below could pass on what was left from before the save.
    device.session.SetUserNamePasswordHashLanguage(QString(), QString(), Languages::Magyar);
    device.sound.SetMasterVolume(1.0f);
    device.sound.SetIsOn(true);
    Settings& loaded = device.Restart();
    loaded.LoadFrom(device.File());

    EXPECT_EQ(device.session.UserName(), u"Anna"_s);
    EXPECT_EQ(device.session.PasswordHash(), u"c2VjcmV0+/="_s);
    EXPECT_EQ(device.session.Language(), Languages::Espanol);
    EXPECT_FLOAT_EQ(loaded.LuckyWheelAngle, 123.456f);
    EXPECT_EQ(loaded.LuckyWheelLastWonItemName, settings.LuckyWheelLastWonItemName);
    EXPECT_EQ(loaded.SkinIndex, 3);
    EXPECT_EQ(loaded.MainMenuPartyCount, 214);
    EXPECT_EQ(loaded.LetterLayout, LetterLayouts::Grid);
    EXPECT_FALSE(loaded.HideNastyWords);
    EXPECT_EQ(loaded.MusicVolume, 35);
    EXPECT_TRUE(loaded.SavePassword);
    EXPECT_EQ(loaded.CustomParty.MaxRound, 9);
    EXPECT_EQ(loaded.CustomParty.RoundTimeSec, 120);
    EXPECT_EQ(loaded.CustomParty.FriendList(), (QStringList{u"Béla"_s, u""_s, u"Zoë"_s}));
    EXPECT_FALSE(loaded.Sounds.ButtonLetter);
    EXPECT_FALSE(loaded.Sounds.Clock);
    EXPECT_TRUE(loaded.Sounds.MenuButtons);
    EXPECT_EQ(loaded.Sounds.Volume(), 57);
    EXPECT_FALSE(loaded.Sounds.All());
    EXPECT_TRUE(device.FileContent().contains("LuckyWheelAngleMili=\"123456\""));
    EXPECT_FALSE(device.FileContent().contains("c2VjcmV0")) << "the password hash is stored in the clear";
}

TEST(SettingsFile, EveryVolumeReadsBackAsSetAndOutOfRangeValuesAreClamped)
{
    Device device;
    // The sound's master volume is a float fraction, 0.01 per step, and most such fractions are
    // not exact in binary. Trying all 101 values shows that no step is lost on the way back.
    for (int volume = 0; volume <= 100; ++volume) {
        device.settings->Sounds.SetVolume(volume);
        EXPECT_EQ(device.settings->Sounds.Volume(), volume);
    }
    for (const auto& [stored, expected] : {std::pair{"250", 100}, std::pair{"-5", 0}}) {
        // Replaces the default sound attributes, so these files also lack All. A stored 250 must
        // load as 100 and -5 as 0, in the settings and in the master volume alike.
        device.WriteFile(SettingsFile(REQUIRED, "", "Volume=\"" + QByteArray(stored)
                                                        + "\" ButtonLetter=\"1\" Clock=\"1\" MenuButtons=\"1\""));
        device.Restart().LoadFrom(device.File());
        EXPECT_EQ(device.settings->Sounds.Volume(), expected) << stored;
        EXPECT_FLOAT_EQ(device.sound.MasterVolume(), expected * 0.01f) << stored;
    }
}

TEST(SettingsFile, AbsentOptionalValuesLoadAsTheirDefaults)
{
    Device device;
    // Off before loading, so that a loader which turned the sound on for want of a sound node
    // would fail the last check.
    device.sound.SetIsOn(false);
    // Has no child nodes at all, so the party settings must fall back to their defaults as well.
    device.WriteFile("<Settings " + REQUIRED + " UserName=\"Bob\" />");
    Settings& settings = device.Restart();
    settings.LoadFrom(device.File());

    EXPECT_EQ(settings.LetterLayout, LetterLayouts::Random) << "a new file starts with Line, an old one without it is Random";
    EXPECT_EQ(settings.MainMenuPartyCount, 0);
    EXPECT_TRUE(settings.HideNastyWords);
    EXPECT_TRUE(settings.SavePassword);
    EXPECT_EQ(settings.LuckyWheelLastWonItemName, u""_s);
    EXPECT_EQ(device.session.Language(), Languages::English);
    EXPECT_EQ(device.session.UserName(), u"Bob"_s);
    EXPECT_EQ(device.session.PasswordHash(), u""_s);
    EXPECT_EQ(settings.CustomParty.MaxRound, 5);
    EXPECT_FALSE(settings.Sounds.All()) << "without a sound node the switch is left alone";
}

// The layout is given by number, where 1 is Grid, and the language by name.
TEST(SettingsFile, EnumerationsReadByNameOrNumber)
{
    Device device;
    device.WriteFile("<Settings " + REQUIRED + R"( LetterLayout="1" Language="Magyar" />)");
    device.Restart().LoadFrom(device.File());
    EXPECT_EQ(device.settings->LetterLayout, LetterLayouts::Grid);
    EXPECT_EQ(device.session.Language(), Languages::Magyar);
}

// Covers both directions. Saving leaves the attribute out, and loading ignores one that is
// present: the session keeps its hash instead of having it replaced or cleared.
TEST(SettingsFile, WithoutSavePasswordNoHashIsWrittenAndTheSessionsHashIsKept)
{
    Device device;
    device.session.SetUserNamePasswordHashLanguage(u"Anna"_s, u"hash"_s, Languages::English);
    device.settings->SavePassword = false;
    device.settings->Save(device.File());
    EXPECT_FALSE(device.FileContent().contains("PasswordHashEncrypted"));

    device.WriteFile("<Settings " + REQUIRED + R"( SavePassword="0" PasswordHashEncrypted="ignored" />)");
    device.session.SetUserNamePasswordHashLanguage(u"Anna"_s, u"in memory"_s, Languages::English);
    device.Restart().LoadFrom(device.File());
    EXPECT_EQ(device.session.PasswordHash(), u"in memory"_s);
}

TEST(SettingsFile, AHashThatDoesNotOpenIsDroppedAndTheRestLoads)
{
    Device device;
    device.session.SetUserNamePasswordHashLanguage(u"Anna"_s, u"hash"_s, Languages::English);
    device.settings->Save(device.File());
    // Puts one extra character in front of the stored value and leaves the rest of the file as
    // saved, so the value no longer opens. The load must still go through without an exception.
    device.WriteFile(device.FileContent().replace("PasswordHashEncrypted=\"", "PasswordHashEncrypted=\"A"));

    // Another name and language, so that Anna and English can only come from the file.
    device.session.SetUserNamePasswordHashLanguage(QString(), QString(), Languages::Deutsch);
    device.Restart().LoadFrom(device.File());
    EXPECT_EQ(device.session.UserName(), u"Anna"_s);
    EXPECT_EQ(device.session.Language(), Languages::English);
    EXPECT_EQ(device.session.PasswordHash(), u""_s);
}

// FriendList() follows the session: it gives the list of the user logged in at the moment of the
// call, so each change of user below switches lists.
TEST(SettingsFile, TwoUsersOnOneDeviceKeepTheirOwnFriendLists)
{
    Device device;
    Settings& settings = *device.settings;
    device.session.SetUserNamePasswordHashLanguage(u"Anna"_s, QString(), Languages::English);
    settings.CustomParty.FriendList().append(u"Bob"_s);
    device.session.SetUserNamePasswordHashLanguage(u"Carl"_s, QString(), Languages::English);
    EXPECT_TRUE(settings.CustomParty.FriendList().isEmpty());
    settings.CustomParty.FriendList() << u"Dora"_s << u"Emil"_s;
    // With no user name there is no key to save under, so the name added next must not reach the
    // file.
    device.session.SetUserNamePasswordHashLanguage(QString(), QString(), Languages::English);
    settings.CustomParty.FriendList().append(u"nobody's"_s);
    settings.Save(device.File());

    // The text runs from the opening to the closing tag, so it also proves that there is no third
    // entry for the list made without a user.
    EXPECT_TRUE(device.FileContent().contains("<dicFriends>\r\n         <Entry Key=\"Anna\" Value=\"Bob\" />\r\n"
                                              "         <Entry Key=\"Carl\" Value=\"Dora,Emil\" />\r\n      </dicFriends>"));
    Settings& loaded = device.Restart();
    loaded.LoadFrom(device.File());
    EXPECT_EQ(loaded.CustomParty.FriendList(), QStringList()) << "no user logged in: a new empty list";
    device.session.SetUserNamePasswordHashLanguage(u"Anna"_s, QString(), Languages::English);
    EXPECT_EQ(loaded.CustomParty.FriendList(), QStringList{u"Bob"_s});
    device.session.SetUserNamePasswordHashLanguage(u"Carl"_s, QString(), Languages::English);
    EXPECT_EQ(loaded.CustomParty.FriendList(), (QStringList{u"Dora"_s, u"Emil"_s}));
}

// Nothing is trimmed and empty pieces are kept: " x,,y " gives " x", "" and "y ". A value that is
// empty or absent gives an empty list, though, and not a list of one empty name.
TEST(SettingsFile, FriendValuesSplitAtEveryComma)
{
    Device device;
    device.WriteFile(SettingsFile(REQUIRED, R"(<Entry Key="a" Value=" x,,y " /><Entry Key="b" Value="" /><Entry Key="c" />)"));
    Settings& settings = device.Restart();
    settings.LoadFrom(device.File());
    EXPECT_EQ(settings.CustomParty.MaxRound, 7);
    const std::vector<std::pair<QString, QStringList>> expected = {
        {u"a"_s, {u" x"_s, u""_s, u"y "_s}}, {u"b"_s, {}}, {u"c"_s, {}}};
    for (const auto& [user, friends] : expected) {
        device.session.SetUserNamePasswordHashLanguage(user, QString(), Languages::English);
        EXPECT_EQ(settings.CustomParty.FriendList(), friends) << user.toStdString();
    }
}

TEST(SettingsFile, AMissingFileIsReportedWithItsPath)
{
    Device device;
    const QString path = device.Folder() + u"/none.xml"_s;
    try {
        device.settings->LoadFrom(path);
        // Reached only when nothing was thrown; it fails the test and returns.
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-1638: File not found: '%1'."_s.arg(path));
    }
    // The path is recorded even though the load failed, so it has to be set before the file is
    // looked for.
    EXPECT_EQ(device.settings->FullFilename, path);
}

TEST(SettingsFile, ChildLoadersCheckTheirNode)
{
    Device device;
    device.WriteFile("<Other />");
    Quibblix::App::SimpleXml::SimpleXmlReader reader(device.File());
    // Moves the reader onto the Other node, which neither loader accepts as its own.
    reader.ReadNextNode();
    // The inner catch checks the message, which EXPECT_THROW cannot do, and throws the error
    // again. Without that, EXPECT_THROW would report that nothing was thrown.
    EXPECT_THROW(
        try { Quibblix::App::FriendPartySettings::Load(reader, device.session); } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"ERROR-9933"_s);
            throw;
        },
        Error);
    EXPECT_THROW(
        try { Quibblix::App::SoundSettings::Load(reader, device.sound); } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"ERROR-9323"_s);
            throw;
        },
        Error);
}

} // namespace
