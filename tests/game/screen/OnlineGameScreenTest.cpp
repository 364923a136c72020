/*
 * Drives the online game screen of the real scene against a scripted HTTPS server, so that a test
 * decides which record comes back, when and in what order. A test scripts answers by request path,
 * opens the screen as if a party had just been joined, and runs frames until the answer shows.
 * Poll paths end in the change counter the screen holds, so one scripted record leads to the path
 * of the next poll. A script has to be in place before the frames in which its path is asked for.
 */
#include "app/root/Session.h"
#include "game/GameRecords.h"
#include "game/screen/OnlineSceneTest.h"
#include "i18n/Trans.h"
#include "net/wire/AllFoundWordsResponse.h"
#include "net/wire/WireCodec.h"
#include "platform/http/CertificatePin.h"
#include "support/AccessibleNames.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedHttpsServer.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using Common::Responses::ErrorCodes;
using Common::Responses::PollPartyResponse;
using GameRecords::UserSpec;
using I18n::Trans;
using Root::Session;
using States = Party::States;

// The online game screen of the real scene, on the fixture dictionary (the words of TRAINERS),
// against a scripted HTTPS server that plays the party's records.
class OnlineGameScreenTest : public OnlineSceneTest {
protected:
    // The device's clock starts at GameRecords::Now, so remaining times are known to the second
    // and a server clock can be set apart from it by a chosen offset.
    SceneFixture::Setup SceneSetup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.UtcNow = GameRecords::Now;
        setup.Device.PackagedFolder = FixturePath(u"game"_s);
        return setup;
    }

    // The base part runs first because it resets the server information and sets the game pointer.
    // The session ID S-1 then becomes part of the scripted paths, and the profile must be in the
    // session before Open reads its extra letter.
    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        UseServer(server.BaseUrl(), Platform::Http::Thumbprint(server.Certificate()));
        Session::SetID(u"S-1"_s);
        Common::UserProfile profile;
        profile.UserName = u"Anna"_s;
        profile.HintCount = 2;
        profile.ExtraLetter = u"Q"_s;
        Session::RefreshFrom(profile);
        // What the screen asks for besides what a test scripts.
        Script(u"GetAllFoundWords/S-1"_s, AllFoundWords({}));
        Common::Responses::UserProfileResponse left(profile);
        // Seven hints instead of the session's two, so that a test can tell when the profile in
        // the leave's answer has been taken over. The extra letter in this answer is still Q.
        left.UserProfile->HintCount = 7;
        Script(u"LeaveParty/S-1"_s, Wire::Encode(left));
    }

    // Builds the record both sides of a test share: Anna first and Bob second, which is why tests
    // reach Anna by front() and Bob by back(). The change counter orders the records, and a test
    // raises it for every newer state. Letters and language are fixed here, so a test of another
    // language has to set both again.
    static Party Record(States state, int round, int changeCounter, int annaScore = 0)
    {
        Party party = GameRecords::Online(state, round, 3, {UserSpec{u"Anna"_s, annaScore, annaScore}, UserSpec{u"Bob"_s, 4, 4}});
        party.SetLetters(u"TRAINERS"_s);
        party.SetLanguage(Common::Languages::English);
        party.SetChangeCounter(changeCounter);
        return party;
    }
    static QByteArray Answer(const Party& party, ErrorCodes code = ErrorCodes::OK)
    {
        PollPartyResponse response;
        response.ErrorCode = code;
        response.Party = party;
        return Wire::Encode(response);
    }
    // The record inside stays at round 1 and counter 1 even where a test is showing round 2. Two
    // such answers differ only in Anna's words, so the screen cannot tell from the answer which
    // round it was asked for.
    static QByteArray AllFoundWords(const QStringList& annasWords)
    {
        Party party = Record(States::RoundPlaying, 1, 1);
        party.UserList.front()->FoundWords = annasWords;
        return Wire::Encode(Common::Responses::AllFoundWordsResponse(party));
    }
    void Script(const QString& path, const QByteArray& body) { server.Script(path, {200, body}); }

    // Takes the way of a join answer, with the login window as the caller to return to. The extra
    // letter is read from the session at this moment, so a test that wants another one must
    // refresh the profile beforehand.
    void Open(const Party& first)
    {
        PollPartyResponse joined;
        joined.Party = first;
        game->Show(&scene->LoginWindow(), joined, Session::UserProfile().ExtraLetter);
        Frame();
    }

    // Frames for a while, for what must not happen.
    void Settle(int frames = 30)
    {
        // Each frame is preceded by a wait of 2 ms, so the default of 30 frames gives a released
        // answer about 60 ms to arrive and be applied before a test checks that nothing changed.
        for (int i = 0; i < frames; ++i) {
            QTest::qWait(2);
            Frame();
        }
    }

    bool Shows(States state, int round) const
    {
        return game->GetParty() && game->GetParty()->State() == state && game->GetParty()->RoundIndex() == round;
    }
    // Without a party this is -1, which matches none of the scripted counters, so waiting for a
    // counter also waits for a party.
    int ShownCounter() const { return game->GetParty() ? game->GetParty()->ChangeCounter() : -1; }

    ScriptedHttpsServer server;
};

