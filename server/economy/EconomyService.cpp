/*
 * Carries out the economy's operations as callbacks on a player's account and economy records,
 * where the returned bool tells the store whether there is something to write. Changes that can
 * move an achievement go through Modify or ModifyAll, whose Settling step brings the star maximum
 * and the completed counts up to date; the others call the store directly. Mission words gather in
 * missionsInPlay through WordAccepted until ApplyParty stores them with the party's results.
 * Levels reached on the way are told, and paid for in hints, only when FillProfile next builds a
 * profile.
 */
#include "server/economy/EconomyService.h"

#include "server/economy/Leaderboard.h"
#include "server/economy/MissionWords.h"
#include "server/economy/PlayProgress.h"
#include "server/economy/UtcPeriods.h"
#include "server/economy/UnknownWords.h"
#include "server/economy/WatchedWords.h"

#include <algorithm>

namespace Quibblix::Server::Economy {

namespace {

using Common::News;
using Common::TopUser;
using Key = AchievementTransKeys;
using Store::EconomyRecord;
using Store::UserRecord;

// Settling and ForEachLevelState walk this list: a language left out would get no completed count
// and no mission level announced.
constexpr Languages LANGUAGES[] = {Languages::Magyar, Languages::English, Languages::Deutsch, Languages::Espanol};

bool IsLanguage(Languages language) { return int(language) < Common::LANGUAGE_COUNT; }

// Stored values have 64 bits because a mission keeps its found words as bits in the same field. A
// count read from there is cut to 0..2147483647 instead of wrapping.
qint32 Clamped(qint64 value) { return qint32(std::clamp<qint64>(value, 0, std::numeric_limits<qint32>::max())); }

// The stars are the account's; the counter keeps the most the player ever held, so that spending
// or losing stars takes no level back.
qint32 MostStars(const UserRecord& account, const EconomyRecord& economy)
{
    // With 40 stored and 25 and 60 stars in two languages the result is 60; once that is stored, a
    // fall to 10 stars still gives 60.
    qint32 most = Clamped(economy.StateOf(Key::StarCount).Value);
    for (const Store::LanguageStats& stats : account.Stats)
        most = std::max(most, stats.StarCount);
    return most;
}

// Every achievement's value for the player in a language: the shared counters, the account's own
// counts and the language's word missions.
AchievementValues ValuesOf(const UserRecord& account, const EconomyRecord& economy, Languages language)
{
    AchievementValues values;
    for (const AchievementDefinition& definition : Achievements::All()) {
        // A mission's stored value is a set of bits, one for each word found, so its achievement
        // value is the number of bits set: binary 1011 gives 3.
        values[definition.Key] =
            definition.IsWordMission
                ? MissionWords::CountBits(economy.StateOf(definition.Key, int(language)).Value)
                : Clamped(economy.StateOf(definition.Key).Value);
    }
    // These three replace what the loop has just read from the economy record, so they must come
    // after it.
    values[Key::StarCount] = MostStars(account, economy);
    values[Key::PressedRateAppCount] = account.PressedRateAppCount;
    values[Key::PressedShareAppCount] = account.PressedShareAppCount;
    return values;
}

// The stored state behind a definition's level in a language: missions keep one per language.
int LanguageOfState(const AchievementDefinition& definition, Languages language)
{
    return definition.IsWordMission ? int(language) : Store::ALL_LANGUAGES;
}

// Each achievement once, and each word mission once per language.
template <typename Visit>
void ForEachLevelState(Visit visit)
{
    for (const AchievementDefinition& definition : Achievements::All()) {
        if (definition.IsWordMission) {
            for (Languages language : LANGUAGES)
                visit(definition, language);
        } else {
            // LanguageOfState turns any language into ALL_LANGUAGES for a shared achievement, so
            // one visit covers its single state.
            visit(definition, Languages::English);
        }
    }
}

void Raise(EconomyRecord& economy, Key key, qint64 by)
{
    // The sum is made in 64 bits and then capped, so a counter at 2147483647 stays there instead
    // of turning negative.
    auto& value = economy.Of(key).Value;
    value = std::min<qint64>(value + by, std::numeric_limits<qint32>::max());
}

WheelState WheelOf(const UserRecord& account, const EconomyRecord& economy)
{
    WheelState state;
    // Stored items that do not decode give a wheel without items, not an error.
    state.Items = LuckyWheel::Decode(economy.WheelItems).value_or(QList<LuckItem>());
    state.Spun = economy.WheelSpun;
    if (account.LuckyWheelUtc.isValid())
        state.LastSpinUtc = account.LuckyWheelUtc;
    return state;
}

// The counterpart of WheelOf: the items and the spun mark go to the economy record, the time of
// the last spin to the account. A state without a last spin leaves the account's time as it was.
void StoreWheel(const WheelState& state, UserRecord& account, EconomyRecord& economy)
{
    economy.WheelItems = LuckyWheel::Encode(state.Items);
    economy.WheelSpun = state.Spun;
    if (state.LastSpinUtc)
        account.LuckyWheelUtc = *state.LastSpinUtc;
}

TopUser EntryOf(const Store::LeaderboardRow& row)
{
    TopUser entry(row.UserName, {}, row.CountryCode, 0, row.Stats.Strength, row.Stats.StarCount,
                  row.Stats.PartyWonCount, row.Stats.PartyCount, row.Stats.CompletedAchievementCount);
    entry.SymbolInfoData = row.SymbolData;
    return entry;
}

} // namespace

EconomyService::EconomyService(Store::EconomyStore& store, EconomyRules rules, quint32 seed)
    : store(store), rules(rules), wheel(rules.LuckyWheelPeriodSec), random(seed)
{
}

EconomyService::Change EconomyService::Settling(const Change& change)
{
    // The change is captured by value, so the returned function does not depend on the caller's
    // object. A refused change returns before anything is settled.
    return [change](UserRecord& account, EconomyRecord& economy) {
        if (!change(account, economy))
            return false;
        economy.Of(Key::StarCount).Value = MostStars(account, economy);
        // A shared counter adds to the count of every language and a mission only to its own, so
        // each language's total is worked out anew.
        for (Languages language : LANGUAGES)
            account.StatsOf(language).CompletedAchievementCount =
                Achievements::CompletedCount(ValuesOf(account, economy, language), language);
        return true;
    };
}

bool EconomyService::Modify(UserId user, const Change& change) { return store.Modify(user, Settling(change)); }

bool EconomyService::ModifyAll(std::span<const UserId> users, const Change& change)
{
    return store.ModifyAll(users, Settling(change));
}

void EconomyService::FillProfile(UserProfile& profile, UserId user, const QDateTime& nowUtc)
{
    QList<AchievementProgressForUI> completed;
    QList<Store::NewsItem> news;
    Modify(user, [&](UserRecord& account, EconomyRecord& economy) {
        // Levels are told, and paid for in hints, here: this is the one place that sees every
        // counter, also those the accounts keep (stars, rate and share presses).
        ForEachLevelState([&](const AchievementDefinition& definition, Languages language) {
            Store::AchievementState& state = economy.Of(definition.Key, LanguageOfState(definition, language));
            const qint32 value = ValuesOf(account, economy, language)[definition.Key];
            const qint32 reached = Achievements::LevelReached(Achievements::TargetsOf(definition, language), value);
            // Starting after the last announced level tells each level once, even when a counter
            // jumps several. For an ordinary counter with 2 announced and 5 reached, the cards are
            // for 3, 4 and 5, and the hints earned are 3 + 4 + 5 = 12.
            for (qint32 level = state.AnnouncedLevel + 1; level <= reached; ++level) {
                completed.append(Achievements::CompletedCard({definition.Key, level}, language, value));
                account.HintCount = Clamped(qint64(account.HintCount) + Achievements::HintsFor(definition, level));
            }
            // The announced level never goes down, so a value that falls and rises again does not
            // pay for the same level twice.
            state.AnnouncedLevel = std::max(state.AnnouncedLevel, reached);
        });
        // The search starts after the last item read, not the last delivered, so an unread item
        // can come again in later profiles until ReadNews moves the mark.
        news = store.NewsAfter(economy.NewsReadId, nowUtc.addDays(-rules.NewsMaxAgeDays), rules.NewsMaxItems);
        // Taking the last item's id as the delivered mark relies on the store listing news by
        // rising id. The comparison below needs the old mark, so it stands before the assignment.
        const qint64 delivered = news.isEmpty() ? economy.NewsDeliveredId : news.last().Id;
        const bool changed = !completed.isEmpty() || delivered != economy.NewsDeliveredId;
        economy.NewsDeliveredId = delivered;

        const WheelState state = WheelOf(account, economy);
        profile.SetLuckyWheelAvailable(wheel.CanSpin(state, nowUtc));
        profile.SetLuckyWheelUTC(state.LastSpinUtc.value_or(nowUtc));
        // Copied after the loop above has paid for the new levels, so the profile already shows
        // those hints.
        profile.HintCount = account.HintCount;
        // Worked out here because Settling updates the account's own counts only after this
        // callback returns, and only when it returns true.
        profile.SetCompletedAchievementCount(
            Achievements::CompletedCount(ValuesOf(account, economy, profile.Language), profile.Language));
        // Most profiles change nothing: they cost no write.
        return changed;
    });
    profile.NewlyCompletedAchievements = completed;
    QList<News> unread;
    // The age is in whole days, rounded down: an item posted 36 hours ago is 1 day old.
    for (const Store::NewsItem& item : news)
        unread.append({qint32(item.PostedUtc.msecsTo(nowUtc) / MS_PER_DAY), item.SpriteName, item.Text});
    profile.UnreadNews = unread;
}

ErrorCodes EconomyService::UseHint(UserId user)
{
    // This code remains when the callback does not run, as for a user the store cannot find. The
    // other methods that start from InvalidOperation rely on the same.
    ErrorCodes code = ErrorCodes::InvalidOperation;
    Modify(user, [&](UserRecord& account, EconomyRecord& economy) {
        code = account.HintCount > 0 ? ErrorCodes::OK : ErrorCodes::NotEnoughHints;
        if (code != ErrorCodes::OK)
            return false;
        --account.HintCount;
        Raise(economy, Key::UsedHintCount, 1);
        return true;
    });
    return code;
}

std::optional<WheelOffer> EconomyService::LuckyWheelOffer(UserId user, Languages language, const QDateTime& nowUtc)
{
    std::optional<WheelOffer> offer;
    store.Modify(user, [&](UserRecord& account, EconomyRecord& economy) {
        const WheelState before = WheelOf(account, economy);
        WheelState state = before;
        // A language number out of range falls back to the account's own language.
        offer = wheel.Offer(state, IsLanguage(language) ? language : account.Language, nowUtc, random);
        StoreWheel(state, account, economy);
        // Showing a wheel already drawn writes nothing.
        return state != before;
    });
    return offer;
}

ErrorCodes EconomyService::ApplyLuckyWheelItem(UserId user, qint32 index, const QDateTime& nowUtc)
{
    ErrorCodes code = ErrorCodes::InvalidOperation;
    Modify(user, [&](UserRecord& account, EconomyRecord& economy) {
        WheelState state = WheelOf(account, economy);
        LuckItem prize;
        // Spin works on a copy of the wheel, so a refusal leaves both records untouched.
        code = wheel.Spin(state, index, nowUtc, prize);
        if (code != ErrorCodes::OK)
            return false;
        // Stars go to the account's own language; any other prize replaces the extra letter held
        // until now. Both happen before Settling runs, so won stars can complete a level in the
        // same transaction.
        if (prize.Type == LuckItem::Types::Star)
            account.StatsOf(account.Language).StarCount += prize.Value.toInt();
        else
            account.ExtraLetter = prize.Value;
        Raise(economy, Key::LuckyWheelCount, 1);
        StoreWheel(state, account, economy);
        return true;
    });
    return code;
}

std::optional<QList<AchievementProgressForUI>> EconomyService::AchievementProgresses(UserId user, Languages language)
{
    std::optional<QList<AchievementProgressForUI>> cards;
    // Used only for reading: returning false leaves nothing to write, and cards stays empty if the
    // callback does not run.
    store.Modify(user, [&](UserRecord& account, EconomyRecord& economy) {
        cards = Achievements::ProgressOfAll(ValuesOf(account, economy, language), language);
        return false;
    });
    return cards;
}

AchievementWordListResponse EconomyService::AchievementWordList(UserId user, qint32 key, bool needWordList,
                                                         Languages language)
{
    AchievementWordListResponse response;
    // A key that is no mission skips the read, and ends in the same refusal as a user who is not
    // found.
    const auto economy = MissionWords::IsMission(Key(key)) ? store.Read(user) : std::nullopt;
    if (!economy) {
        response.ErrorCode = ErrorCodes::InvalidOperation;
        return response;
    }
    if (needWordList)
        response.WordList = MissionWords::WordListOf(Key(key), language);
    // Words found in a party still running are not stored yet, so they are joined in: binary 0101
    // stored and 0010 found give 0111.
    response.WordListBits = economy->StateOf(Key(key), int(language)).Value |
                            missionsInPlay.value(user).Found.value({Key(key), int(language)});
    return response;
}

LeaderboardResponse EconomyService::GetLeaderboard(UserId user, Languages language, const QDateTime& nowUtc)
{
    LeaderboardResponse response;
    const auto me = store.PlayerRow(user, language);
    if (!me) {
        response.ErrorCode = ErrorCodes::InvalidOperation;
        return response;
    }
    // Today is one of the days counted: on day 100 with a period of 30, the first day is 100 - 30
    // + 1 = 71.
    const QList<Store::LeaderboardRow> rows =
        store.ActivePlayers(language, PlayProgress::DayOf(nowUtc) - rules.LeaderboardLastNDays + 1);
    QList<TopUser> entries;
    for (const Store::LeaderboardRow& row : rows)
        entries.append(EntryOf(row));
    // A player without recent play is not among the rows, so their own row is handed to Build
    // separately; one already listed is not passed twice.
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.Id == user; });
    const LeaderboardView view = Leaderboard::Build(entries, me->UserName, rules.LeaderboardLength,
                                                    listed ? std::nullopt : std::optional(EntryOf(*me)));
    response.LastNDays = rules.LeaderboardLastNDays;
    response.Leaderboard = view.Leaderboard;
    response.PlusOneItem = view.PlusOneItem;
    return response;
}

