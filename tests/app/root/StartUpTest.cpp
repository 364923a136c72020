/*
 * Runs the start-up of the program root against a temporary device folder and checks what it
 * leaves in the settings file, session, windows, log and dictionary. Start reads or creates the
 * settings first, takes the language from them and then loads the dictionary in the background, so
 * tests that need words wait for that load. Later tests drive pausing, quitting, a second root,
 * failing dictionaries and held-back loads. The last one leaves the fixture's texts for the
 * packaged ones.
 */
#include "RootTestSupport.h"

#include "app/Settings.h"
#include "common/Error.h"
#include "support/TestPaths.h"
#include "ui/Skin.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Root::ProgramGlobal;
using Root::Session;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(RootTest, FirstStartWritesTheDefaultFileInTheDeviceLanguage)
{
    StartAndWait();

    EXPECT_EQ(ReadAll(SettingsFile()), ReadAll(FixturePath(u"app/FirstStart.Settings.xml"_s)));
    EXPECT_EQ(Session::Language(), Languages::Deutsch);
    EXPECT_EQ(root->CurrentAnagramDictionary()->Language(), Languages::Deutsch);
    // WritePackaged builds the first word from BAD and the language code, so BADDE shows that the
    // German list was loaded.
    EXPECT_EQ(root->CurrentNastyWordCollection().Words, QStringList({u"BADDE"_s, u"WORSE"_s}));
    const QString warning = u"Cannot find %1. Creating default settings file."_s.arg(SettingsFile());
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(),
                            [&](const LogCapture::Line& line) { return line.text == warning; }));
}

TEST_F(RootTest, TheLanguageOfTheFileWinsOverTheDevice)
{
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the language name changes, while the fixture's device stays German, so Spanish can come
    // only from the file.
    file.write(ReadAll(FixturePath(u"app/FirstStart.Settings.xml"_s)).replace("Deutsch", "Espanol"));
    file.close();

    StartAndWait();

    EXPECT_EQ(Session::Language(), Languages::Espanol);
    EXPECT_EQ(root->CurrentAnagramDictionary()->Language(), Languages::Espanol);
}

TEST_F(RootTest, ABrokenFileIsRewrittenFromWhatWasRead)
{
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text stops inside the SkinIndex attribute, so it is not well-formed XML although
    // LuckyWheelAngleMili is complete.
    file.write("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Settings LuckyWheelAngleMili=\"0\" SkinIndex=");
    file.close();

    StartAndWait();

    App::Settings reread;
    EXPECT_NO_THROW(reread.LoadFrom(SettingsFile()));
    EXPECT_EQ(ReadAll(SettingsFile()), ReadAll(FixturePath(u"app/FirstStart.Settings.xml"_s)));
}

TEST_F(RootTest, StartUpHidesTheWindowsShowsTheLoginAndSwitchesDebugOff)
{
    Ui::EscHandlerWindow mainMenu(loop);
    mainMenu.Show(nullptr);
    root->Configured.MainMenu = &mainMenu;
    root->SetIsDebug(true);
    Ui::Skins::Skin skin0(Ui::Skins::SkinName::DarkCurves), skin1(Ui::Skins::SkinName::Metal);
    // Selected beforehand so that finding skin0 current afterwards shows the work of start-up.
    Ui::Skins::Skin::SetCurrentSkin(1);
    QSignalSpy debugChanged(root.get(), &ProgramGlobal::OnIsDebugChanged);

    StartAndWait();

    EXPECT_FALSE(mainMenu.Visible());
    EXPECT_TRUE(login.Visible());
    EXPECT_EQ(login.Parent(), nullptr);
    EXPECT_FALSE(root->IsDebug());
    EXPECT_EQ(debugChanged.count(), 1);
    EXPECT_EQ(Ui::Skins::Skin::Current(), &skin0);
    EXPECT_EQ(ProgramGlobal::The(), root.get());
}

TEST_F(RootTest, EveryMissingReferenceIsLoggedWithItsPosition)
{
    root->Configured.ButtonAudio = u"click"_s;
    root->Configured.ButtonCloseAudio = u"click"_s;
    StartAndWait();

    QStringList missing;
    for (const QString& error : log.Errors())
        if (error.startsWith(u"ERROR-1001"_s))
            missing.append(error);
    // Twenty-one references; the login window (12) and the two clips (18, 19) are set.
    ASSERT_EQ(missing.size(), 18);
    // Positions count from 0, so 20 is the last of the twenty-one. Checking 17 and 20, the
    // neighbours of the two set clips, would reveal a list shifted by one.
    EXPECT_EQ(missing.first(), u"ERROR-1001  -  EnsureNotNull(params[0]) = null  in  ProgramGlobal"_s);
    EXPECT_TRUE(missing.contains(u"ERROR-1001  -  EnsureNotNull(params[17]) = null  in  ProgramGlobal"_s));
    EXPECT_TRUE(missing.contains(u"ERROR-1001  -  EnsureNotNull(params[20]) = null  in  ProgramGlobal"_s));
    for (const int set : {12, 18, 19})
        EXPECT_FALSE(missing.contains(u"ERROR-1001  -  EnsureNotNull(params[%1]) = null  in  ProgramGlobal"_s.arg(set)));
}

