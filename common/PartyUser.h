#pragma once

#include "common/FunctionFloat.h"
#include "common/Party.h"
#include "common/UserSymbolInfo.h"
#include "common/ValueList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Quibblix::Common {

// A participant of a party. Its counted properties bump the change counter of its owning party;
// a decoded user has no owning party, so changing it counts nothing.
class Party::User : public ValueList {
public:
    static constexpr int MIN_USER_STRENGTH = 500;
    static constexpr int MAX_USER_STRENGTH = 3000;
    static constexpr int DEFAULT_USER_STRENGTH = 1200;
    static constexpr int CREATE_PARTY_STRENGTH_RADIUS = 500;

    static constexpr int SLOT_RANK_POSITION = 0;
    static constexpr int SLOT_ROUNDS_WON = 1;
    static constexpr int SLOT_PARTY_SCORE = 2;
    static constexpr int SLOT_ROUND_SCORE = 3;
    static constexpr int SLOT_FLAGS = 4;

    // Bits of the flags slot.
    static constexpr int FLAG_ALIVE = 1;
    static constexpr int FLAG_PRESSED_CONTINUE = 2;
    static constexpr int FLAG_END_PARTY_CALCULATIONS_DID_RUN = 4;
    static constexpr int FLAG_LEFT_PARTY_EARLY = 8;
    static constexpr int FLAG_FOUND_LONGEST_WORD = 16;

    // Factors of a strength loss and a strength gain, by the user's strength.
    static const FunctionFloat NegativeDeltaStrengthFactorFunction;
    static const FunctionFloat PositiveDeltaStrengthFactorFunction;

    QString UserName;
    // Another user who wants to play with this one; empty when none.
    QString userNameWantsToPlayWithYou;
    UserSymbolInfo SymbolInfo;
    int Strength = 0;
    bool IsBot = false;
    QDateTime LastTimeUTCKnownAlive;
    // The words found in the current round.
    QStringList FoundWords;

    // A decoded user: zero values and no owning party.
    User() = default;
    // Does not join the party's UserList: the caller appends the user.
    User(Party& party, QString userName, UserSymbolInfo symbolInfo, int strength, int rankPosition, bool isBot,
         const QDateTime& utcNow);

    Party* OwningParty() const { return party; }

    int RankPosition() const { return GetInt(SLOT_RANK_POSITION); }
    void SetRankPosition(int value) { SetCounted(SLOT_RANK_POSITION, value); }
    // Written by the server.
    int RoundsWon() const { return GetInt(SLOT_ROUNDS_WON); }
    void SetRoundsWon(int value) { SetCounted(SLOT_ROUNDS_WON, value); }
    int PartyScore() const { return GetInt(SLOT_PARTY_SCORE); }
    void SetPartyScore(int value) { SetCounted(SLOT_PARTY_SCORE, value); }
    int RoundScore() const { return GetInt(SLOT_ROUND_SCORE); }
    void SetRoundScore(int value) { SetCounted(SLOT_ROUND_SCORE, value); }

    bool GetFlag(int bit) const;
    void SetFlag(int bit, bool value);
    bool Alive() const { return GetFlag(FLAG_ALIVE); }
    void SetAlive(bool value) { SetFlag(FLAG_ALIVE, value); }
    bool PressedContinue() const { return GetFlag(FLAG_PRESSED_CONTINUE); }
    void SetPressedContinue(bool value) { SetFlag(FLAG_PRESSED_CONTINUE, value); }
    void SetEndPartyCalculationsDidRun(bool value) { SetFlag(FLAG_END_PARTY_CALCULATIONS_DID_RUN, value); }
    bool LeftPartyEarly() const { return GetFlag(FLAG_LEFT_PARTY_EARLY); }
    void SetLeftPartyEarly(bool value) { SetFlag(FLAG_LEFT_PARTY_EARLY, value); }
    bool FoundLongestWord() const { return GetFlag(FLAG_FOUND_LONGEST_WORD); }
    void SetFoundLongestWord(bool value) { SetFlag(FLAG_FOUND_LONGEST_WORD, value); }

    const QString& UserNameWantsToPlayWithYou() const { return userNameWantsToPlayWithYou; }
    void SetUserNameWantsToPlayWithYou(const QString& value);
    // Other players see the symbol beside the name, so a new one is a change of the party.
    void SetSymbolInfo(const UserSymbolInfo& value);

    // "name(strength✊)(rank★)"
    QString ToString() const;

private:
    friend class Party;

    void SetCounted(qsizetype slot, qint64 value);

    Party* party = nullptr;
};

} // namespace Quibblix::Common