ErrorCodes EconomyService::AddUnknownWords(UserId user, const Common::Requests::UnknownWordsRequest& request,
                                    const QDateTime& nowUtc)
{
    QList<UnknownWord> words;
    // A missing word list is parsed as an empty one. Nothing reaches the store unless both the
    // language and the words are accepted.
    if (!IsLanguage(request.Language) || UnknownWords::Parse(request.WordList.value_or(QStringList()), words) !=
                                             ErrorCodes::OK)
        return ErrorCodes::InvalidOperation;
    store.AddUnknownWords(user, request.Language, words, nowUtc);
    return ErrorCodes::OK;
}

ErrorCodes EconomyService::AddWatchedWord(UserId user, const QString& word)
{
    return ChangeWatchedWords(user, word, [](UserRecord& account, const QString& normalized) {
        return WatchedWords::Add(account.WatchedWords, account.HintCount, normalized);
    });
}

ErrorCodes EconomyService::RemoveWatchedWord(UserId user, const QString& word)
{
    return ChangeWatchedWords(user, word, [](UserRecord& account, const QString& normalized) {
        return WatchedWords::Remove(account.WatchedWords, normalized);
    });
}

// The shared path of adding and removing. The word is normalized before the store is called, so a
// word that cannot be normalized costs no transaction, and only an OK from the given change lets
// the account be written.
ErrorCodes EconomyService::ChangeWatchedWords(UserId user, const QString& word,
                                              const std::function<ErrorCodes(UserRecord&, const QString&)>& change)
{
    const auto normalized = WatchedWords::Normalize(word);
    if (!normalized)
        return ErrorCodes::InvalidOperation;
    ErrorCodes code = ErrorCodes::InvalidOperation;
    Modify(user, [&](UserRecord& account, EconomyRecord&) {
        code = change(account, *normalized);
        return code == ErrorCodes::OK;
    });
    return code;
}

