#pragma once

#include "net/wire/Requests.h"
#include "net/wire/Responses.h"
#include "server/economy/Achievements.h"
#include "server/economy/LuckyWheel.h"
#include "server/party/PartyEvents.h"
#include "server/store/EconomyStore.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <functional>
#include <optional>
#include <random>

namespace Quibblix::Server::Economy {

using Common::UserProfile;
using Common::Responses::AchievementWordListResponse;
using Common::Responses::LeaderboardResponse;

// The choices an operator may change in the configuration.
struct EconomyRules {
    qint64 LuckyWheelPeriodSec = LuckyWheel::DEFAULT_PERIOD_SEC;
    qint32 LeaderboardLastNDays = 30;
    qsizetype LeaderboardLength = 100;
    // The most hints the marathon switch spends on one gap of missed days.
    qint32 MaxHintsToUseUpForMostConsecutivePartyDayAchievement = 3;
    // Older news is not put into profiles any more.
    qint32 NewsMaxAgeDays = 30;
    qsizetype NewsMaxItems = 10;
};

// The game's economy: the lucky wheel, hints, achievements and word missions, the leaderboard,
// unknown and watched words, news and the marathon switch. Every change is one transaction of the
// store; a refusal leaves everything as it was. Time is always given, never read.
class EconomyService {
public:
    EconomyService(Store::EconomyStore& store, EconomyRules rules, quint32 seed = std::random_device{}());

    const EconomyRules& Rules() const { return rules; }

    // The profile's economy part: newly completed achievements (each told once), unread news, the
    // wheel's availability, the hint count and the completed-achievement count.
    void FillProfile(UserProfile& profile, UserId user, const QDateTime& nowUtc);

    // Spends one hint; NotEnoughHints at zero.
    ErrorCodes UseHint(UserId user);

    // None for a user that does not exist.
    std::optional<WheelOffer> LuckyWheelOffer(UserId user, Languages language, const QDateTime& nowUtc);
    ErrorCodes ApplyLuckyWheelItem(UserId user, qint32 index, const QDateTime& nowUtc);

    std::optional<QList<AchievementProgressForUI>> AchievementProgresses(UserId user, Languages language);
    // InvalidOperation for a key that is no word mission.
    AchievementWordListResponse AchievementWordList(UserId user, qint32 key, bool needWordList, Languages language);

    LeaderboardResponse GetLeaderboard(UserId user, Languages language, const QDateTime& nowUtc);

    ErrorCodes AddUnknownWords(UserId user, const Common::Requests::UnknownWordsRequest& request,
                               const QDateTime& nowUtc);
    ErrorCodes AddWatchedWord(UserId user, const QString& word);
    ErrorCodes RemoveWatchedWord(UserId user, const QString& word);

    // Marks read the news that the last profile delivered.
    ErrorCodes ReadNews(UserId user);
    ErrorCodes SetAutoMarathonRunner(UserId user, bool on);

    qint64 PostNews(const QString& spriteName, const QString& text, const QDateTime& nowUtc);

    // What the parties report. True when the word is new for one of the player's word missions.
    // The words found are kept with the party and written with its results, like every other
    // result of a party, so that a found word costs no write.
    bool WordAccepted(UserId user, Languages language, const QString& bareWord);
    // What else a party's results change in each player's account, in the same transaction as its
    // progress, so that a party is written whole or not at all.
    using AccountResults = std::function<void(Store::UserRecord& account, const PlayerOutcome& player)>;
    void PlayerLeftEarly(Languages language, bool friendParty, const PlayerOutcome& player, const QDateTime& nowUtc,
                         const AccountResults& accountResults = {});
    void PartyEnded(const PartyOutcome& party, const QDateTime& nowUtc, const AccountResults& accountResults = {});

private:
    using Change = std::function<bool(Store::UserRecord&, Store::EconomyRecord&)>;
    // Runs a change and settles its achievements: the completed counts of every language.
    bool Modify(UserId user, const Change& change);
    bool ModifyAll(std::span<const UserId> users, const Change& change);
    static Change Settling(const Change& change);
    void ApplyParty(const PartyOutcome& party, const QDateTime& nowUtc, const AccountResults& accountResults);
    ErrorCodes ChangeWatchedWords(UserId user, const QString& word,
                                  const std::function<ErrorCodes(Store::UserRecord&, const QString&)>& change);

    // A player's word-mission bits while a party runs: those stored, read at the first mission word,
    // and those found since, by mission and language.
    struct MissionsInPlay {
        QMap<std::pair<AchievementTransKeys, int>, qint64> Stored;
        QMap<std::pair<AchievementTransKeys, int>, qint64> Found;
    };

    Store::EconomyStore& store;
    EconomyRules rules;
    QHash<UserId, MissionsInPlay> missionsInPlay;
    LuckyWheel wheel;
    std::mt19937 random;
};

} // namespace Quibblix::Server::Economy
