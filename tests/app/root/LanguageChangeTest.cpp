/*
 * Follows a language change through the program root: the events around it, the session, the
 * dictionary, the offensive-word list and the signal for the server. The fixture starts the
 * program in German and then records each event with the session language at that moment. A switch
 * raises the before event, changes the session language and then fetches the dictionary; if that
 * fails, the earlier steps stand and the after event is not raised.
 */
#include "RootTestSupport.h"

#include "common/Error.h"
#include "i18n/Trans.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Root::ProgramGlobal;
using Root::Session;

class LanguageChangeTest : public RootTest {
protected:
    void SetUp() override
    {
        RootTest::SetUp();
        StartAndWait();
        // Connected after the start, so the list holds just the switches made by the test. The
        // events are reached without root, so receiver as context object ties the connections to
        // the life of the fixture.
        QObject::connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::BeforeLanguageChanged, &receiver,
                         [this] { events.append(u"before "_s + Common::LanguageName(Session::Language())); });
        QObject::connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::AfterLanguageChanged, &receiver,
                         [this] { events.append(u"after "_s + Common::LanguageName(Session::Language())); });
    }

    QObject receiver;
    QStringList events;
};

TEST_F(LanguageChangeTest, TheCurrentLanguageRaisesNothingLoadsNothingSendsNothing)
{
    QSignalSpy toServer(root.get(), &ProgramGlobal::LanguageChangeForServer);
    QSignalSpy sessionRefreshed(&Session::Events(), &Root::SessionEvents::OnRefreshed);
    // With an ID set, a real switch would signal the server, so the zero count below is due to the
    // unchanged language. Clearing the spy keeps SetID itself out of the count.
    Session::SetID(u"S1"_s);
    sessionRefreshed.clear();

    root->ChangeLanguage(nullptr, Languages::Deutsch, false);

    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(root->LoadedDictionaries().size(), 1u);
    EXPECT_EQ(toServer.count(), 0);
    EXPECT_EQ(sessionRefreshed.count(), 0);
}

TEST_F(LanguageChangeTest, TheSwitchRunsBetweenTheTwoEvents)
{
    QSignalSpy sessionRefreshed(&Session::Events(), &Root::SessionEvents::OnRefreshed);
    root->ChangeLanguage(nullptr, Languages::Magyar, false);

    // The before event still sees the old language, the after event the new one.
    EXPECT_EQ(events, QStringList({u"before Deutsch"_s, u"after Magyar"_s}));
    EXPECT_EQ(I18n::Trans::CurrentLanguage(), Languages::Magyar);
    EXPECT_EQ(sessionRefreshed.count(), 1);
    EXPECT_EQ(root->CurrentAnagramDictionary()->Language(), Languages::Magyar);
    EXPECT_EQ(root->CurrentNastyWordCollection().Language, Languages::Magyar);
}

TEST_F(LanguageChangeTest, NextWrapsFromEspanolToMagyar)
{
    root->ChangeLanguage(nullptr, Languages::Espanol, false);
    root->ChangeLanguageToNext();
    EXPECT_EQ(Session::Language(), Languages::Magyar);
    // Lets the Magyar dictionary finish loading before the next switch.
    root->CurrentAnagramDictionary()->WaitUntilLoaded();
    root->ChangeLanguageToNext();
    EXPECT_EQ(Session::Language(), Languages::English);
}

TEST_F(LanguageChangeTest, OnlyALoggedInUserTellsTheServer)
{
    QSignalSpy toServer(root.get(), &ProgramGlobal::LanguageChangeForServer);
    root->ChangeLanguage(&receiver, Languages::English, false);
    EXPECT_EQ(toServer.count(), 0);

    Session::SetID(u"S1"_s);
    root->ChangeLanguage(&receiver, Languages::Espanol, false);
    ASSERT_EQ(toServer.count(), 1);
    // The first argument of ChangeLanguage is handed on in the signal.
    EXPECT_EQ(toServer.first().at(0).value<QObject*>(), &receiver);
    EXPECT_EQ(toServer.first().at(1).value<Languages>(), Languages::Espanol);
}

TEST_F(LanguageChangeTest, ADictionaryIsKeptForTheRunButTheNastyListIsReadAgain)
{
    Common::AnagramDictionary* german = root->CurrentAnagramDictionary();
    root->ChangeLanguage(nullptr, Languages::English, false);
    WritePackaged(Languages::Deutsch, "NEU\r\nNEUER  NEUESTE");
    // With the file gone, the switch back can succeed just from the dictionary held in memory; the
    // next test shows that a missing file ends in an error.
    RemovePackaged(u"Dictionaries/dic.DE"_s);

    root->ChangeLanguage(nullptr, Languages::Deutsch, false);

    EXPECT_EQ(root->CurrentAnagramDictionary(), german);
    EXPECT_EQ(root->LoadedDictionaries().size(), 2u);
    // These words come from the list rewritten above, which proves the new read.
    EXPECT_EQ(root->CurrentNastyWordCollection().Words, QStringList({u"NEU"_s, u"NEUER"_s, u"NEUESTE"_s}));
}

TEST_F(LanguageChangeTest, AMissingDictionaryLeavesTheLanguageSwitchedAndTheOldDictionaryCurrent)
{
    Common::AnagramDictionary* german = root->CurrentAnagramDictionary();
    RemovePackaged(u"Dictionaries/dic.ES"_s);
    try {
        root->ChangeLanguage(nullptr, Languages::Espanol, false);
        FAIL() << "switched without a dictionary";
    } catch (const Common::Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-1758"_s);
    }
    // The language was changed before the dictionary was looked for and is not turned back, so
    // session and current dictionary now differ.
    EXPECT_EQ(Session::Language(), Languages::Espanol);
    EXPECT_EQ(root->CurrentAnagramDictionary(), german);
    EXPECT_EQ(events, QStringList({u"before Deutsch"_s}));
}

TEST_F(LanguageChangeTest, AMissingNastyListFailsTheSwitch)
{
    // The Magyar dictionary stays in place, so the error comes from the word list alone.
    RemovePackaged(u"Dictionaries/nasty.HU"_s);
    try {
        root->ChangeLanguage(nullptr, Languages::Magyar, false);
        FAIL() << "switched without an offensive-word list";
    } catch (const Common::Error& error) {
        EXPECT_EQ(error.Message(), u"ERROR-1203"_s);
    }
}

TEST_F(LanguageChangeTest, AThreadedLoadIsReportedWhenItEnds)
{
    QSignalSpy stateChanged(root.get(), &ProgramGlobal::CurrentDictionaryStateChanged);
    root->ChangeLanguage(nullptr, Languages::English, true);
    // The load may have ended already, and waiting then could miss a signal that has come and
    // gone. Otherwise one signal more than counted so far is awaited.
    if (root->CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Loading) {
        ASSERT_TRUE(WaitForSignal(stateChanged, "the end of the load", stateChanged.count() + 1));
    }
    EXPECT_EQ(root->CurrentDictionaryState(), ProgramGlobal::DictionaryStates::Ready);
    EXPECT_TRUE(root->CurrentAnagramDictionary()->Contains(u"TA"_s));
}

} // namespace
} // namespace Quibblix::Test
