/*
 * Plays offline practice rounds through a PracticeScreen on a made-up clock, and checks the party,
 * the scores, the screen state and the sounds. Open deals a first round; typed words, with a
 * newline as Enter, add to the scores; frames passed to AnimatePartyManually end the round and
 * later start the next one, which StartNewRound does at once. The other tests cover which words
 * can be practised, rounds on the generated English dictionary, and a CurrentAnagramDictionary
 * that points at none.
 */
#include "PracticeScreen.h"
#include "common/AnagramDictionary.h"
#include "common/CommonHelper.h"
#include "common/Error.h"
#include "game/CurrentAnagramDictionary.h"
#include "i18n/LanguageGuard.h"
#include "support/LogCapture.h"
#include "support/QStringPrinting.h"
#include "support/TestPaths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;
using Quibblix::I18n::Trans;
using States = Quibblix::Common::Party::States;

namespace {

class OfflineGameTest : public testing::Test {
protected:
    // Declared before the screen, so English is already set when the screen and its game are
    // built.
    LanguageGuard english{Languages::English};
    PracticeScreen screen;
    OfflineGame& game = screen.Game;

    // Frames of 1/60 s from the start, counted as the frame loop counts them.
    qint64 frame = 0;
    // Worked out from the frame number rather than by adding up steps, so rounding to milliseconds
    // does not build up: frame 1 is at 17 ms, frame 60 at exactly 1000 ms.
    QDateTime FrameTime() const { return PracticeScreen::Start.addMSecs(qRound64(frame * 1000.0 / 60.0)); }
    void RunFrame()
    {
        ++frame;
        game.AnimatePartyManually(frame, FrameTime());
    }
    // The argument is a time since frame 0, not a duration, and the loop stops on the first frame
    // at or past it. A second call in the same test must therefore pass the total.
    void RunFramesUntil(double seconds)
    {
        while (frame * 1000.0 / 60.0 < seconds * 1000.0)
            RunFrame();
    }
};

} // namespace

TEST_F(OfflineGameTest, OpeningBuildsALocalPartyOfOnePlayer)
{
    game.Open(QString(), PracticeScreen::Start);
    const auto* party = game.GetParty();
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->IsOfflinePractice());
    EXPECT_EQ(party->Language(), Languages::English);
    EXPECT_EQ(party->RandomWordProvider, nullptr);
    EXPECT_EQ(party->RoundIndex(), 0);
    EXPECT_EQ(party->State(), States::RoundPlaying);
    EXPECT_EQ(party->Letters(), u"STRANGE"_s);
    EXPECT_EQ(party->TimeToEnterNextStateUTC(), PracticeScreen::Start.addSecs(OfflineGame::ROUND_TIME_SEC));
    ASSERT_EQ(party->UserList.size(), 1u);
    EXPECT_EQ(game.GetUser(), party->UserList.front().get());
    EXPECT_EQ(game.GetUser()->UserName, Trans::Get(Trans::Game::DefaultUserNameForOfflineGame));
    EXPECT_EQ(game.GetUser()->Strength, 1000);
    EXPECT_EQ(game.GetUser()->RankPosition(), 1);
    EXPECT_EQ(game.GetUser()->SymbolInfo.Symbol(), QChar(0x00C0));
    EXPECT_FLOAT_EQ(game.GetUser()->SymbolInfo.R(), 1.0f);

    EXPECT_EQ(screen.StatesSetUp, std::vector<States>{States::RoundPlaying});
    EXPECT_EQ(screen.Entry.LetterFolder.Count(), 7);
    EXPECT_EQ(screen.HintCount, 3);
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::RoundStartedAudio), 1);

    PracticeScreen named;
    named.Game.Open(u"Kim"_s, PracticeScreen::Start);
    EXPECT_EQ(named.Game.GetUser()->UserName, u"Kim"_s);

    game.Close();
    EXPECT_EQ(game.GetParty(), nullptr);
    EXPECT_EQ(game.GetUser(), nullptr);
}

TEST_F(OfflineGameTest, TheRoundEndsWithinFourFramesOfItsEndByTheLocalClock)
{
    game.Open(QString(), PracticeScreen::Start);
    // Frames are 16.7 ms apart, so for a round of whole seconds this stops on the frame exactly at
    // the round's end. The round must still be playing there; it ends at a later look at the
    // clock.
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC - 0.01);
    EXPECT_EQ(game.GetParty()->State(), States::RoundPlaying);

    const qint64 lastPlayingFrame = frame;
    // The limit of 20 frames keeps the loop finite if the round does not end.
    while (game.GetParty()->State() == States::RoundPlaying && frame < lastPlayingFrame + 20)
        RunFrame();
    EXPECT_EQ(game.GetParty()->State(), States::RoundEnded);
    EXPECT_EQ(frame % 4, 0) << "the clock looks at every fourth frame only";
    EXPECT_LE(frame - lastPlayingFrame, 5);
    EXPECT_EQ(screen.StatesSetUp.back(), States::RoundEnded);
    EXPECT_FALSE(screen.Entry.LetterFolderVisible);
    EXPECT_FALSE(screen.IsRoundPlaying());

    // The pause is counted from the frame that noticed the end, not from the planned end of the
    // round.
    EXPECT_EQ(game.GetParty()->TimeToEnterNextStateUTC(), FrameTime().addSecs(OfflineGame::ROUND_ENDED_TIME_SEC));
    // Typing after the end does nothing.
    screen.Type(u"rang\n"_s);
    EXPECT_EQ(game.GetUser()->RoundScore(), 0);
}

