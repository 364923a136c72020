/*
 * Checks how the words of a finished round are grouped, ordered, scored and marked, and which are
 * left over as missed. Small builders make the input: PracticeReview for one player, OnlineReview
 * on top of it for three, and WithCommonWords and Masking to alter a finished input. The
 * parameterised test passes each input to RoundReview::Build and compares the result as one line
 * of text made by RenderedReview, so a case can be read without looking into the structures.
 */
#include "common/WordScore.h"
#include "game/RoundReview.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::Game::RoundReview;
namespace WordScore = Quibblix::Common::WordScore;

namespace {

// One line per review: "L: words | L: words", each word its state (F found, M missed without a
// split, C common, R rare), as shown, its points, "*" for the round's word, "!" for a word only one
// player found and, with several players, each column's points.
QString RenderedReview(const RoundReview& review)
{
    QStringList groups;
    for (const RoundReview::Group& group : review.Groups) {
        QStringList words;
        for (const RoundReview::Word& word : group.Words) {
            // The state's number is used as an index into these letters, so they must stand in the
            // order of the enumeration; a reordered state would be shown under the wrong letter.
            static const QString states = u"FMCR"_s;
            QString text = states[static_cast<int>(word.State)] + word.Shown + u':' + QString::number(word.Points);
            if (word.IsRoundWord)
                text += u'*';
            if (word.Unique)
                text += u'!';
            if (review.Players.size() > 1) {
                QStringList cells;
                for (const int points : word.PointsByPlayer)
                    cells.append(QString::number(points));
                text += u'[' + cells.join(u',') + u']';
            }
            words.append(text);
        }
        groups.append(QString::number(group.Length) + u": "_s + words.join(u' '));
    }
    return groups.join(u" | "_s);
}

// The round's word itself is in the list, and the shortest words come first, so the longest-first
// order in the expected texts has to come from Build.
const QStringList SUB_WORDS_OF_TRAINS = {u"AT"_s, u"IS"_s, u"SIT"_s, u"RAIN"_s, u"RAINS"_s,
                                         u"STAIR"_s, u"TRAIN"_s, u"TRAINS"_s};

// Scores by length alone, so TRAINS is worth 36 and SIT 9. Common words are left unset, which
// keeps missed words in the single state M.
RoundReview::Input PracticeReview(QStringList myWords)
{
    RoundReview::Input input;
    input.UserFoundWords = {{u"me"_s, myWords}};
    input.MyUserName = u"me"_s;
    input.PlayerNames = {u"me"_s};
    input.RoundWord = u"TRAINS"_s;
    input.SubWords = SUB_WORDS_OF_TRAINS;
    input.Points = [](const QString& word) { return WordScore::Offline(word.size()); };
    return input;
}

RoundReview::Input OnlineReview(QMap<QString, QStringList> userFoundWords)
{
    RoundReview::Input input = PracticeReview({});
    input.UserFoundWords = userFoundWords;
    // The party's order; the player is not first in it.
    input.PlayerNames = {u"Bot Berta"_s, u"me"_s, u"Ann"_s};
    // Scores the word as it was recorded, so decoration counts: RAIN3 earns 3 × 16 = 48, and
    // TRAINS, using all six letters, earns twice 36 = 72.
    input.Points = [](const QString& word) { return WordScore::OnlineOfRecorded(word, 6); };
    return input;
}

// The name becomes part of the test's name, so it must be unique and consist of letters, digits
// and underscores.
struct ReviewCase {
    const char* name;
    RoundReview::Input input;
    const char* players;
    const char* rendered;
    const char* missed;
};

class RoundReviewCases : public testing::TestWithParam<ReviewCase> {};

// The missed words are compared separately because they keep their bare form and follow the order
// of the groups, whereas the rendered line uses the form shown to the player.
TEST_P(RoundReviewCases, GroupsByLengthLongestFirstWithFoundWordsBeforeMissedOnes)
{
    const ReviewCase& c = GetParam();
    const RoundReview review = RoundReview::Build(c.input);
    EXPECT_EQ(review.Players.join(u','), QString::fromUtf8(c.players));
    EXPECT_EQ(RenderedReview(review), QString::fromUtf8(c.rendered));
    EXPECT_EQ(review.MissedWords.join(u','), QString::fromUtf8(c.missed));
}

// Works on its own copy of the input. With a list present, missed words split into common and
// rare, and common ones come first within a length: IS before AT, although AT is first by
// alphabet.
RoundReview::Input WithCommonWords(RoundReview::Input input, QSet<QString> common)
{
    input.CommonWords = std::move(common);
    return input;
}

// Changes just the form shown. The masked word keeps its length, so SIT renders as F***:9, where
// the stars are the word and not the mark of the round's word. The word is captured by value
// because the function is called after this one has returned.
RoundReview::Input Masking(RoundReview::Input input, const QString& nasty)
{
    input.Shown = [nasty](const QString& word) { return word == nasty ? QString(word.size(), u'*') : word; };
    return input;
}

// In the case with three finders, RAIN earned 32, 16 and 48; its own points are the player's 32,
// and three finders mean no unique mark. STAIR was found by Bot Berta alone, so it is unique,
// shows 25 and is not listed as missed, although the player did not find it. In practice nothing
// is marked unique, since there is nobody to compare with.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundReviewCases,
    testing::Values(
        ReviewCase{"practice_alone_missed_words_unsplit_without_a_list",
                   PracticeReview({u"STAIR"_s, u"AT"_s}), "me",
                   "6: MTRAINS:36* | 5: FSTAIR:25 MRAINS:25 MTRAIN:25 | 4: MRAIN:16 | 3: MSIT:9 | 2: FAT:4 MIS:4",
                   "TRAINS,RAINS,TRAIN,RAIN,SIT,IS"},
        ReviewCase{"common_before_rare_where_the_language_has_a_list",
                   WithCommonWords(PracticeReview({u"TRAIN"_s}), {u"RAINS"_s, u"SIT"_s, u"TRAINS"_s, u"IS"_s}), "me",
                   "6: CTRAINS:36* | 5: FTRAIN:25 CRAINS:25 RSTAIR:25 | 4: RRAIN:16 | 3: CSIT:9 | 2: CIS:4 RAT:4",
                   "TRAINS,RAINS,STAIR,RAIN,SIT,IS,AT"},
        ReviewCase{"every_word_found_leaves_nothing_to_practise",
                   PracticeReview(SUB_WORDS_OF_TRAINS), "me",
                   "6: FTRAINS:36* | 5: FRAINS:25 FSTAIR:25 FTRAIN:25 | 4: FRAIN:16 | 3: FSIT:9 | 2: FAT:4 FIS:4",
                   ""},
        ReviewCase{"masked_words_keep_their_place_and_their_bare_form",
                   Masking(PracticeReview({u"SIT"_s}), u"SIT"_s), "me",
                   "6: MTRAINS:36* | 5: MRAINS:25 MSTAIR:25 MTRAIN:25 | 4: MRAIN:16 | 3: F***:9 | 2: MAT:4 MIS:4",
                   "TRAINS,RAINS,STAIR,TRAIN,RAIN,AT,IS"},
        // Decorated finds (a multiplier digit, a lower-case extra letter) are the bare word; each
        // column shows what that player's find earned, the word's own points are the player's.
        ReviewCase{"who_found_what_with_the_players_own_column_first_and_unique_words",
                   OnlineReview({{u"Ann"_s, {u"TRAINS"_s, u"RAIN3"_s, u"AT"_s}},
                           {u"Bot Berta"_s, {u"RAIN"_s, u"STAIR"_s}},
                           {u"me"_s, {u"RAIN2"_s, u"sIT"_s, u"AT"_s}}}),
                   "me,Bot Berta,Ann",
                   "6: FTRAINS:72*![0,0,72] | 5: FSTAIR:25![0,25,0] MRAINS:25[0,0,0] MTRAIN:25[0,0,0] | "
                   "4: FRAIN:32[32,16,48] | 3: FSIT:9![9,0,0] | 2: FAT:4[4,0,4] MIS:4[0,0,0]",
                   "RAINS,TRAIN,IS"},
        // A player who brought an extra letter finds words the dealt letters alone do not make.
        ReviewCase{"a_word_of_another_players_extra_letter_is_listed_as_found",
                   OnlineReview({{u"Ann"_s, {u"STAIn"_s}}, {u"me"_s, {}}}), "me,Bot Berta,Ann",
                   "6: MTRAINS:72*[0,0,0] | 5: FSTAIN:25![0,0,25] MRAINS:25[0,0,0] MSTAIR:25[0,0,0] "
                   "MTRAIN:25[0,0,0] | 4: MRAIN:16[0,0,0] | 3: MSIT:9[0,0,0] | 2: MAT:4[0,0,0] MIS:4[0,0,0]",
                   "TRAINS,RAINS,STAIR,TRAIN,RAIN,SIT,AT,IS"}),
    [](const testing::TestParamInfo<ReviewCase>& info) { return info.param.name; });

} // namespace