TEST_F(OnlineGameScreenTest, PollsSendTheHeldChangeCounterAndApplyTheAnswer)
{
    Open(Record(States::RoundPlaying, 1, 5));
    // Counter 6 is newer than the 5 on show, so the record is applied; the poll that fetches it
    // still carries 5 in its path.
    Party bobScored = Record(States::RoundPlaying, 1, 6);
    bobScored.UserList.back()->SetRoundScore(25);
    Script(u"PP/S-1/5"_s, Answer(bobScored));
    ASSERT_TRUE(Until([&] { return ShownCounter() == 6; }, "the poll's answer"));
    EXPECT_TRUE(game->ScoreBoardText().contains(u"25"_s));
    EXPECT_EQ(server.Requests().first().Target, "/GetAllFoundWords/S-1") << "the round's words are asked for first";
}

// The server's information sets the pace: its poll times, and its clock for the round's end.
TEST_F(OnlineGameScreenTest, PollsAndTheClockFollowTheServersInformation)
{
    Common::Responses::ServerInfoResponse info;
    info.ServerTimeUTC = GameRecords::Now.addSecs(10);
    info.RecommendedPartyPollTimeMilisec = 3000;
    info.MaxPartyPollTimeMilisec = 9000;
    // Must come before Open: the pace of the first poll and the clock are checked right after the
    // opening frame, with no further waiting.
    Net::ServerInfo::RefreshFrom(info, 0.0f);
    // 20 s left by the server's clock is within R + 2 M = 21 s: polled every R. By the device's
    // clock (30 s left) it would be 2 R, with the default times 2 s.
    Open(Record(States::RoundPlaying, 1, 5));
    EXPECT_NEAR(game->TimeSecLeftToPollParty(), 3.0, 0.05);
    EXPECT_EQ(game->ClockText(), u"0:20"_s);
}

// Two polls on their way at once: whichever answer comes last, the newer record stays on show.
TEST_F(OnlineGameScreenTest, AnAnswerOlderThanTheShownRecordIsDropped)
{
    for (const bool newerFirst : {false, true}) {
        SCOPED_TRACE(newerFirst ? "the newer answer first" : "in order");
        Open(Record(States::RoundPlaying, 1, 5));
        server.Script(u"PP/S-1/5"_s, {.Held = true});
        // Both polls carry counter 5, since no answer has raised it yet. Held requests are
        // numbered in order of arrival: 0 is the earlier poll, 1 the later.
        ASSERT_TRUE(Until([&] { return server.HeldCount() == 2; }, "two polls on their way"));
        const QByteArray older = Answer(Record(States::RoundPlaying, 1, 6, 9));
        const QByteArray newer = Answer(Record(States::RoundEnded, 1, 7, 9));
        server.Release(newerFirst ? 1 : 0, {200, newerFirst ? newer : older});
        if (newerFirst) {
            // Without this wait the older answer could overtake the newer one on the way, and the
            // order under test would not be certain.
            ASSERT_TRUE(Until([&] { return ShownCounter() == 7; }, "the newer answer"));
        }
        // A released request leaves the held ones, so the remaining poll is number 0 whichever was
        // answered first.
        server.Release(0, {200, newerFirst ? older : newer});
        ASSERT_TRUE(Until([&] { return ShownCounter() == 7; }, "the last answer"));
        // In the newer-first case the counter is already 7 when the older answer goes out, so the
        // wait above ends at once. These frames give the older record time to arrive and do its
        // harm.
        Settle();
        EXPECT_EQ(ShownCounter(), 7);
        EXPECT_EQ(game->GetParty()->State(), States::RoundEnded);
        EXPECT_TRUE(game->RoundEndedWindow().Active) << "the round is not rolled back";
        game->ButtonBack_Clicked();
        // Polls still held would be counted in the next pass, where the test waits for exactly
        // two.
        while (server.HeldCount() > 0)
            server.Release(0, {.Close = true});
        Settle();
    }
}

