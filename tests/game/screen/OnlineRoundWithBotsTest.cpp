/*
 * Plays parties against two bots on a real game server, from logging in to leaving. One test
 * enters words and compares the screen's points and progress with the server's score; the other
 * leaves an ended party for an offline practice of its words. The rounds run in real time, so the
 * tests wait for party states and not for fixed spans. Whether a leave arrived is read from the
 * server's own output.
 */
#include "common/AnagramDictionary.h"
#include "common/WordScore.h"
#include "game/screen/ServerSceneTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using States = Party::States;

// The real game server in a process of its own, with short rounds and two bots, and the real
// scene logged in to it: the whole way from the join answer to the party's end, in real time.
class OnlineRoundWithBotsTest : public ServerSceneTest {
protected:
    OnlineRoundWithBotsTest() : ServerSceneTest(12, 1, 6) {}

    // The output is searched as a whole, so once a leave has been logged this stays true for the
    // rest of the test.
    bool LeaveSent() { return server.Output().contains(u" GET LeaveParty/{session} OK "_s); }
};

TEST_F(OnlineRoundWithBotsTest, APartyPlayedToItsEndAgainstBots)
{
    ASSERT_NO_FATAL_FAILURE(LogInAndJoinAnyParty(u"Anna"_s, PASSWORD));

    ASSERT_TRUE(Until([&] { return Shows(States::RoundPlaying, 1); }, "the first round", 30s));
    EXPECT_GE(game->GetParty()->UserList.size(), 3u) << "the bots joined";
    const QString letters = game->GetParty()->Letters();
    QStringList words;
    // Keeps the first three words of at least three letters in the dictionary's order; the loop
    // runs on without adding more. Fewer than three are accepted, but not none.
    for (const QString& word : scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters))
        if (word.size() >= 3 && words.size() < 3)
            words.append(word);
    ASSERT_FALSE(words.isEmpty()) << letters.toStdString();
    for (const QString& word : words) {
        Type(word.toLower());
        Press(Qt::Key_Return);
    }
    // Waits until the server has recorded every word, as the score checks below compare complete
    // sums.
    ASSERT_TRUE(Until([&] { return game->MyFoundWords().size() == words.size(); }, "my words recorded"));
    EXPECT_GT(game->GetUser()->RoundScore(), 0) << "the server scored my words";
    // The progress counts what the server counts, and each word's points add up to its score.
    const GameScreen::RoundProgress& progress = *game->RoundProgressElement();
    ASSERT_TRUE(Until([&] { return progress.Found() == words.size(); }, "the progress"));
    EXPECT_EQ(progress.Possible(), scene->Root().CurrentAnagramDictionary()->CountSubWordsOf(letters));
    EXPECT_EQ(progress.Score(), game->GetUser()->RoundScore());
    int points = 0;
    for (const QString& word : game->MyFoundWords())
        points += Common::WordScore::OnlineOfRecorded(word, letters.size());
    // The score depends on the word and on the number of letters in play, since a word of every
    // letter counts double. A four-letter word out of eight letters gives 4 x 4 = 16.
    EXPECT_EQ(points, game->GetUser()->RoundScore()) << "the points shown are the server's";
    EXPECT_EQ(progress.PointsText(),
              u"+"_s + QString::number(Common::WordScore::OnlineOfRecorded(game->MyFoundWords().back(), letters.size())));
    Frames(2.2);
    Screenshot(u"online-round-with-bots"_s);

    ASSERT_TRUE(Until([&] { return game->GetParty() && game->GetParty()->State() == States::PartyEnded; }, "the party's end",
                      30s));
    EXPECT_EQ(game->RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::PartyEnded);
    for (const auto& user : game->GetParty()->UserList)
        EXPECT_TRUE(game->ScoreBoardText().contains(user->UserName)) << user->UserName.toStdString();
    Frames(1.0);
    Screenshot(u"online-party-ended"_s);

    game->ButtonBack_Clicked();
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(Until([&] { return LeaveSent(); }, "the leave")) << server.Output().toStdString();
}

TEST_F(OnlineRoundWithBotsTest, AnEndedPartyIsLeftForAPracticeOfItsWordsAndARunningOneIsNot)
{
    ASSERT_NO_FATAL_FAILURE(LogInAndJoinAnyParty(u"Anna"_s, PASSWORD));
    ASSERT_TRUE(Until([&] { return Shows(States::RoundPlaying, 1); }, "the first round", 30s));
    const QString letters = game->WordEntry().LettersInOriginalOrder();
    // At most five words, fewer if the letters allow fewer. Anna enters none during the round, so
    // they are all missed by her.
    const QStringList missed = scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters).mid(0, 5);
    ASSERT_FALSE(missed.isEmpty()) << letters.toStdString();
    EXPECT_FALSE(game->CanPracticeWords()) << "leaving a round under way costs a star";
    // Called during the round on purpose: the request must have no effect, so the party stays on
    // show and no practice opens.
    game->PracticeWords(letters, missed);
    EXPECT_TRUE(game->Visible());
    EXPECT_FALSE(scene->OfflineGameController().Visible());

    ASSERT_TRUE(Until([&] { return Shows(States::PartyEnded, 1); }, "the party's end", 30s));
    // Checked before practising, so that the leave found later can only come from the second
    // request.
    EXPECT_FALSE(LeaveSent());
    EXPECT_TRUE(game->CanPracticeWords());
    game->PracticeWords(letters, missed);
    EXPECT_FALSE(game->Visible());
    GameScreen::OfflineGameController& practice = scene->OfflineGameController();
    ASSERT_TRUE(practice.Visible());
    EXPECT_EQ(practice.Parent(), &scene->LoginWindow()) << "the practice returns where the party would have";
    EXPECT_EQ(practice.GetParty()->Letters(), letters.toUpper());
    // The practice counts just the words handed over, not everything the letters would allow.
    EXPECT_EQ(practice.RoundProgressElement()->Possible(), missed.size());
    EXPECT_TRUE(Until([&] { return LeaveSent(); }, "the leave")) << server.Output().toStdString();

    Type(missed.front());
    Press(Qt::Key_Return);
    // Read right after Return, without waiting: offline the word is scored on the spot, by its
    // length alone.
    EXPECT_EQ(practice.GetUser()->RoundScore(), Common::WordScore::Offline(missed.front().size()));
    EXPECT_EQ(practice.RoundProgressElement()->Found(), 1);
    Frames(2.1);
    Screenshot(u"practice-words-after-party"_s);
}

} // namespace
} // namespace Quibblix::Test
