/*
 * Checks how lists of found words become coloured rich text. During play ShowMyFoundWords lists my
 * words alone. ShowFoundWords takes the answers of all players, writes my words back into the
 * caller's list and, once the round has ended, appends the others' words and, for a lone player,
 * the missed ones. GetColoredString does the colouring, given how many words at the front are
 * mine. A second text carries the same words with their points.
 */
#include "GameRecords.h"
#include "common/WordScore.h"
#include "game/FoundWordsList.h"
#include "support/QStringPrinting.h"
#include "ui/ColorX.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace GameRecords;
using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using States = Party::States;

namespace {

// Compares words exactly, so the lower-case crap is not on its list; the masking test depends on
// that. Hide can be switched between two calls to show the same word masked and then open.
class NastyWords : public INastyWordFilter {
public:
    bool Hide = true;
    QStringList Words{u"CRAP"_s};
    bool HideNastyWords() const override { return Hide; }
    bool IsNastyWord(const QString& word) const override { return Words.contains(word); }
};

class FoundWordsListTest : public testing::Test {
protected:
    NastyWords nasty;
    SubWords dictionary;
    // Built from the two fakes above, which therefore have to be declared first. Tests change them
    // afterwards and expect the list to notice.
    FoundWordsList list{nasty, dictionary};
    // The tags come from the list's own palette, so the expected texts hold whatever the shades
    // are. They read the list and must stay below it.
    const QString L = Quibblix::Ui::ColorX(list.Colors.TextLight).ToTextColorTag();
    const QString N = Quibblix::Ui::ColorX(list.Colors.TextNormal).ToTextColorTag();
    const QString D = Quibblix::Ui::ColorX(list.Colors.TextDark).ToTextColorTag();
    QStringList myFoundWords;

    // The text of the list without its colours, as the player reads it.
    static QString Plain(QString text)
    {
        // Matches only colour tags of six upper-case hex digits. Size tags stay in the text, so
        // the test with points strips those itself.
        static const QRegularExpression tag(u"<#[0-9A-F]{6}>"_s);
        return text.remove(tag);
    }
};

} // namespace

TEST_F(FoundWordsListTest, OwnWordsLightOthersNormalDecorationsOneShadeDeeper)
{
    // The 2 makes HOuSE3 and CAT mine. The lower-case u and the 3 are decorations: the letter is
    // raised to upper case, the digit becomes ×3, and both drop from light to normal. A separator
    // takes the colour of the word after it, and a tag is written only where the colour changes.
    EXPECT_EQ(list.GetColoredString(u"HOuSE3, CAT, DOG"_s, 2),
              L + u"HO"_s + N + u"U"_s + L + u"SE"_s + N + u"×3"_s + L + u", CAT"_s + N + u", DOG"_s);
    // With a count of 1, DoG2 is someone else's: its base is the normal shade, so its decorations
    // go one step deeper, to dark.
    EXPECT_EQ(list.GetColoredString(u"CAT, DoG2"_s, 1), L + u"CAT"_s + N + u", D"_s + D + u"O"_s + N + u"G"_s + D + u"×2"_s);
    EXPECT_EQ(list.GetColoredString(u"cat"_s, 1), N + u"CAT"_s) << "a word of a found-word group is all decoration";
    EXPECT_EQ(list.GetColoredString(u""_s, 0), u""_s);
}

TEST_F(FoundWordsListTest, AccentedLettersAreLettersAndAsterisksTakeTheColourBeforeThem)
{
    // The é is decorated just as a lower-case u would be, so the test for case must reach beyond A
    // to Z.
    EXPECT_EQ(list.GetColoredString(u"ÉéÜ"_s, 1), L + u"É"_s + N + u"É"_s + L + u"Ü"_s);
    // Asterisks have no case and must not pass for decorations. The count alone decides their
    // colour: normal with 1, light with 2.
    EXPECT_EQ(list.GetColoredString(u"CAT, ****"_s, 1), L + u"CAT"_s + N + u", ****"_s);
    EXPECT_EQ(list.GetColoredString(u"CAT, ****"_s, 2), L + u"CAT, ****"_s);
}

TEST_F(FoundWordsListTest, MyWordsDuringPlayWithoutTrailingSeparatorAndNastyWordsMasked)
{
    list.ShowMyFoundWords({u"CRAP"_s, u"CAT"_s, u"crap"_s});
    EXPECT_EQ(Plain(list.FoundWordsText.Text()), u"****, CAT, CRAP"_s) << "the list names words exactly as written";
    nasty.Hide = false;
    list.ShowMyFoundWords({u"CRAP"_s, u"CAT"_s});
    EXPECT_EQ(Plain(list.FoundWordsText.Text()), u"CRAP, CAT"_s);
    list.ShowMyFoundWords({});
    EXPECT_EQ(list.FoundWordsText.Text(), u""_s);
}

