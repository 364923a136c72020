/*
 * Draws up a bot's whole round in advance as a queue of words with their times, then hands words
 * out as the caller's clock passes them. PlanRound replaces the previous plan and drops a pending
 * Continue press; PlanContinue sets a new one. Nothing here reads the real time.
 */
#include "server/party/bots/BotPlayer.h"

#include "common/PartyUser.h"

#include <algorithm>

namespace Quibblix::Server::Bots {

namespace {

constexpr int SHORT_WORD_MAX_LENGTH = 4;
constexpr int MEDIUM_WORD_MAX_LENGTH = 6;

QString TakeRandom(QStringList& words, std::mt19937& rnd)
{
    // Both bounds are included, so the list must not be empty; the callers check that first.
    std::uniform_int_distribution<qsizetype> index(0, words.size() - 1);
    return words.takeAt(index(rnd));
}

} // namespace

// Maps strength linearly to 0..1 and clamps what lies outside. With limits of 500 and 3000, a
// strength of 1200 gives 700 / 2500 = 0.28.
BotPlayer::BotPlayer(QString name, int strength)
    : name(std::move(name)),
      skill(std::clamp(static_cast<double>(strength - Common::Party::User::MIN_USER_STRENGTH) /
                           (Common::Party::User::MAX_USER_STRENGTH - Common::Party::User::MIN_USER_STRENGTH),
                       0.0, 1.0))
{
}

void BotPlayer::PlanRound(const QStringList& subWords, qsizetype lettersLength, const QDateTime& roundStart,
                          const QDateTime& roundEnd, std::mt19937& rnd)
{
    plan.clear();
    continueAt.reset();
    QStringList shortWords, mediumWords, longWords, fullWords;
    for (const QString& word : subWords) {
        // Tested first, so a word using every letter stays out of the ordinary draws whatever its
        // length.
        if (word.size() >= lettersLength)
            fullWords << word;
        else if (word.size() <= SHORT_WORD_MAX_LENGTH)
            shortWords << word;
        else if (word.size() <= MEDIUM_WORD_MAX_LENGTH)
            mediumWords << word;
        else
            longWords << word;
    }
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // At skill 0.28 the mean gap is 6.74 s, which the jitter below spreads over about 4.0 to 9.4
    // s; a long word then has a chance of about 0.09 and a medium one about 0.26.
    const double meanGapSec = 8.0 - 4.5 * skill;
    const double longChance = 0.05 + 0.15 * skill;
    const double mediumChance = 0.2 + 0.2 * skill;
    // The last second is left out: a word sent then may not arrive in time.
    const QDateTime lastMoment = roundEnd.addSecs(-1);
    QDateTime at = roundStart.addMSecs(static_cast<qint64>((3.0 + 3.0 * unit(rnd)) * 1000));
    while (at < lastMoment) {
        const double pick = unit(rnd);
        QStringList* from =
            pick < longChance ? &longWords : (pick < longChance + mediumChance ? &mediumWords : &shortWords);
        // The drawn class comes first, then the others from short to long. When all are empty,
        // this moment passes without a word.
        for (QStringList* fallback : {from, &shortWords, &mediumWords, &longWords}) {
            if (!fallback->isEmpty()) {
                plan.push_back({at, TakeRandom(*fallback, rnd)});
                break;
            }
        }
        at = at.addMSecs(static_cast<qint64>(meanGapSec * (0.6 + 0.8 * unit(rnd)) * 1000));
    }
    // Every letter of the round, in place of a word of the round's second half, for the stronger bots
    // now and then.
    const QDateTime half = roundStart.addMSecs(roundStart.msecsTo(roundEnd) / 2);
    const auto secondHalf = std::find_if(plan.begin(), plan.end(), [&](const PlannedWord& p) { return p.At >= half; });
    if (!fullWords.isEmpty() && secondHalf != plan.end() && unit(rnd) < 0.1 + 0.25 * skill) {
        // Only the word changes, not its time, so the plan stays in the time order TakeDueWords
        // relies on.
        std::uniform_int_distribution<qsizetype> slot(0, std::distance(secondHalf, plan.end()) - 1);
        (secondHalf + slot(rnd))->Word = TakeRandom(fullWords, rnd);
    }
}

QStringList BotPlayer::TakeDueWords(const QDateTime& now)
{
    QStringList due;
    while (!plan.empty() && plan.front().At <= now) {
        due << plan.front().Word;
        plan.pop_front();
    }
    return due;
}

void BotPlayer::PlanContinue(const QDateTime& roundEnded, std::mt19937& rnd)
{
    std::uniform_int_distribution<int> delayMs(2000, 6000);
    continueAt = roundEnded.addMSecs(delayMs(rnd));
}

bool BotPlayer::TakeContinueDue(const QDateTime& now)
{
    if (!continueAt || *continueAt > now)
        return false;
    // Forgetting the moment makes the press count once.
    continueAt.reset();
    return true;
}

} // namespace Quibblix::Server::Bots
