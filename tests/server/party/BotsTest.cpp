/*
 * Simulates rounds for bot players on a made-up clock and checks their pace, their choice of
 * words, their press of Continue and their names. A bot first plans a round or a press with a
 * random generator and then gives out what has become due at the times asked. The generators have
 * fixed seeds, so a run can be repeated. Strength is judged by comparing totals over many rounds,
 * as a single round may vary.
 */
#include "server/party/bots/BotIdentities.h"
#include "server/party/bots/BotPlayer.h"

#include "PartyTestSupport.h"
#include "common/BasicValidator.h"
#include "support/QStringPrinting.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Quibblix::Server;
using namespace Quibblix::Server::Bots;
using namespace Quibblix::Server::Test;
using namespace Qt::StringLiterals;

namespace {

// Both lists run in parallel: a gap belongs to the word at the same index. The first gap counts
// from the start of the round, the others from the word before.
struct Plan {
    QStringList words;
    std::vector<qint64> gapsMs;
};

// What a bot of that strength finds in a 90-second round of PLANETS, averaged over many rounds.
std::vector<Plan> PlayRounds(int strength, int rounds)
{
    const auto dictionary = LoadFixtureDictionary();
    const QStringList subWords = dictionary->GetSubWordsOf(u"PLANETS"_s);
    std::mt19937 rnd(3);
    // One bot plays the rounds one after another, so each new plan must replace what is left of
    // the last.
    BotPlayer bot(u"Albert"_s, strength);
    std::vector<Plan> plans;
    for (int round = 0; round < rounds; ++round) {
        bot.PlanRound(subWords, 7, At(0), At(90), rnd);
        Plan plan;
        QDateTime last = At(0);
        // The step of 0.25 is exact in binary, so the last pass is at exactly 90 seconds. Gaps
        // come out as multiples of 250 ms, and two words taken in the same pass would show a gap
        // of 0.
        for (double t = 0; t <= 90; t += 0.25) {
            for (const QString& word : bot.TakeDueWords(At(t))) {
                plan.words << word;
                plan.gapsMs.push_back(last.msecsTo(At(t)));
                last = At(t);
            }
        }
        plans.push_back(plan);
    }
    return plans;
}

TEST(Bots, PlayAtAHumanPaceMostlyShortWordsAndStrongerOnesFindMore)
{
    int weakWords = 0;
    int strongWords = 0;
    int shortWords = 0;
    int longWords = 0;
    for (const Plan& plan : PlayRounds(500, 40)) {
        weakWords += plan.words.size();
        EXPECT_EQ(QSet<QString>(plan.words.begin(), plan.words.end()).size(), plan.words.size()) << "no repeats";
        for (const qint64 gap : plan.gapsMs)
            EXPECT_GE(gap, 2000) << "a few seconds apart";
        EXPECT_GE(plan.gapsMs.front(), 3000) << "nobody finds a word at once";
    }
    for (const Plan& plan : PlayRounds(3000, 40)) {
        strongWords += plan.words.size();
        for (const QString& word : plan.words)
            (word.size() <= 4 ? shortWords : longWords) += 1;
    }
    // Demands more than one and a half times the weak bot's total. The division drops the
    // fraction, so 101 weak words ask for at least 152 strong ones.
    EXPECT_GT(strongWords, weakWords * 3 / 2);
    EXPECT_GT(shortWords, longWords) << "even a strong bot mostly finds short words";
    EXPECT_GT(longWords, 0) << "and sometimes a long one";
}

TEST(Bots, PressContinueOnceAFewSecondsAfterTheRound)
{
    std::mt19937 rnd(1);
    BotPlayer bot(u"Albert"_s, 1200);
    // Nothing has been planned yet, so nothing can be due, however late it is.
    EXPECT_FALSE(bot.TakeContinueDue(At(100)));
    bot.PlanContinue(At(10), rnd);
    EXPECT_FALSE(bot.TakeContinueDue(At(11.9)));
    // Planned at 10 s, the press is not due after 1.9 seconds but is after 6. Taking it uses it
    // up, so the next question gets false.
    EXPECT_TRUE(bot.TakeContinueDue(At(16)));
    EXPECT_FALSE(bot.TakeContinueDue(At(17)));
}

TEST(Bots, HaveValidDistinctNamesThatNobodyInThePartyHas)
{
    std::mt19937 rnd(9);
    const QStringList taken = {u"Albert"_s, u"Hugo"_s, u"Viola"_s};
    // With the three taken names left out, 23 is as many as can be had, as the request for 30
    // below shows. Together with the set of names this proves that none repeats.
    const std::vector<BotIdentity> bots = PickBotIdentities(23, taken, rnd);
    ASSERT_EQ(bots.size(), 23u);
    QSet<QString> names;
    for (const BotIdentity& bot : bots) {
        EXPECT_TRUE(Quibblix::Common::BasicValidator::CheckUserName(bot.Name)) << bot.Name.toStdString();
        EXPECT_FALSE(taken.contains(bot.Name));
        names.insert(bot.Name);
        const char16_t symbol = bot.Symbol.Symbol().unicode();
        EXPECT_GE(symbol, Quibblix::Common::UserSymbolInfo::FIRST_SYMBOL_CHAR);
        EXPECT_LT(symbol, Quibblix::Common::UserSymbolInfo::KELVOR_CHAR);
        EXPECT_NO_THROW(bot.Symbol.B());
    }
    EXPECT_EQ(names.size(), 23);
    EXPECT_EQ(PickBotIdentities(30, taken, rnd).size(), 23u) << "never more than there are free names";
}

} // namespace