ErrorCodes EconomyService::ReadNews(UserId user)
{
    const bool done = store.Modify(user, [](UserRecord&, EconomyRecord& economy) {
        // The mark moves to what was delivered, not to the newest item posted, so news that
        // arrived since the last profile stays unread. The max keeps the mark from moving back.
        economy.NewsReadId = std::max(economy.NewsReadId, economy.NewsDeliveredId);
        return true;
    });
    return done ? ErrorCodes::OK : ErrorCodes::InvalidOperation;
}

ErrorCodes EconomyService::SetAutoMarathonRunner(UserId user, bool on)
{
    const bool done = store.Modify(user, [on](UserRecord& account, EconomyRecord&) {
        // Only this one bit is set or cleared; the account's other flags keep their values.
        account.Flags = on ? account.Flags | UserProfile::LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT
                           : account.Flags & ~UserProfile::LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT;
        return true;
    });
    return done ? ErrorCodes::OK : ErrorCodes::InvalidOperation;
}

qint64 EconomyService::PostNews(const QString& spriteName, const QString& text, const QDateTime& nowUtc)
{
    return store.PostNews({0, nowUtc, spriteName, text});
}

bool EconomyService::WordAccepted(UserId user, Languages language, const QString& bareWord)
{
    // A word that belongs to no mission ends here, before any read of the store.
    const QList<MissionWordPlace> places = MissionWords::PlacesOf(bareWord, language);
    if (places.isEmpty())
        return false;
    auto found = missionsInPlay.find(user);
    if (found == missionsInPlay.end()) {
        const auto economy = store.Read(user);
        if (!economy)
            return false;
        MissionsInPlay loaded;
        // Missions of every language are loaded, because the entry is kept by player and not by
        // language. It serves later words from memory until ApplyParty removes it.
        for (auto it = economy->Achievements.cbegin(); it != economy->Achievements.cend(); ++it) {
            if (MissionWords::IsMission(it.key().first))
                loaded.Stored[it.key()] = it.value().Value;
        }
        found = missionsInPlay.insert(user, loaded);
    }
    bool counted = false;
    for (const MissionWordPlace& place : places) {
        const std::pair key{place.Key, int(language)};
        // A word may stand in several missions and counts if it is new in at least one, yet the
        // loop goes on so that its bit is set in each. The test must come before the bit is set,
        // or no word would ever be new. The same word sent again finds its bit in Found and
        // returns false.
        counted = counted || !MissionWords::HasBit(found->Stored.value(key) | found->Found.value(key), place.Index);
        found->Found[key] = MissionWords::WithBit(found->Found.value(key), place.Index);
    }
    return counted;
}

