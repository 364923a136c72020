/*
 * Checks how a hint word is chosen and how the hint button spends hints on it.
 * ChooseASubwordForHint scores the sub-words of the dealt letters, leaves out the excluded ones
 * and returns the best, or an empty string. A click on the button first asks the screen for a
 * grant; once that is given, the chosen word is highlighted in the word entry and the count is
 * updated. Words already found or hinted in the round are passed over.
 */
#include "PracticeScreen.h"
#include "common/CommonHelper.h"
#include "i18n/LanguageGuard.h"
#include "support/LogCapture.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;
using Quibblix::I18n::Trans;

namespace {

// The letters ABCDEFGH as dealt, with sub-words that show each part of the score.
WordListDictionary Alphabet()
{
    // The order here is not the dictionary's own: HGFED is listed before GHFED, yet a tie between
    // them goes to GHFED. ABC and ABCDEFGHI lie just outside the lengths that can be hinted.
    return WordListDictionary({u"ABC"_s, u"ABCDEFGHI"_s, u"HGFEDCBA"_s, u"ABCD"_s, u"CDEF"_s, u"ABCDE"_s,
                               u"ABCDEF"_s, u"BCDEF"_s, u"HGFED"_s, u"GHFED"_s});
}

QString Highlighted(const WordEntry& entry)
{
    // Collects the letters in the order of the buttons, not of the word, so callers can compare
    // its length or check that it is empty, but not match it against the hinted word.
    QString word;
    for (const auto& button : entry.LetterFolder)
        if (button->Highlight() != ButtonLetter::Highlights::None)
            word += button->Text;
    return word;
}

} // namespace

TEST(ChooseASubwordForHint, PrefersFiveLettersPrefixesAndPiecesOfTheDealtLetters)
{
    // Set up before the first choice, so that the log lines of all the calls below are caught.
    Quibblix::Test::LogCapture log;
    const WordListDictionary dic = Alphabet();
    struct Case {
        QStringList exclude;
        QString chosen;
    };
    // ABCDEF has six letters but must be excluded as well: its 70 + 45 = 115 would otherwise beat
    // HGFED with 100 + 11 = 111.
    const QStringList fives{u"ABCDE"_s, u"BCDEF"_s, u"ABCDEF"_s};
    const Case cases[] = {
        // ABCDE: 100 + 11 (ABCDEF) + 45; BCDEF: 100 + 35; HGFED: 100 + 11 (HGFEDCBA).
        {{}, u"ABCDE"_s},
        // BCDEF: 100 + 35 beats ABCDEF: 70 + 45.
        {{u"ABCDE"_s}, u"BCDEF"_s},
        // Decorated entries are compared as they are: ABCDE3 does not exclude ABCDE.
        {{u"ABCDE3"_s}, u"ABCDE"_s},
        // A found longer word no longer counts for its prefix.
        {fives, u"HGFED"_s},
        // Of two equal scores the first in the dictionary's order wins.
        {fives + QStringList{u"HGFEDCBA"_s}, u"GHFED"_s},
        // ABCD: 30 + 45 beats CDEF: 30 + 35.
        {fives + QStringList{u"HGFEDCBA"_s, u"GHFED"_s, u"HGFED"_s}, u"ABCD"_s},
        // Three letters are never hinted.
        {fives + QStringList{u"HGFEDCBA"_s, u"GHFED"_s, u"HGFED"_s, u"ABCD"_s, u"CDEF"_s}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hints::ChooseASubwordForHint(dic, u"ABCDEFGH"_s, c.exclude), c.chosen)
            << c.exclude.join(u',').toStdString();
    EXPECT_EQ(Hints::ChooseASubwordForHint(dic, u"XYZ"_s, {}), QString());
    // Nine letters are never hinted either.
    EXPECT_EQ(Hints::ChooseASubwordForHint(WordListDictionary({u"ABCDEFGHI"_s, u"ABC"_s}), u"ABCDEFGHI"_s, {}),
              QString());
    EXPECT_TRUE(log.Lines().last().text.contains(u"ChooseASubwordForHint chose '' from: "_s));
    // Every hint lists all it chose from: worth seeing only when looking into hints.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.type, QtDebugMsg) << line.text.toStdString();
}

class HintsTest : public testing::Test {
protected:
    Quibblix::Test::LogCapture log;
    // The tooltips are compared with translated texts, so the language is fixed. It stands above
    // the screen to be in force when the screen is built.
    LanguageGuard english{Languages::English};
    PracticeScreen screen;

    void SetUp() override
    {
        // Seeding has to come before Open, so that random choices made while the game opens repeat
        // from run to run.
        Quibblix::Common::CommonHelper::Seed(4);
        screen.Game.Open(QString(), PracticeScreen::Start);
    }
};

TEST_F(HintsTest, ThreeHintsPerPracticeRoundEachLightingAnotherWord)
{
    EXPECT_EQ(screen.Hints.ButtonHint.HintCount(), OfflineGame::HINT_COUNT_FOR_OFFLINE);
    EXPECT_TRUE(screen.Hints.ButtonHint.GlowOn());
    // Typed without a newline, so the word is begun but not entered and the first hint has
    // something to discard.
    screen.Type(u"sta"_s);

    QStringList hinted;
    for (int i = 0; i < 3; ++i) {
        screen.Hints.ButtonHint_Clicked();
        ASSERT_FALSE(screen.Entry.HighlightedWord().isEmpty());
        // None of the earlier hints was entered, so only the record of hinted words keeps them
        // from being chosen again.
        EXPECT_FALSE(hinted.contains(screen.Entry.HighlightedWord()));
        hinted.append(screen.Entry.HighlightedWord());
        EXPECT_EQ(Highlighted(screen.Entry).size(), hinted.last().size());
        // The count starts at 3 and reads 2, 1 and 0 after the three clicks, both in the button's
        // value and in its text.
        EXPECT_EQ(screen.Hints.ButtonHint.HintCount(), 2 - i);
        EXPECT_EQ(screen.Hints.ButtonHint.TextHintCount.Text(), QString::number(2 - i));
    }
    EXPECT_EQ(screen.Hints.MyHintedWords(), hinted);
    EXPECT_EQ(screen.Entry.CurrentWordText.Text(), QString()) << "a hint discards the typed word";
    // All letter buttons must be back, including those of the discarded sta.
    for (const auto& button : screen.Entry.LetterFolder)
        EXPECT_TRUE(button->Visible);

    // A fourth click with no hints left only shows the tooltip and plays the failure sound; the
    // last highlight stays.
    screen.Hints.ButtonHint_Clicked();
    EXPECT_EQ(screen.Entry.WordTooltip.Text(), Trans::Get(Trans::Game::HintRunOut));
    EXPECT_EQ(QColor(screen.Entry.WordTooltip.Color()), WordEntry::ToolTipColors::Yellow);
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::HintFailedAudio), 1);
    EXPECT_EQ(screen.Entry.HighlightedWord(), hinted.last());

    screen.Game.StartNewRound(PracticeScreen::Start.addSecs(200));
    EXPECT_EQ(screen.HintCount, 3);
    EXPECT_TRUE(screen.Hints.MyHintedWords().isEmpty());
    EXPECT_EQ(screen.Entry.HighlightedWord(), QString()) << "a new round clears the highlight";
    screen.Hints.ButtonHint_Clicked();
    // The word can be hinted again because the new round has emptied the record of hinted words.
    // The check relies on both rounds having the same best word.
    EXPECT_EQ(screen.Entry.HighlightedWord(), hinted.first()) << "the hints start again from the best word";
}

