/*
 * Turns the outcome of one party into changes of a player's achievement counters and day records,
 * both held by the caller and changed in place. Apply adds the word counts first, then the beaten
 * opponents, the parties of the day and the streak. Its helpers either add to a counter or lift it
 * to a new maximum.
 */
#include "server/economy/PlayProgress.h"

#include "server/economy/UtcPeriods.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

namespace Quibblix::Server::Economy {

namespace {

using Key = AchievementTransKeys;

// Adds in 64 bits and stops at the largest qint32, so a full counter stays there instead of
// wrapping. A missing key counts as 0.
void Raise(AchievementValues& values, Key key, qint64 by)
{
    values[key] = qint32(std::min<qint64>(qint64(values.value(key)) + by, std::numeric_limits<qint32>::max()));
}

void AtLeast(AchievementValues& values, Key key, qint32 value) { values[key] = std::max(values.value(key), value); }

// Consecutive days; a gap the switch can pay for counts as played.
qint32 UpdateStreak(PlayDays& days, qint64 today, const MarathonSwitch& marathon)
{
    const qint64 missed = today - days.LastPartyDay - 1;
    qint32 spent = 0;
    if (days.LastPartyDay < 0) {
        days.Streak = 1;
    } else if (today <= days.LastPartyDay) {
        // Another party on the same day, or one dated earlier, changes neither the streak nor the
        // last day.
        return 0;
    } else if (missed == 0) {
        ++days.Streak;
    } else if (missed > 0) {
        // Either all missed days are paid for or none. With last day 10 and today 13, 2 days are
        // missed; a limit of 3 and 5 hints spend 2, and a streak of 4 becomes 4 + 2 + 1 = 7. With
        // only 1 hint it restarts at 1.
        const bool saved = marathon.On && missed <= marathon.MaxHints && missed <= marathon.HintCount;
        spent = saved ? qint32(missed) : 0;
        days.Streak = saved ? days.Streak + qint32(missed) + 1 : 1;
    }
    days.LastPartyDay = std::max(days.LastPartyDay, today);
    return spent;
}

} // namespace

qint64 PlayProgress::DayOf(const QDateTime& utc) { return PeriodIndex(utc, MS_PER_DAY); }

qint32 PlayProgress::Apply(const PartyOutcome& party, qsizetype playerIndex, const QList<qint32>& strengths,
                           qint64 today, const MarathonSwitch& marathon, AchievementValues& values, PlayDays& days)
{
    const PlayerOutcome& me = party.Players[size_t(playerIndex)];
    for (const QStringList& words : me.WordsPerRound) {
        Raise(values, Key::FoundWordCount, words.size());
        Raise(values, Key::FoundLongWordCount,
              std::count_if(words.begin(), words.end(),
                            [](const QString& w) { return w.size() >= Achievements::LONG_WORD_LENGTH; }));
    }
    Raise(values, Key::PartyLongestWordFoundCount, std::max(me.LongestWordRoundCount, 0));
    if (me.LeftPartyEarly)
        return 0;

    qint32 strongBeaten = 0;
    for (qsizetype i = 0; i < qsizetype(party.Players.size()); ++i) {
        // An equal score is not a win over the opponent, and a strength missing from the list
        // reads as 0.
        if (i != playerIndex && party.Players[size_t(i)].PartyScore < me.PartyScore
            && strengths.value(i) >= Achievements::STRONG_USER_STRENGTH)
            ++strongBeaten;
    }
    Raise(values, Key::DefeatStrongUserCount, strongBeaten);

    if (!party.FriendParty) {
        if (me.PartyWon && me.PartyScore >= Achievements::HIGH_SCORE)
            Raise(values, Key::PartyWonWithHighScoreCount, 1);
        // Must run before the next line overwrites the stored day, or each day would seem to
        // continue the last.
        days.NormalPartiesThatDay = days.LastNormalPartyDay == today ? days.NormalPartiesThatDay + 1 : 1;
        days.LastNormalPartyDay = today;
        AtLeast(values, Key::MostPartyPerDay, days.NormalPartiesThatDay);
    }

    const qint32 spent = UpdateStreak(days, today, marathon);
    Raise(values, Key::UsedHintCount, spent);
    AtLeast(values, Key::MostConsecutivePartyDayCount, days.Streak);
    return spent;
}

} // namespace Quibblix::Server::Economy
