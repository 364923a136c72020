#pragma once

#include "common/Party.h"
#include "game/PartyPolling.h"
#include "game/IHintOwner.h"
#include "net/wire/AllFoundWordsResponse.h"
#include "net/wire/ErrorCodes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Quibblix::GameScreen {

// A server's answer that carries the party. Online the record is the answer's own; offline it is
// the device's party itself, changed in place, so the screen compares it with itself and hears no
// sound cue. Without a record the held one stays.
struct PartyAnswer {
    Common::Responses::ErrorCodes ErrorCode = Common::Responses::ErrorCodes::OK;
    std::shared_ptr<Common::Party> Party;
};

// The answer to a found word: the party with the word scored.
struct FoundWordAnswer : PartyAnswer {
    // The word completed a found-word-group achievement: it is recorded in lower case.
    bool WordWasFoundInFoundWordGroupAchievement = false;
};

// What the game screen asks of the server of its party. Every answer comes through its callback,
// at once or in a later frame; a null answer is a call that got no answer at all.
class GameServer {
public:
    template <typename Answer>
    using Callback = std::function<void(const Answer* answer)>;

    virtual ~GameServer() = default;
    // held: the record the screen shows (none before the first), so the server can tell what changed.
    virtual void PollParty(const Common::Party* held, Callback<PartyAnswer> answer) = 0;
    // decoratedWord: the word as recorded, with its extra letter in lower case and its multiplier's digit.
    virtual void AddFoundWord(const QString& decoratedWord, Callback<FoundWordAnswer> answer) = 0;
    // Called back only when the hint was granted.
    virtual void UseHint(std::function<void(const Game::HintGrant& grant)> granted) = 0;
    virtual void GetAllFoundWords(Callback<Common::Responses::AllFoundWordsResponse> answer) = 0;
    virtual void PressedContinue(Callback<PartyAnswer> answer) = 0;
    // held: the record shown until now, whose end the session keeps. The screen closes without
    // waiting for an answer.
    virtual void LeaveParty(const Common::Party* held) = 0;

    // The party's times are the server's: the round clock and the poll timing read its clock as
    // the device estimates it, and poll as often as it recommends.
    virtual QDateTime ServerTimeUTC() const = 0;
    virtual Game::PollTimes PollTimes() const = 0;
    // How much each press of Continue shortens the wait for the next round.
    virtual float ContinueButtonDecreaseWaitTimeSec() const = 0;
    // The points a recorded word (decorated or not) earned in a round of that many letters, by
    // this server's rules.
    virtual int WordScore(const QString& recordedWord, qsizetype roundLettersLength) const = 0;
    // The words that count in the round: only they score and make the progress. Empty when every
    // word of the letters does, as in every party; a practice of given words has them.
    virtual QStringList WordsThatCount() const { return {}; }
};

// What a server tells the screen unasked. Only the device's own game does: it moves its party on by
// its own clock and deals hints with every round. An online server's changes come with its answers.
class GameServerListener {
public:
    virtual ~GameServerListener() = default;
    // The record changed its state in place: the screen sets itself up for the new state.
    virtual void PartyStateChanged(const std::shared_ptr<Common::Party>& party) = 0;
    virtual void HintsDealt(int count) = 0;
};

} // namespace Quibblix::GameScreen
