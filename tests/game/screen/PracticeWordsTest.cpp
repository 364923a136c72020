/*
 * Asks for practice rounds restricted to a list of words and checks what they deal, count and
 * score. The offline fixture enters the practice scene with stepped frames and a fixed clock,
 * replaces its round with a restricted one, plays it out and continues to an ordinary round. The
 * server fixture logs in and joins a party through the service agent, then asks for the practice
 * once while a round runs, which is refused, and once after the party has ended, which leaves the
 * party and opens the practice scene.
 */
#include "app/root/Session.h"
#include "game/screen/ServerSceneTest.h"
#include "i18n/Trans.h"
#include "platform/DeviceInfo.h"
#include "support/SceneFixture.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using GameScreen::OfflineGameController;
using I18n::Trans;
using RoundEndedModes = Game::RoundEndedWindow::WindowModes;

// The letters of the tiles on show, sorted, so that a mixed deal compares with its letters.
QString SortedTileLetters(const QList<QQuickItem*>& tiles)
{
    // Each tile's object name ends in its letter, so cutting the prefix leaves it: tiles in the
    // order S, T, A, R, E give "STARE" and after the sort "AERST".
    QString letters;
    for (const QQuickItem* tile : tiles)
        letters += tile->objectName().mid(QStringLiteral("ButtonLetter_").size());
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Practice on a fresh English device whose dictionary holds the words of TRAINERS and no other
// long word, so that every ordinary practice round deals these letters; frames and the UTC clock
// stepped by hand.
class PracticeWordsViewTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.UtcNow = QDateTime(QDate(2026, 12, 23), QTime(20, 0), Qt::UTC);
        setup.Device.PackagedFolder = FixturePath(u"game"_s);
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = u"game"_s;
        return setup;
    }

    void SetUp() override
    {
        SceneTest::SetUp();
        practice = &scene->OfflineGameController();
        ASSERT_TRUE(fixture->WaitForDictionary());
        Click(ItemOf(scene->LoginWindow().ButtonOfflineGame()));
        ASSERT_TRUE(practice->Visible());
        Frame();
    }

    void Enter() const { Press(Qt::Key_Return); }
    QList<QQuickItem*> VisibleTiles() const { return fixture->View().VisibleItemsNamedFrom(u"ButtonLetter_"_s); }

    OfflineGameController* practice = nullptr;
};

TEST_F(PracticeWordsViewTest, OnlyTheGivenWordsScoreAndCountThenPracticeGoesOnAsUsual)
{
    practice->PracticeWords(u"RATES"_s, {u"RAINS"_s, u"TRAINERS"_s});
    EXPECT_EQ(practice->GetParty()->Letters(), u"TRAINERS"_s) << "no word of the list can be made of the letters";

    // No Enter follows, so the entry still holds letters when the restricted round starts and the
    // check for an empty entry below has something to clear.
    Type(u"star"_s);
    // Given as a review lists them: decorated, in any case, twice; RAINS needs letters it lacks.
    practice->PracticeWords(u"RATES2"_s, {u"stare"_s, u"TEARS"_s, u"eAT1"_s, u"RAINS"_s, u"TEARS"_s});
    Frame();
    GameScreen::RoundProgress& progress = *practice->RoundProgressElement();
    ASSERT_EQ(practice->GetParty()->Letters(), u"RATES"_s) << "the multiplier is no letter";
    EXPECT_EQ(SortedTileLetters(VisibleTiles()), u"AERST"_s);
    EXPECT_EQ(practice->WordEntry().CurrentWordText.Text(), QString()) << "a new round begins";
    EXPECT_EQ(practice->GetParty()->State(), Party::States::RoundPlaying);
    EXPECT_EQ(practice->ClockText(), u"1:30"_s);
    EXPECT_EQ(practice->HintCount(), 3);
    // Five entries come down to three: the second TEARS is a duplicate, RAINS cannot be laid with
    // RATES, and STARE, TEARS and EAT remain. A word is worth its length squared, hence 25 + 25 +
    // 9 = 59.
    EXPECT_EQ(progress.Possible(), 3);
    EXPECT_EQ(progress.PossibleScore(), 25 + 25 + 9);
    EXPECT_TRUE(practice->CanPracticeWords());

    Type(u"tears"_s);
    Enter();
    EXPECT_EQ(practice->GetUser()->RoundScore(), 25);
    EXPECT_EQ(progress.Found(), 1);
    EXPECT_EQ(progress.Score(), 25);
    EXPECT_EQ(progress.PointsText(), u"+25"_s);
    EXPECT_EQ(Item(u"ProgressWords"_s)->property("text").toString(), progress.WordsText()->Text());

    // RATE would earn 4 * 4 = 16 in an ordinary round, as the last check shows; here it joins the
    // found words but leaves score and count alone.
    Type(u"rate"_s);
    Enter();
    EXPECT_TRUE(practice->MyFoundWords().contains(u"RATE"_s)) << "a valid word outside the list is still accepted";
    EXPECT_EQ(practice->GetUser()->RoundScore(), 25) << "but scores nothing";
    EXPECT_EQ(progress.Found(), 1);
    EXPECT_EQ(progress.PointsText(), u"+0"_s);
    Frames(2.1);
    Screenshot(u"practice-words"_s);

    // With the 2.1 seconds above this makes 91.1, just past the 1:30 on the clock, so the round
    // ends by itself.
    Frames(89);
    ASSERT_EQ(practice->GetParty()->State(), Party::States::RoundEnded);
    EXPECT_EQ(practice->RoundEndedWindow().WindowMode(), RoundEndedModes::OfflinePractice);
    const QString ended = practice->RoundEndedStateElement()->WinnerText();
    EXPECT_TRUE(ended.contains(u"You found"_s) && ended.contains(u"1 of 3"_s)) << ended.toStdString();
    EXPECT_EQ(Item(u"WinnerText"_s)->property("text").toString(), ended);
    EXPECT_TRUE(practice->FoundWordsText().contains(u"STARE"_s)) << "the words missed are listed";
    Frames(2.5);
    Screenshot(u"practice-words-ended"_s);

    Click(u"ButtonContinue"_s);
    EXPECT_EQ(practice->GetParty()->Letters(), u"TRAINERS"_s) << "an ordinary round follows";
    Frame();
    // The reference was taken in the restricted round and is read again here, so the same element
    // has to follow the new round and count the whole dictionary's sub-words.
    EXPECT_EQ(progress.Possible(), scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(u"TRAINERS"_s).size());
    Type(u"rate"_s);
    Enter();
    EXPECT_EQ(practice->GetUser()->RoundScore(), 16) << "every word scores again";
}