TEST_F(RootTest, ASecondRootStopsAndLeavesTheFirstInCharge)
{
    StartAndWait();
    ProgramGlobal second(loop);
    Ui::EscHandlerWindow secondLogin(loop);
    second.Configured.LoginWindow = &secondLogin;
    try {
        // Construction alone succeeds; it is Start that refuses, before any dictionary is loaded.
        second.Start();
        FAIL() << "a second root started";
    } catch (const Common::Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-2605"_s);
    }
    EXPECT_EQ(ProgramGlobal::The(), root.get());
    EXPECT_TRUE(second.LoadedDictionaries().empty());
}

TEST_F(RootTest, BackgroundSavesOnlyChangesAndTheReturnAsksForServerInfo)
{
    StartAndWait();
    QSignalSpy returned(root.get(), &ProgramGlobal::ReturnedFromBackground);
    const QByteArray first = ReadAll(SettingsFile());

    // A changed value makes the file written on going to the background differ from the one
    // start-up left.
    App::Settings::The().SkinIndex = 4;
    root->OnApplicationPause(true);
    EXPECT_NE(ReadAll(SettingsFile()), first);
    EXPECT_EQ(returned.count(), 0);

    root->OnApplicationPause(false);
    EXPECT_EQ(returned.count(), 1);

    // Changed after the return, so this value can reach the file only through the quit.
    App::Settings::The().MusicVolume = 40;
    root->OnApplicationQuit();
    App::Settings reread;
    reread.LoadFrom(SettingsFile());
    EXPECT_EQ(reread.MusicVolume, 40);
}

TEST_F(RootTest, AMissingDictionaryStopsTheStartUp)
{
    // The device language is German and no settings file exists yet, so this is the dictionary
    // start-up asks for.
    RemovePackaged(u"Dictionaries/dic.DE"_s);
    try {
        root->Start();
        FAIL() << "started without a dictionary";
    } catch (const Common::Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-1758"_s);
    }
    EXPECT_FALSE(login.Visible());
    EXPECT_TRUE(QFile::exists(SettingsFile())) << "the settings come before the dictionary";
}

TEST_F(RootTest, AMalformedDictionaryFailsOnItsThreadAndSaysWhy)
{
    WriteFile(u"Dictionaries/dic.DE"_s, "DE,Deutsch,1\nnot a line\n");
    QSignalSpy stateChanged(root.get(), &ProgramGlobal::CurrentDictionaryStateChanged);
    // Start does not throw here as it does for a missing dictionary; the failure arrives through
    // the state and DictionaryError.
    root->Start();
    ASSERT_TRUE(stateChanged.count() >= 1);
    // The load may end before or after Start returns. Waiting only while it is still Loading
    // avoids waiting for a signal that has already come; with one signal so far, the wait is for
    // the second.
    if (root->CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Loading) {
        ASSERT_TRUE(WaitForSignal(stateChanged, "the end of the load", stateChanged.count() + 1));
    }

    EXPECT_EQ(root->CurrentDictionaryState(), ProgramGlobal::DictionaryStates::Failed);
    EXPECT_FALSE(root->DictionaryError().isEmpty());
}

TEST_F(RootTest, AHeldBackLoadWaitsForTheReleaseAndNeverOutlivesTheRoot)
{
    // Has to come before Start, which would otherwise begin the load at once.
    root->HoldBackgroundLoads();
    root->Start();
    Common::AnagramDictionary* held = root->CurrentAnagramDictionary();
    EXPECT_FALSE(held->WaitUntilLoaded(std::chrono::milliseconds(100)));
    EXPECT_EQ(root->CurrentDictionaryState(), ProgramGlobal::DictionaryStates::Loading);

    root->ReleaseBackgroundLoads();
    ASSERT_TRUE(held->WaitUntilLoaded(std::chrono::seconds(10)));
    EXPECT_TRUE(held->Contains(u"TA"_s));

    // A root that goes while its load is still held back lets the load end instead of hanging.
    root->ChangeLanguage(nullptr, Languages::English, true);
    root->HoldBackgroundLoads();
    root->ChangeLanguage(nullptr, Languages::Espanol, true);
    EXPECT_EQ(root->CurrentDictionaryState(), ProgramGlobal::DictionaryStates::Loading);
    // The reset returning at all is the check. TearDown resets the pointer again, which does
    // nothing once it is null.
    root.reset();
}

TEST_F(RootTest, ThePackagedResourcesHoldEveryLanguage)
{
    Root::PackagedResources::UsePackaged();
    for (int language = 0; language < Common::LANGUAGE_COUNT; ++language) {
        const auto lang = Languages(language);
        EXPECT_TRUE(Root::PackagedResources::Exists(Root::PackagedResources::DictionaryName(lang)));
        EXPECT_FALSE(Root::NastyWordCollection::LoadFromResourceAsset(lang).Words.isEmpty());
    }
    const auto english = ProgramGlobal::LoadDictionaryFromAsset(Languages::English, false);
    // The fixture's English dictionary holds only the AT and TA entry, so this word shows that the
    // packaged one was read.
    EXPECT_TRUE(english->Contains(u"ALGORITHMS"_s));
}

} // namespace
} // namespace Quibblix::Test