// The round's words asked for at the end of round 1 come after those of round 2 were asked for.
TEST_F(OnlineGameScreenTest, TheWordsOfARoundGoneByAreNotTakenIntoTheNext)
{
    Open(Record(States::RoundPlaying, 1, 5));
    // The first request has to arrive before the path is switched to held; otherwise it would be
    // held as well and the numbers below would shift.
    ASSERT_TRUE(Until([&] { return server.RequestCount(u"GetAllFoundWords/S-1"_s) == 1; }, "the round's words"));
    server.Script(u"GetAllFoundWords/S-1"_s, {.Held = true});
    Script(u"PP/S-1/5"_s, Answer(Record(States::RoundEnded, 1, 6)));
    ASSERT_TRUE(Until([&] { return server.HeldCount() == 1; }, "the ended round's words asked for"));
    Script(u"PP/S-1/6"_s, Answer(Record(States::RoundPlaying, 2, 7)));
    // An answer without a record leaves the counter at 7, so the new round stays on show while the
    // words are on their way.
    Script(u"PP/S-1/7"_s, R"({"E":0})");
    ASSERT_TRUE(Until([&] { return server.HeldCount() == 2; }, "the new round's words asked for"));
    // Number 1 is the request of round 2, number 0 that of round 1. Answering the later one first
    // puts RAIN on show; STAR then arrives late and must neither replace it nor join it.
    server.Release(1, {200, AllFoundWords({u"RAIN"_s})});
    ASSERT_TRUE(Until([&] { return !game->MyFoundWords().isEmpty(); }, "the new round's words"));
    server.Release(0, {200, AllFoundWords({u"STAR"_s})});
    Settle();
    EXPECT_TRUE(Shows(States::RoundPlaying, 2));
    EXPECT_EQ(game->MyFoundWords(), QStringList{u"RAIN"_s});
}

// A late answer to a poll of the party left must not leave once more: by then the player may be
// joining the next party.
TEST_F(OnlineGameScreenTest, LeavingIsSentOnceWhateverAnswerComesAfterIt)
{
    struct Late {
        const char* what;
        QByteArray body;
    };
    const Late lates[] = {{"a record", Answer(Record(States::RoundPlaying, 0, 8))},
                          {"not in the party", Answer(Record(States::RoundPlaying, 0, 8), ErrorCodes::InvalidOperation)}};
    // The server counts requests over both passes, so the expected number grows with them: 1 after
    // the first, 2 after the second.
    int leaves = 0;
    for (const Late& late : lates) {
        SCOPED_TRACE(late.what);
        Open(Record(States::RoundPlaying, 0, 5));
        // Held so that the poll is still unanswered when the player leaves; its answer is released
        // only once the screen is closed.
        server.Script(u"PP/S-1/5"_s, {.Held = true});
        ASSERT_TRUE(Until([&] { return server.HeldCount() == 1; }, "a poll on its way"));
        game->ButtonBack_Clicked();
        EXPECT_FALSE(game->Visible()) << "the warm-up is left at once";
        ++leaves;
        server.Release(0, {200, late.body});
        Settle();
        EXPECT_EQ(server.RequestCount(u"LeaveParty/S-1"_s), leaves);
        EXPECT_TRUE(scene->LoginWindow().Visible()) << "the caller stays on show";
    }
}