TEST_F(FoundWordsListTest, AfterTheRoundOthersWordsFollowLongestFirstOncePerWord)
{
    const Party party = Online(States::RoundEnded, 1, 3, {{.Name = u"Me"_s}, {.Name = u"Ann"_s}, {.Name = u"Bo"_s}});
    // ARM was found by both me and Ann, and DOG by Ann and, in its decorated spelling, by Bo. My
    // ARM does not remove Ann's, but the two spellings of DOG merge into one.
    const QMap<QString, QStringList> answer{
        {u"Me"_s, {u"GRAM"_s, u"ARM"_s}},
        {u"Ann"_s, {u"DOG"_s, u"ANAGRAM"_s, u"ARM"_s}},
        {u"Bo"_s, {u"dog"_s, u"CRAP"_s, u"BAG"_s}},
    };
    list.ShowFoundWords(answer, u"Me"_s, true, party, u"ANAGRAMS"_s, myFoundWords);
    EXPECT_EQ(myFoundWords, (QStringList{u"GRAM"_s, u"ARM"_s}));
    // The masked CRAP keeps the place its four letters earn, between ANAGRAM and the three-letter
    // words. Unlike the text during play, this one ends with a separator.
    EXPECT_EQ(Plain(list.FoundWordsText.Text()), u"GRAM, ARM, ANAGRAM, ****, ARM, BAG, DOG, "_s)
        << "a word both I and another found is in both parts; DOG of two others once";
    EXPECT_TRUE(list.FoundWordsText.Text().startsWith(L + u"GRAM, ARM"_s + N + u", ANAGRAM"_s));
}

TEST_F(FoundWordsListTest, APlayerAloneAlsoSeesTheMissedWords)
{
    dictionary.ByLetters.insert(u"HOUSES"_s, {u"SHOE"_s, u"HOUSE"_s, u"USE"_s, u"HOSE"_s, u"SUE"_s, u"HOUSES"_s});
    const Party party = Online(States::RoundEnded, 1, 1, {{.Name = u"Me"_s}});
    // Both finds are decorated, so they have to be reduced to HOUSE and USE before the missed
    // words are worked out; otherwise the two would be listed again as missed.
    const QMap<QString, QStringList> answer{{u"Me"_s, {u"HOuSE3"_s, u"use"_s}}};
    list.ShowFoundWords(answer, u"Me"_s, true, party, u"HOUSES"_s, myFoundWords);
    EXPECT_EQ(Plain(list.FoundWordsText.Text()), u"HOUSE×3, USE, HOUSES, HOSE, SHOE, SUE, "_s)
        << "decorated finds are not missed; longest first, then by code point";
}

TEST_F(FoundWordsListTest, APracticeRoundEndListsTheMissedWordsToo)
{
    dictionary.ByLetters.insert(u"ANAGRAMS"_s, {u"ARM"_s, u"RAM"_s, u"GRAMS"_s});
    const Party party = Offline(States::RoundEnded, 9);
    // The offline party's one user is named You, so the answer and the name of the player must
    // both use it.
    list.ShowFoundWords({{u"You"_s, {u"RAM"_s}}}, u"You"_s, true, party, u"ANAGRAMS"_s, myFoundWords);
    EXPECT_EQ(Plain(list.FoundWordsText.Text()), u"RAM, GRAMS, ARM, "_s);
}

TEST_F(FoundWordsListTest, AnAnswerWithoutMyEntryLeavesMyPartEmpty)
{
    // Stands for words left from an earlier round: the call has to replace the caller's list, even
    // with nothing, and not add to it.
    myFoundWords = {u"OLD"_s};
    const Party party = Online(States::RoundEnded, 1, 3, {{.Name = u"Me"_s}, {.Name = u"Ann"_s}});
    list.ShowFoundWords({{u"Ann"_s, {u"DOG"_s}}}, u"Me"_s, true, party, u"ANAGRAMS"_s, myFoundWords);
    EXPECT_TRUE(myFoundWords.isEmpty());
    EXPECT_EQ(list.FoundWordsText.Text(), N + u"DOG, "_s) << "every word is someone else's";
}

TEST_F(FoundWordsListTest, ReEnteringARunningRoundRestoresMyWordsOnly)
{
    const Party party = Online(States::RoundPlaying, 2, 3, {{.Name = u"Me"_s}, {.Name = u"Ann"_s}});
    // Ann's DOG is in the answer, but the round is still being played, so it must not appear. The
    // text also ends without a separator, as it does during play.
    list.ShowFoundWords({{u"Me"_s, {u"ARM"_s, u"RAM"_s}}, {u"Ann"_s, {u"DOG"_s}}}, u"Me"_s, false, party,
                        u"ANAGRAMS"_s, myFoundWords);
    EXPECT_EQ(myFoundWords, (QStringList{u"ARM"_s, u"RAM"_s}));
    EXPECT_EQ(list.FoundWordsText.Text(), L + u"ARM, RAM"_s);
}