TEST_F(OfflineGameTest, AnEndedRoundWaitsForContinueOrItsOwnEnd)
{
    game.Open(QString(), PracticeScreen::Start);
    screen.Type(u"strange\n"_s);
    // A word scores the square of its length: 7 x 7 for STRANGE.
    EXPECT_EQ(game.GetUser()->RoundScore(), 49);
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + 1);
    ASSERT_EQ(game.GetParty()->State(), States::RoundEnded);
    EXPECT_EQ(game.GetUser()->RoundScore(), 49) << "the round-ended window shows the round just played";

    // Continue starts the next round at once, with zero scores.
    game.StartNewRound(PracticeScreen::Start.addSecs(100));
    EXPECT_EQ(game.GetParty()->State(), States::RoundPlaying);
    EXPECT_EQ(game.GetParty()->RoundIndex(), 0);
    EXPECT_EQ(game.GetUser()->RoundScore(), 0);
    EXPECT_EQ(game.GetUser()->PartyScore(), 0);
    EXPECT_FALSE(game.GetUser()->FoundLongestWord());
    EXPECT_TRUE(game.GetUser()->FoundWords.isEmpty());
    EXPECT_TRUE(screen.FoundWords.isEmpty());
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::RoundStartedAudio), 2);

    screen.Type(u"strange\n"_s);
    EXPECT_EQ(game.GetUser()->RoundScore(), 49) << "STRANGE is new in the new round";

    // Left alone, an ended round gives way to the next one after fifteen minutes.
    frame = 0;
    // The round starts at PracticeScreen::Start again because frame went back to 0; the two have
    // to agree, as FrameTime counts from that moment.
    game.StartNewRound(PracticeScreen::Start);
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + 1);
    ASSERT_EQ(game.GetParty()->State(), States::RoundEnded);
    // The end is noticed a few frames late and the pause runs from then, so the extra second
    // leaves room for the delay.
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + OfflineGame::ROUND_ENDED_TIME_SEC + 1);
    EXPECT_EQ(game.GetParty()->State(), States::RoundPlaying);
}

TEST_F(OfflineGameTest, NothingHappensBeforeOpening)
{
    // Frame 4 is one at which the clock is looked at, so it is the lack of a party, not a skipped
    // frame, that keeps this call without effect.
    game.AnimatePartyManually(4, PracticeScreen::Start.addSecs(1000));
    game.AddFoundWord(u"RANG"_s);
    game.StartNewRound(PracticeScreen::Start);
    EXPECT_EQ(game.GetParty(), nullptr);
    EXPECT_TRUE(screen.StatesSetUp.empty());
}