TEST_F(OnlineGameScreenTest, AWordWithoutAnAnswerIsLostInTheNetworkAndCanBeEnteredAgain)
{
    Open(Record(States::RoundPlaying, 1, 5));
    // The connection closes without a reply, so the screen learns neither that the word was
    // recorded nor that it was refused.
    server.Script(u"AFW/S-1"_s, {.Close = true});
    Type(u"star"_s);
    Press(Qt::Key_Return);
    ASSERT_TRUE(Until([&] { return game->WordEntry().WordTooltip.Visible(); }, "the word's verdict"));
    EXPECT_EQ(game->WordEntry().WordTooltip.Text(), Trans::Get(Trans::Game::WordLostInNetwork));
    EXPECT_TRUE(game->MyFoundWords().isEmpty());

    // Counter 6 follows the 5 on show, and STAR earns its length squared, 4 x 4 = 16. The second
    // attempt must reach the server again, so the lost one may not have left STAR among the found
    // words.
    Party scored = Record(States::RoundPlaying, 1, 6, 16);
    scored.UserList.front()->FoundWords = {u"STAR"_s};
    Script(u"AFW/S-1"_s, Answer(scored));
    Type(u"star"_s);
    Press(Qt::Key_Return);
    ASSERT_TRUE(Until([&] { return !game->MyFoundWords().isEmpty(); }, "the word recorded"));
    EXPECT_EQ(game->MyFoundWords(), QStringList{u"STAR"_s});
    EXPECT_EQ(game->GetUser()->RoundScore(), 16);
    // The word has to be the latest request for this to hold. It was typed in lower case and goes
    // out in capitals.
    const auto& sent = server.Requests().last();
    EXPECT_EQ(sent.Verb, "PUT");
    EXPECT_EQ(sent.Body, R"({"W":"STAR"})");
}

TEST_F(OnlineGameScreenTest, RejoiningARunningRoundRestoresMyWordsAndBringsTheProfilesExtraLetterAndHints)
{
    // Replaces the empty answer from SetUp, and must do so before Open, because opening a running
    // round asks for its words.
    Script(u"GetAllFoundWords/S-1"_s, AllFoundWords({u"STAR"_s, u"RAIN"_s}));
    Open(Record(States::RoundPlaying, 2, 5));
    ASSERT_TRUE(Until([&] { return game->MyFoundWords().size() == 2; }, "my words of the round"));
    EXPECT_EQ(game->MyFoundWords(), (QStringList{u"STAR"_s, u"RAIN"_s}));
    // TRAINERS has 8 letters and Q makes 9.
    EXPECT_EQ(game->WordEntry().LetterFolder.Count(), 9) << "the profile's extra letter joins the letters";
    EXPECT_EQ(game->HintCount(), 2);
    EXPECT_EQ(Item(u"ProgressWords"_s)->property("text").toString(), u"Words: 2/64"_s)
        << "the restored words count; the extra letter Q makes no fixture word";
    // The verdict is read without waiting for an answer: a restored word is recognised as found on
    // the screen's own side.
    Type(u"star"_s);
    Press(Qt::Key_Return);
    EXPECT_EQ(game->WordEntry().WordTooltip.Text(), Trans::Get(Trans::Game::WordAlreadyFound));
    Frames(2.1);
    Screenshot(u"online-round"_s);
}

TEST_F(OnlineGameScreenTest, TheProgressCountsTheScoreTheLettersAllowAsTheServerScores)
{
    // Only the extra letter changes, from Q to the multiplier 3. The session has to hold it before
    // Open, which passes it on to the screen.
    Common::UserProfile profile = Session::UserProfile();
    profile.ExtraLetter = u"3"_s;
    Session::RefreshFrom(profile);
    Open(Record(States::RoundPlaying, 1, 1, 25));
    const GameScreen::RoundProgress& progress = *game->RoundProgressElement();
    ASSERT_TRUE(progress.Visible());
    EXPECT_EQ(progress.Possible(), 64) << "a multiplier is no letter";
    // Every word's length squared, TRAINERS doubled as a word of every letter, and the best word
    // times the multiplier.
    EXPECT_EQ(progress.PossibleScore(), 1082 + 2 * 128);
    // No found words were scripted, so the 25 can only come from the record and not from adding up
    // words.
    EXPECT_EQ(progress.Score(), 25) << "the server's round score";
    EXPECT_EQ(Item(u"ProgressScore"_s)->property("text").toString(), u"Score: 25/1338"_s);
}