// The real scene logged in to the real server, whose party of one round with two bots runs in
// real time.
class PracticeWordsFromPartyTest : public ServerSceneTest {
protected:
    // Rounds of 12 seconds, a single round and a warm-up 6 seconds shorter; with one round the
    // party ends right after it, which the test waits for.
    PracticeWordsFromPartyTest() : ServerSceneTest(12, 1, 6) {}

    // Reads the server's own output, so it turns true once the server has handled the call, not
    // when the client sends it.
    bool LeaveSent() { return server.Output().contains(u" GET LeaveParty/{session} OK "_s); }
};

TEST_F(PracticeWordsFromPartyTest, AnEndedPartyIsLeftForThePracticeAndARunningOneIsNot)
{
    Net::WordServiceAgent& agent = scene->ServiceAgent();
    const auto login = Await<Common::Responses::LoginResponse>([&](auto callback) {
        agent.Call<Wire::Endpoints::Login>(
            {}, &scene->LoginWindow(),
            Common::Requests::LoginRequest(u"Anna"_s, PASSWORD, {}, Common::Languages::English,
                                           scene->Root().ClientOS(), Platform::DeviceInfo::AppVersion()),
            callback);
    });
    ASSERT_TRUE(login && login->ErrorCode == Common::Responses::ErrorCodes::OK);
    Root::Session::RefreshFrom(*login);
    const auto joined = Await<Common::Responses::JoinPartyResponse>([&](auto callback) {
        agent.Call<Wire::Endpoints::JoinPartyAny>({}, &scene->LoginWindow(), callback, Root::Session::ID(),
                                                  Common::Languages::English);
    });
    ASSERT_TRUE(joined && joined->ErrorCode == Common::Responses::ErrorCodes::OK && joined->Party);
    Net::ServerInfo::SyncServerTimeUTC(joined->ServerTimeUTC, agent.LastCallRoundTripTimeSec);
    game->Show(&scene->LoginWindow(), *joined, Root::Session::UserProfile().ExtraLetter);

    ASSERT_TRUE(Until([&] { return Shows(Party::States::RoundPlaying, 1); }, "the first round", 30s));
    const QString letters = game->WordEntry().LettersInOriginalOrder();
    const QStringList missed = scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters).mid(0, 5);
    ASSERT_FALSE(missed.isEmpty()) << letters.toStdString();
    EXPECT_FALSE(game->CanPracticeWords()) << "leaving a round under way costs a star";
    game->PracticeWords(letters, missed);
    EXPECT_TRUE(game->Visible());
    EXPECT_FALSE(scene->OfflineGameController().Visible());

    ASSERT_TRUE(Until([&] { return Shows(Party::States::PartyEnded, 1); }, "the party's end", 30s));
    // Neither the refused request during the round nor the end of the party has sent a leave; the
    // next request does.
    EXPECT_FALSE(LeaveSent());
    EXPECT_TRUE(game->CanPracticeWords());
    game->PracticeWords(letters, missed);
    EXPECT_FALSE(game->Visible());
    OfflineGameController& practice = scene->OfflineGameController();
    ASSERT_TRUE(practice.Visible());
    EXPECT_EQ(practice.Parent(), &scene->LoginWindow()) << "the practice returns where the party would have";
    EXPECT_EQ(practice.GetParty()->Letters(), letters.toUpper());
    EXPECT_EQ(practice.RoundProgressElement()->Possible(), missed.size());
    // The scenes change within the call itself, while the leave reaches the server's output later
    // and has to be waited for.
    EXPECT_TRUE(Until([&] { return LeaveSent(); }, "the leave")) << server.Output().toStdString();

    Type(missed.front());
    Press(Qt::Key_Return);
    EXPECT_EQ(practice.GetUser()->RoundScore(), missed.front().size() * missed.front().size());
    EXPECT_EQ(practice.RoundProgressElement()->Found(), 1);
    Frames(2.1);
    Screenshot(u"practice-words-after-party"_s);
}

} // namespace
} // namespace Quibblix::Test
