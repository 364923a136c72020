/*
 * Checks single words against a round's letters, the player's extra item, the words already found
 * and a fixture dictionary. A word may carry decorations: a final digit for a multiplier, or a
 * lower-case letter for the extra letter. Both must agree with the extra item before letters,
 * dictionary and repeats matter. The verdict comes with a score, which is 0 for a refused word.
 */
#include "server/party/FoundWordCheck.h"

#include "PartyTestSupport.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server;
using namespace Qt::StringLiterals;

namespace {

// Only E occurs twice. T and N are missing, so they can come only from an extra item, while V is
// there and can also be held as an extra letter.
const QString LETTERS = u"KELVORGAMES"_s;

struct Case {
    const char* why;
    QString word;
    QString extraItem;
    // Whether the multiplier has already been spent in this round. The digit itself is still well
    // formed then, so the verdict differs from that for a bad decoration.
    bool multiplierUsed;
    WordVerdict verdict;
    int score;
};

TEST(FoundWordCheck, DecorationsLettersDictionaryAndRepeatsDecide)
{
    const auto dictionary = Quibblix::Server::Test::LoadFixtureDictionary();
    // Found words are kept with their decorations. LOVE must therefore match LOVE3, and MORE must
    // match MOrE, so the comparison has to ignore digits and case.
    const QStringList found = {u"GAME"_s, u"LOVE3"_s, u"MOrE"_s};
    // The base score is the length squared: GLOVE gives 25, and GLOVE3 triples it to 75. The digit
    // is not a letter, so A3 is still too short. An extra letter covers one use and must be in
    // lower case: MOtE passes with T for 16 points, while MOTE asks the round for a T that it
    // lacks. In STOnE the N is covered but the T is not. A digit counts only when it is the item
    // held, and 1 is refused even then.
    const Case cases[] = {
        {"plain word", u"GLOVE"_s, u""_s, false, WordVerdict::Accepted, 25},
        {"multiplier digit", u"GLOVE3"_s, u"3"_s, false, WordVerdict::Accepted, 75},
        {"extra letter", u"STOnE"_s, u"N"_s, false, WordVerdict::NotFromLetters, 0},
        {"extra letter in a word of the letters", u"MOtE"_s, u"T"_s, false, WordVerdict::Accepted, 16},
        {"extra letter and the round's own letters", u"GRAvEL"_s, u"V"_s, false, WordVerdict::Accepted, 36},
        {"the extra letter written in upper case", u"MOTE"_s, u"T"_s, false, WordVerdict::NotFromLetters, 0},
        {"a letter used more often than the round has it", u"GAMES"_s.repeated(2), u""_s, false,
         WordVerdict::NotFromLetters, 0},
        {"multiplier already used this round", u"GLOVE3"_s, u"3"_s, true, WordVerdict::MultiplierUsed, 0},
        {"one letter", u"A"_s, u""_s, false, WordVerdict::TooShort, 0},
        {"one letter and a multiplier", u"A3"_s, u"3"_s, false, WordVerdict::TooShort, 0},
        {"not in the dictionary", u"GAMER"_s, u""_s, false, WordVerdict::NotInDictionary, 0},
        {"found before", u"GAME"_s, u""_s, false, WordVerdict::AlreadyFound, 0},
        {"found before with a multiplier", u"LOVE"_s, u""_s, false, WordVerdict::AlreadyFound, 0},
        {"found before with the extra letter", u"MORE"_s, u""_s, false, WordVerdict::AlreadyFound, 0},
        {"empty", u""_s, u""_s, false, WordVerdict::BadDecoration, 0},
        {"only a digit", u"3"_s, u"3"_s, false, WordVerdict::BadDecoration, 0},
        {"a digit the player does not hold", u"GLOVE2"_s, u"3"_s, false, WordVerdict::BadDecoration, 0},
        {"a digit without a multiplier", u"GLOVE3"_s, u"G"_s, false, WordVerdict::BadDecoration, 0},
        {"multiplier one is no multiplier", u"GLOVE1"_s, u"1"_s, false, WordVerdict::BadDecoration, 0},
        {"a digit inside", u"GLO3VE"_s, u"3"_s, false, WordVerdict::BadDecoration, 0},
        {"two digits", u"GLOVE33"_s, u"3"_s, false, WordVerdict::BadDecoration, 0},
        {"lower case without an extra letter", u"glove"_s, u""_s, false, WordVerdict::BadDecoration, 0},
        {"a lower-case letter other than the extra one", u"MOsE"_s, u"T"_s, false, WordVerdict::BadDecoration, 0},
        {"the extra letter twice", u"tOtE"_s, u"T"_s, false, WordVerdict::BadDecoration, 0},
        {"a character that is no letter", u"GL-OVE"_s, u""_s, false, WordVerdict::BadDecoration, 0},
        {"a blank", u"GLOVE "_s, u""_s, false, WordVerdict::BadDecoration, 0},
        {"huge", u"A"_s.repeated(MAX_DECORATED_WORD_LENGTH + 1), u""_s, false, WordVerdict::BadDecoration, 0},
    };
    for (const Case& c : cases) {
        const WordCheck check = CheckFoundWord(c.word, LETTERS, c.extraItem, c.multiplierUsed, found, *dictionary);
        EXPECT_EQ(check.Verdict, c.verdict) << c.why;
        EXPECT_EQ(check.Score, c.score) << c.why;
    }
}

TEST(FoundWordCheck, AWordOfEveryLetterIsTheLongestAndCountsDouble)
{
    const auto dictionary = Quibblix::Server::Test::LoadFixtureDictionary();
    const WordCheck check = CheckFoundWord(u"PLANETS"_s, u"PLANETS"_s, u""_s, false, {}, *dictionary);
    EXPECT_EQ(check.Verdict, WordVerdict::Accepted);
    EXPECT_TRUE(check.IsLongestWord);
    // All seven letters are used, so 49 is doubled to 98. PLANET below leaves the S unused and
    // gets the plain 36.
    EXPECT_EQ(check.Score, 7 * 7 * 2);
    const WordCheck shorter = CheckFoundWord(u"PLANET"_s, u"PLANETS"_s, u""_s, false, {}, *dictionary);
    EXPECT_FALSE(shorter.IsLongestWord);
    EXPECT_EQ(shorter.Score, 36);
}

} // namespace