// The profile's extra tile is told by a mark and by its name, not by its colour alone: the extra
// letter carries a dot, a multiplier its sign.
TEST_F(OnlineGameScreenTest, TheExtraTileSaysWhatItIsToAScreenReader)
{
    struct Case {
        QString extra;
        QString tile;
        QString spoken;
        bool dotted;
    };
    for (const Case& c : {Case{u"Q"_s, u"ButtonLetter_Q"_s, u"Q, extra letter"_s, true},
                          Case{u"2"_s, u"ButtonLetter_×2"_s, u"×2, multiplier"_s, false}}) {
        PollPartyResponse joined;
        joined.Party = Record(States::RoundPlaying, 1, 5);
        // Show is called directly, since Open would take the extra letter from the session's
        // profile instead of the case.
        game->Show(&scene->LoginWindow(), joined, c.extra);
        Frame();
        const QQuickItem* tile = Item(c.tile);
        EXPECT_EQ(AccessibleName(tile), c.spoken);
        bool dotted = false;
        // A mark belongs to the tile two levels above it. Looking through the visible marks by
        // their grandparent ensures that a dot on another tile does not count for this one.
        for (const QQuickItem* mark : fixture->View().VisibleItemsNamedFrom(u"ExtraLetterMark"_s))
            dotted = dotted || mark->parentItem()->parentItem() == tile;
        EXPECT_EQ(dotted, c.dotted) << c.extra.toStdString();
    }
}

TEST_F(OnlineGameScreenTest, AHintSpendsOneOfTheProfilesAsTheServerCountsThem)
{
    Open(Record(States::RoundPlaying, 1, 5));
    Common::UserProfile after = Session::UserProfile();
    // One less than the two hints the session starts with. The screen and the session must both
    // end up at the count in the server's answer.
    after.HintCount = 1;
    Script(u"UseHint/S-1"_s, Wire::Encode(Common::Responses::UserProfileResponse(after)));
    game->ButtonHint_Clicked();
    ASSERT_TRUE(Until([&] { return game->HintCount() == 1; }, "the hint granted"));
    EXPECT_EQ(Session::UserProfile().HintCount, 1);
    EXPECT_FALSE(game->Hints().MyHintedWords().isEmpty());
}

TEST_F(OnlineGameScreenTest, ContinueAndTheRoundsWordsAfterIt)
{
    Party ended = Record(States::RoundEnded, 1, 5, 16);
    Script(u"GetAllFoundWords/S-1"_s, AllFoundWords({u"STAR"_s}));
    // Polls at both counters are answered without a record, so only the answer to Continue can
    // move the counter from 5 to 6.
    for (const QString& unchanged : {u"PP/S-1/5"_s, u"PP/S-1/6"_s})
        Script(unchanged, R"({"E":0})");
    Open(ended);
    ASSERT_TRUE(Until([&] { return game->FoundWordsText().contains(u"STAR"_s); }, "the round's words"));
    ASSERT_TRUE(game->RoundEndedWindow().Active);

    Party continued = Record(States::RoundEnded, 1, 6, 16);
    // Only Anna has continued. Bob has not and the state is still RoundEnded, so the window has to
    // change to waiting.
    continued.UserList.front()->SetPressedContinue(true);
    Script(u"PressedContinue/S-1"_s, Answer(continued));
    // The button is not necessarily enabled as soon as the window shows, and a click before that
    // would send nothing.
    ASSERT_TRUE(Until([&] { return game->ButtonContinueElement()->Interactable(); }, "Continue enabled"));
    Click(u"ButtonContinue"_s);
    ASSERT_TRUE(Until([&] { return ShownCounter() == 6; }, "continue's answer"));
    EXPECT_EQ(server.RequestCount(u"PressedContinue/S-1"_s), 1);
    EXPECT_EQ(game->RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::Waiting);
    Screenshot(u"online-round-ended"_s);
}