TEST_F(HintsTest, EnteringTheHintedWordClearsTheHighlight)
{
    screen.Hints.ButtonHint_Clicked();
    const QString hinted = screen.Entry.HighlightedWord();
    screen.Type(hinted.toLower() + u"\n"_s);
    EXPECT_EQ(screen.Entry.HighlightedWord(), QString());
    EXPECT_EQ(Highlighted(screen.Entry), QString());
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::WordFoundAudio), 1);
}

TEST_F(HintsTest, NoHintWhenEveryHintableWordIsFoundOrHinted)
{
    // Marks every word of a hintable length as found, which leaves nothing to choose. Shorter and
    // longer words can stay unfound, since they would not be hinted anyway.
    for (const QString& word : screen.Dictionary.GetSubWordsOf(u"STRANGE"_s))
        if (word.size() >= Hints::MIN_HINT_LENGTH && word.size() <= Hints::MAX_HINT_LENGTH)
            screen.FoundWords.append(word);
    screen.Hints.ButtonHint_Clicked();
    EXPECT_EQ(screen.Entry.WordTooltip.Text(), Trans::Get(Trans::Game::HintNotFound));
    EXPECT_EQ(screen.HintCount, 3) << "no hint is spent";
    EXPECT_EQ(screen.Audio.Count(GameplayAudio::HintFailedAudio), 1);
}

TEST_F(HintsTest, TheServersCountIsTheOneShown)
{
    // Keeps the callback instead of answering it, so the test decides when the grant arrives and
    // can look at the screen in between.
    class Online : public PracticeScreen {
    public:
        std::function<void(const HintGrant&)> Pending;
        void UseHint(std::function<void(const HintGrant&)> callback) override { Pending = std::move(callback); }
    } online;
    online.Entry.SetUpForRoundPlaying(u"STRANGE"_s, QString());
    online.HintCount = 5;
    online.Hints.ButtonHint_Clicked();
    EXPECT_EQ(online.Entry.HighlightedWord(), QString()) << "nothing shows before the answer";
    ASSERT_TRUE(online.Pending);
    // The count goes from 5 to 7 and not to 4: the figure in the grant replaces the local one and
    // is not worked out from it.
    online.Pending(HintGrant{7});
    EXPECT_EQ(online.HintCount, 7);
    EXPECT_EQ(online.Hints.ButtonHint.HintCount(), 7);
    EXPECT_FALSE(online.Entry.HighlightedWord().isEmpty());
}