void EconomyService::PlayerLeftEarly(Languages language, bool friendParty, const PlayerOutcome& player,
                              const QDateTime& nowUtc, const AccountResults& accountResults)
{
    // Someone who leaves early is written as a party with a single player, so both endings share
    // one path.
    ApplyParty(PartyOutcome{0, language, friendParty, 0, {player}}, nowUtc, accountResults);
}

void EconomyService::PartyEnded(const PartyOutcome& party, const QDateTime& nowUtc, const AccountResults& accountResults)
{
    ApplyParty(party, nowUtc, accountResults);
}

void EconomyService::ApplyParty(const PartyOutcome& party, const QDateTime& nowUtc, const AccountResults& accountResults)
{
    std::vector<UserId> ids;
    QList<qint32> strengths;
    // ids and strengths are filled in step with the party's players, so one index serves all
    // three; a player without a row gets 0 to keep the places aligned. Strengths are read before
    // the transaction, so changes made by accountResults do not alter them for anyone.
    for (const PlayerOutcome& player : party.Players) {
        ids.push_back(player.Id);
        const auto row = store.PlayerRow(player.Id, party.Language);
        strengths.append(row ? row->Stats.Strength : 0);
    }
    const qint64 today = PlayProgress::DayOf(nowUtc);
    const bool written = ModifyAll(ids, [&](UserRecord& account, EconomyRecord& economy) {
        // The callback receives an account and not its position, so the index is looked up by id.
        const auto me = std::find(ids.begin(), ids.end(), account.Id) - ids.begin();
        // This comes before the marathon switch takes the hint count, so hints changed here are
        // already included.
        if (accountResults)
            accountResults(account, party.Players[static_cast<size_t>(me)]);
        const MarathonSwitch marathon{(account.Flags & UserProfile::LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT) != 0,
                                      account.HintCount, rules.MaxHintsToUseUpForMostConsecutivePartyDayAchievement};
        // The shared counters are copied out for Apply and written back afterwards. Missions stay
        // out of the copy: clamping their bits to 32-bit counts would lose found words.
        AchievementValues counters;
        for (auto it = economy.Achievements.cbegin(); it != economy.Achievements.cend(); ++it) {
            if (it.key().second == Store::ALL_LANGUAGES)
                counters[it.key().first] = Clamped(it.value().Value);
        }
        // Apply updates the counters and days in place; the hints it returns as spent come off the
        // account.
        account.HintCount -= PlayProgress::Apply(party, me, strengths, today, marathon, counters, economy.Days);
        for (auto it = counters.cbegin(); it != counters.cend(); ++it)
            economy.Of(it.key()).Value = it.value();
        const MissionsInPlay found = missionsInPlay.value(account.Id);
        // Joining by OR adds the party's words without clearing those stored before.
        for (auto it = found.Found.cbegin(); it != found.Found.cend(); ++it)
            economy.Of(it.key().first, it.key().second).Value |= it.value();
        return true;
    });
    // Found words are forgotten only once they are written; after a failed write they stay for the
    // player's next party. Removing the entry also makes the next mission word read the stored
    // bits afresh.
    if (written) {
        for (UserId id : ids)
            missionsInPlay.remove(id);
    }
}

} // namespace Quibblix::Server::Economy