TEST(WordsToPractiseTest, TakesTheLettersAndWordsOfARoundAsTheyWereShown)
{
    const WordListDictionary dictionary{PracticeWords()};
    struct Case {
        QString letters;
        QStringList words;
        std::optional<WordsToPractise> practice;
    };
    // In the first row RANG comes up twice and is kept once, at its first place; GATE2 loses its
    // digit; STRANGER needs a second R. TSAR can be spelt from STRANGE, so it is the dictionary
    // that refuses it. A hyphen among the letters refuses the whole practice.
    const Case cases[] = {
        // Decorated, in any case, twice, or not made of the letters.
        {u"STRANGE"_s, {u"rang"_s, u"GATE2"_s, u"sTAR"_s, u"RANG"_s, u"STRANGER"_s},
         WordsToPractise{u"STRANGE"_s, {u"RANG"_s, u"GATE"_s, u"STAR"_s}}},
        // The multiplier brought is no letter; the extra letter is one.
        {u"STRANGE3"_s, {u"STRANGE"_s}, WordsToPractise{u"STRANGE"_s, {u"STRANGE"_s}}},
        {u"GRANTe"_s, {u"GRATE"_s}, WordsToPractise{u"GRANTE"_s, {u"GRATE"_s}}},
        {u"STRANGE"_s, {u"ZEBRA"_s, u"TSAR"_s}, std::nullopt},
        {u"STRANGE"_s, {}, std::nullopt},
        {QString(), {u"AS"_s}, std::nullopt},
        {u"2"_s, {u"AS"_s}, std::nullopt},
        {u"S-TAR"_s, {u"STAR"_s}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<WordsToPractise> practice = WordsToPractise::From(c.letters, c.words, dictionary);
        // Has to stop on a mismatch, as c.practice is read below whenever practice has a value.
        ASSERT_EQ(practice.has_value(), c.practice.has_value()) << c.letters.toStdString();
        if (practice) {
            EXPECT_EQ(practice->Letters, c.practice->Letters);
            EXPECT_EQ(practice->Words, c.practice->Words) << c.letters.toStdString();
        }
    }
}

TEST_F(OfflineGameTest, APracticeOfWordsScoresOnlyThemUntilTheNextRound)
{
    game.Open(QString(), PracticeScreen::Start, WordsToPractise{u"GREAT"_s, {u"GATE"_s, u"RATE"_s, u"GREAT"_s}});
    EXPECT_EQ(game.GetParty()->Letters(), u"GREAT"_s);
    EXPECT_EQ(screen.StatesSetUp, std::vector<States>{States::RoundPlaying}) << "one round dealt, not two";
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::RoundStartedAudio), 1);
    EXPECT_EQ(game.GetParty()->TimeToEnterNextStateUTC(), PracticeScreen::Start.addSecs(OfflineGame::ROUND_TIME_SEC));
    EXPECT_EQ(screen.HintCount, OfflineGame::HINT_COUNT_FOR_OFFLINE);
    screen.Type(u"gate\ntea\n"_s);
    EXPECT_EQ(screen.FoundWords, (QStringList{u"GATE"_s, u"TEA"_s}));
    // GATE gives 4 x 4. TEA is a found word but not one of the three practised, so it adds
    // nothing; in the next round, free of the list, it gives 3 x 3.
    EXPECT_EQ(game.GetUser()->RoundScore(), 16);
    EXPECT_EQ(game.GetUser()->PartyScore(), 16);

    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + 1);
    ASSERT_EQ(game.GetParty()->State(), States::RoundEnded);
    EXPECT_EQ(game.WordsThatCount().size(), 3) << "the round-ended window still tells of them";
    RunFramesUntil(OfflineGame::ROUND_TIME_SEC + OfflineGame::ROUND_ENDED_TIME_SEC + 1);
    ASSERT_EQ(game.GetParty()->State(), States::RoundPlaying);
    EXPECT_EQ(game.GetParty()->Letters(), u"STRANGE"_s);
    EXPECT_TRUE(game.WordsThatCount().isEmpty());
    screen.Type(u"tea\n"_s);
    EXPECT_EQ(game.GetUser()->RoundScore(), 9);
}

TEST(OfflineGameOnTheEnglishDictionary, PlaysARoundOfRealLetters)
{
    Quibblix::Test::LogCapture log;
    LanguageGuard english{Languages::English};
    QFile file(Quibblix::Test::DictionaryPath(u"dic.EN"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the build generates the dictionaries";
    const Quibblix::Common::AnagramDictionary dictionary(QString::fromUtf8(file.readAll()), false);
    // Takes a pointer to dictionary, as the screen takes one to current, so the three must be
    // declared in this order.
    CurrentAnagramDictionary current(&dictionary);
    PracticeScreen screen(&current);

    for (quint32 seed = 1; seed <= 3; ++seed) {
        Quibblix::Common::CommonHelper::Seed(seed);
        screen.Game.Open(QString(), PracticeScreen::Start);
        const QString letters = screen.Game.GetParty()->Letters();
        SCOPED_TRACE(letters.toStdString());
        EXPECT_GE(letters.size(), OfflineGame::MIN_LETTERS);
        EXPECT_LE(letters.size(), OfflineGame::MAX_LETTERS);
        EXPECT_GE(dictionary.CountSubWordsOf(letters), OfflineGame::MIN_SUB_WORD_COUNT);

        screen.Hints.ButtonHint_Clicked();
        const QString hinted = screen.Entry.HighlightedWord();
        EXPECT_TRUE(dictionary.GetSubWordsOf(letters).contains(hinted));
        EXPECT_GE(hinted.size(), Hints::MIN_HINT_LENGTH);
        EXPECT_LE(hinted.size(), Hints::MAX_HINT_LENGTH);

        screen.Type(hinted.toLower() + u"\n"_s);
        screen.Type(letters.toLower() + u"\n"_s);
        // The hint may light up the round word itself; then the second Enter finds it already found.
        const qsizetype hintScore = hinted == letters ? 0 : hinted.size() * hinted.size();
        // With a hint of five letters and a round word of seven the score is 25 + 49 = 74; if the
        // hint is the round word, it is 49. The same screen serves the three seeds, so this also
        // needs Open to start again from zero.
        EXPECT_EQ(screen.Me().RoundScore(), hintScore + letters.size() * letters.size());
        EXPECT_TRUE(screen.Me().FoundLongestWord());
    }
}

TEST(CurrentAnagramDictionary, PointedAtNoneItIsEmpty)
{
    const CurrentAnagramDictionary none;
    EXPECT_FALSE(none.Contains(u"RATE"_s));
    EXPECT_TRUE(none.GetSubWordsOf(u"RATE"_s).isEmpty());
    // Looking up can answer with nothing, but a random word has to be a word, so here it throws.
    EXPECT_THROW(none.GetRandomWord(6, 11, 30), Quibblix::Common::Error);
}
