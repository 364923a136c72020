#pragma once

#include "common/IntRange.h"
#include "common/Languages.h"
#include "common/ValueList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

namespace Quibblix::Common {

class RandomWordProvider;

// One game room: users playing a fixed number of timed rounds on the same letters. The server owns
// the real parties and sends their state; offline practice builds one locally. Every change of a
// counted property bumps ChangeCounter, which versions the party for polling.
//
// The party owns its users, and each user points back at its owning party. Copies and moves re-point
// the users they carry, so no user is ever left pointing at a party that has gone.
class Party : public ValueList {
public:
    class User;

    enum class States : quint8 { RoundPlaying = 0, RoundEnded = 1, PartyEnded = 2 };

    // Negative when a ranks before b, zero when they tie.
    using UserComparison = int (*)(const User& a, const User& b);
    using NoWinnerTest = bool (*)(const User& best);

    static constexpr int SLOT_CHANGE_COUNTER = 0;
    static constexpr int SLOT_LANGUAGE = 1;
    static constexpr int SLOT_STATE = 2;
    static constexpr int SLOT_ROUND_INDEX = 3;
    static constexpr int SLOT_MAX_ROUND_INDEX = 4;
    static constexpr int SLOT_TIME_TO_ENTER_NEXT_STATE_UTC = 5;

    // Seconds an ended party stays before the server closes it.
    static constexpr int PARTY_ENDED_AUTO_CLOSE_TIME_SEC = 180;
    // The letters of a round when no word could be drawn.
    static constexpr QStringView FALLBACK_LETTERS = u"KELVORGAMES";

    // Numbers of new parties; parties are created on one thread.
    static inline int NextID = 1;

    // The round's letters: one dictionary word, upper case.
    QString letters;
    // The participants in joining order.
    std::vector<std::unique_ptr<User>> UserList;

    int ID = 0;
    bool OpenForEverybody = false;
    bool KeepPartyWhenEmpty = false;
    int RoundTimeSec = 0;
    int MaxUserLimit = 0;
    int MaxSeatIndexForBot = 0;
    QDateTime LastPollTimeUTC;
    IntRange StrengthRange;
    QStringList BotRoundWords;
    int BotRoundWordsSumScore = 0;
    int BotPartyMaxScore = 0;
    // Given at creation for the end of the party; the model itself never calls it.
    std::function<void(Party&)> ActionWhenPartyEnded;
    // Source of round letters, not owned; none in a decoded party.
    Common::RandomWordProvider* RandomWordProvider = nullptr;

    // A decoded party: zero values, no users, no provider, no number.
    Party();
    // Starts the waiting round 0 at once.
    Party(Languages language, bool openForEverybody, IntRange strengthRange, int maxRoundIndex, int roundTimeSec,
          float makeRound0ShorterBySec, int maxUserLimit, int roundEndedTimeSec, bool keepPartyWhenEmpty,
          Common::RandomWordProvider* randomWordProvider, const QDateTime& utcNow,
          std::function<void(Party&)> actionWhenPartyEnded);
    Party(const Party& other);
    Party& operator=(const Party& other);
    Party(Party&& other) noexcept;
    Party& operator=(Party&& other) noexcept;
    ~Party();

    int ChangeCounter() const { return GetInt(SLOT_CHANGE_COUNTER); }
    void SetChangeCounter(int value) { SetInt(SLOT_CHANGE_COUNTER, value); }
    Languages Language() const { return static_cast<Languages>(static_cast<quint8>(GetInt(SLOT_LANGUAGE))); }
    void SetLanguage(Languages value) { SetInt(SLOT_LANGUAGE, static_cast<int>(value)); }
    States State() const { return static_cast<States>(static_cast<quint8>(GetInt(SLOT_STATE))); }
    void SetState(States value) { SetCounted(SLOT_STATE, static_cast<int>(value)); }
    int RoundIndex() const { return GetInt(SLOT_ROUND_INDEX); }
    void SetRoundIndex(int value) { SetCounted(SLOT_ROUND_INDEX, value); }
    int MaxRoundIndex() const { return GetInt(SLOT_MAX_ROUND_INDEX); }
    void SetMaxRoundIndex(int value) { SetCounted(SLOT_MAX_ROUND_INDEX, value); }
    bool IsOfflinePractice() const { return MaxRoundIndex() == 0; }
    // Kept in whole milliseconds; a change below a millisecond is no change.
    QDateTime TimeToEnterNextStateUTC() const;
    void SetTimeToEnterNextStateUTC(const QDateTime& value);
    const QString& Letters() const { return letters; }
    void SetLetters(const QString& value);
    int RoundEndedTimeSec() const { return roundEndedTimeSec; }

    // Raises "ERROR-7352", before anything changes, when the next round would lie beyond MaxRoundIndex.
    void StartNextRound(const QDateTime& utcNow, float makeRoundShorterBySec);

    User* GetUser(const QString& userName) const;
    // Drops the first user of that name; a user leaving is a change the others see. False when none.
    bool RemoveUser(const QString& userName);
    int GetAliveUserCount() const;
    int GetHumanUserCount() const;
    int GetPressedContinueUserCount() const;
    bool GetSomebodyFoundLongestWord() const;

    // Higher RoundScore first.
    static int CompareForRoundWinner(const User& a, const User& b);
    // Users who stayed before those who left early, then more rounds won, then higher PartyScore.
    static int CompareForPartyWinner(const User& a, const User& b);

    void GetUsersSorted(bool sortForRoundWinner, std::vector<User*>& result) const;
    // The best user and everyone tied with it, in ranking order; none when the best one passes the test.
    std::vector<User*> GetXXXWinners(UserComparison comparison, NoWinnerTest noWinnerTest) const;
    std::vector<User*> GetRoundWinners() const;
    std::vector<User*> GetPartyWinners() const;

    // The stars the user gains (or loses, leaving a running party with living opponents) if the
    // party ends for them now.
    int CalculateDeltaStarCountFor(const QString& userName) const;

    // Compares bare forms, so decorations never make a found word look new.
    static bool IsWordIn(const QString& word, const QStringList& words);
    // Drops a trailing multiplier digit and turns extra letters (lower case) into plain ones.
    static QString GetBareWord(const QString& word);

    // The enumerator name; a number that names no state gives its decimal text.
    static QString StateName(States state);
    QString ToString() const;

private:
    friend class User;

    void SetCounted(qsizetype slot, qint64 value);
    void CountChange() { SetChangeCounter(ChangeCounter() + 1); }
    void CopyUsersFrom(const Party& other);
    void AdoptUsersOf(const Party& other);

    int roundEndedTimeSec = 0;
};

} // namespace Quibblix::Common

#include "common/PartyUser.h"