// The party's dictionary loads on its own thread (held here until the test lets it go): the screen
// lives on meanwhile, and its words wait for the dictionary instead of being judged unknown.
TEST_F(OnlineGameScreenTest, APartyInAnotherLanguageWaitsForItsDictionaryWithoutStoppingTheScreen)
{
    Root::ProgramGlobal& root = scene->Root();
    // Has to precede Open: showing a German party switches the session's language and starts the
    // load that is to be held.
    root.HoldBackgroundLoads();
    // A failed check must not leave the loader waiting: the scene's end would wait for it.
    const auto release = qScopeGuard([&root] { root.ReleaseBackgroundLoads(); });
    Party german = Record(States::RoundPlaying, 1, 5);
    german.SetLanguage(Common::Languages::Deutsch);
    german.SetLetters(u"GARTEN"_s);
    Open(german);
    EXPECT_EQ(Session::Language(), Common::Languages::Deutsch);
    ASSERT_EQ(root.CurrentDictionaryState(), Root::ProgramGlobal::DictionaryStates::Loading);
    EXPECT_FALSE(game->DictionaryNotice().isEmpty());

    const QString clockAtOpening = game->ClockText();
    // Longer than two seconds, so a clock that shows whole seconds must have moved on.
    Frames(2.1);
    EXPECT_NE(game->ClockText(), clockAtOpening) << "the round's clock runs";
    // The path is built from the counter on show, which is the one the next poll sends.
    const QString poll = u"PP/S-1/%1"_s.arg(ShownCounter());
    ASSERT_TRUE(Until([&] { return server.RequestCount(poll) > 0; }, "a poll"));
    Type(u"garten"_s);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(server.RequestCount(u"AFW/S-1"_s), 0) << "no word is judged without its dictionary";
    EXPECT_EQ(game->WordEntry().CurrentWordText.Text(), u"GARTEN"_s) << "the word waits";
    EXPECT_FALSE(game->WordEntry().WordTooltip.Visible());
    EXPECT_TRUE(Item(u"DictionaryNotice"_s)->isVisible());
    Screenshot(u"round-dictionary-loading"_s);

    // One above the counter on show, because a record that is not newer would be dropped. Record
    // gives English and TRAINERS, so the German language and letters are set again.
    Party scored = Record(States::RoundPlaying, 1, ShownCounter() + 1, 36);
    scored.SetLanguage(Common::Languages::Deutsch);
    scored.SetLetters(u"GARTEN"_s);
    scored.UserList.front()->FoundWords = {u"GARTEN"_s};
    // Scripted before the dictionary is let go, so the answer is ready as soon as the word can be
    // sent.
    Script(u"AFW/S-1"_s, Answer(scored));
    root.ReleaseBackgroundLoads();
    ASSERT_TRUE(Until([&] { return fixture->View().VisibleItemsNamedFrom(u"DictionaryNotice"_s).isEmpty(); },
                      "the dictionary"));
    EXPECT_TRUE(game->DictionaryNotice().isEmpty());
    // Return alone is enough: GARTEN has stayed in the entry since it was typed, and now it can be
    // judged.
    Press(Qt::Key_Return);
    ASSERT_TRUE(Until([&] { return !game->MyFoundWords().isEmpty(); }, "the word recorded"));
    EXPECT_EQ(game->MyFoundWords(), QStringList{u"GARTEN"_s});
}

TEST_F(OnlineGameScreenTest, LeavingAfterThePartyAsAWinnerUsesUpTheExtraLetterAndTakesTheServersProfile)
{
    Party ended = Record(States::PartyEnded, 3, 5, 40);
    ended.UserList.front()->SetInt(Party::User::SLOT_ROUNDS_WON, 3);
    Open(ended);
    ASSERT_EQ(game->RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::PartyEnded);
    game->ButtonBack_Clicked();
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(Session::LastPartyWonByMe());
    // Checked before waiting for the leave's answer, whose scripted profile still holds Q. The
    // letter is thus used up by the leaving itself.
    EXPECT_EQ(Session::UserProfile().ExtraLetter, QString());
    ASSERT_TRUE(Until([] { return Session::UserProfile().HintCount == 7; }, "the leave's profile"));
}

TEST_F(OnlineGameScreenTest, QuittingTheApplicationInAPartyLeavesItBeforeTheEventLoopEnds)
{
    Open(Record(States::RoundPlaying, 1, 5));
    game->OnApplicationQuit();
    EXPECT_FALSE(game->Visible());
    // No frames are run between the quit and this check, so the quit itself has to wait until the
    // request has reached the server.
    EXPECT_EQ(server.RequestCount(u"LeaveParty/S-1"_s), 1) << "the leave reached the server during the quit";
    game->OnApplicationQuit();
    EXPECT_EQ(server.RequestCount(u"LeaveParty/S-1"_s), 1) << "a closed screen has nothing to leave";
}

} // namespace
} // namespace Quibblix::Test