TEST_F(FoundWordsListTest, EveryFoundWordIsFollowedByItsPointsAndTheListItselfStaysAsItWas)
{
    list.WordPoints = [](const QString& word) { return Quibblix::Common::WordScore::OnlineOfRecorded(word, 6); };
    // The figure is smaller and in the dark shade. U+202F is a narrow no-break space, which keeps
    // the points on the same line as their word.
    const auto points = [&](const QString& figure) { return u"<size=70%>"_s + D + u"\u202F"_s + figure + u"</size>"_s; };
    list.ShowMyFoundWords({u"CAT"_s, u"DOG2"_s});
    // The dark figure changes the colour, so the light tag has to be written again before the next
    // separator. The text without points needs no such repeat.
    EXPECT_EQ(list.FoundWordsWithPointsText.Text(),
              L + u"CAT"_s + points(u"9"_s) + L + u", DOG"_s + N + u"×2"_s + points(u"18"_s));
    EXPECT_EQ(list.FoundWordsText.Text(), L + u"CAT, DOG"_s + N + u"×2"_s);

    // Others' words as they scored them, the missed ones without points; a word of every letter
    // counts double.
    dictionary.ByLetters.insert(u"HOUSES"_s, {u"SHOE"_s, u"HOUSE"_s, u"USE"_s, u"HOUSES"_s});
    const Party party = Online(States::RoundEnded, 1, 1, {{.Name = u"Me"_s}});
    list.ShowFoundWords({{u"Me"_s, {u"HOuSE3"_s, u"use"_s}}}, u"Me"_s, true, party, u"HOUSES"_s, myFoundWords);
    static const QRegularExpression size(u"</?size[^>]*>"_s);
    // The points are the word's length squared times the digit behind it: HOuSE3 gives 25 × 3 = 75
    // and use gives 9. HOUSES and SHOE were missed and carry no figure.
    EXPECT_EQ(Plain(list.FoundWordsWithPointsText.Text()).remove(size),
              u"HOUSE×3\u202F75, USE\u202F9, HOUSES, SHOE, "_s);
    const Party two = Online(States::RoundEnded, 1, 2, {{.Name = u"Me"_s}, {.Name = u"Ann"_s}});
    list.ShowFoundWords({{u"Me"_s, {u"USE"_s}}, {u"Ann"_s, {u"HOUSES"_s, u"sHOE2"_s}}}, u"Me"_s, true, two,
                        u"HOUSES"_s, myFoundWords);
    // HOUSES uses all six letters, so it earns 36 × 2 = 72, and sHOE2 earns 16 × 2 = 32.
    EXPECT_EQ(Plain(list.FoundWordsWithPointsText.Text()).remove(size),
              u"USE\u202F9, HOUSES\u202F72, SHOE×2\u202F32, "_s);

    list.Clear();
    EXPECT_EQ(list.FoundWordsWithPointsText.Text(), QString());
}

TEST(FoundWordsList, WordComparisons)
{
    // A negative result puts the first word ahead, so longer words come first and the letters
    // matter only between words of equal length.
    EXPECT_LT(FoundWordsList::ComparisonByLengthAndThenByLetters(u"HOUSE"_s, u"CAT"_s), 0);
    EXPECT_GT(FoundWordsList::ComparisonByLengthAndThenByLetters(u"CAT"_s, u"HOUSE"_s), 0);
    EXPECT_LT(FoundWordsList::ComparisonByLengthAndThenByLetters(u"BAT"_s, u"CAT"_s), 0);
    // Z is U+005A and Á is U+00C1, so ZAP goes first; an order that followed the alphabet would
    // put ÁRT ahead.
    EXPECT_LT(FoundWordsList::ComparisonByLengthAndThenByLetters(u"ZAP"_s, u"ÁRT"_s), 0) << "by code point";
    EXPECT_EQ(FoundWordsList::ComparisonByLengthAndThenByLetters(u"CAT"_s, u"CAT"_s), 0);

    // The lookup ignores case but not a digit at the end, so DOG2 has to lose its 2 before it can
    // match DOG. An empty word matches nothing, not even an empty entry.
    EXPECT_TRUE(FoundWordsList::IsWordInList(u"dog"_s, {u"CAT"_s, u"DOG"_s}));
    EXPECT_FALSE(FoundWordsList::IsWordInList(u"DOG2"_s, {u"DOG"_s}));
    EXPECT_FALSE(FoundWordsList::IsWordInList(u""_s, {u""_s}));
    EXPECT_FALSE(FoundWordsList::IsWordInList(QString(), {QString()}));
}
