#pragma once

#include "common/WordScore.h"
#include "game/screen/GameServer.h"
#include "platform/UtcClock.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace Quibblix::Test {

// A game server whose answers the test gives: every call is recorded and its callback held until
// the test answers it, as an online server's answer comes in a later frame.
class ScriptedGameServer : public GameScreen::GameServer {
public:
    using PartyAnswer = GameScreen::PartyAnswer;
    using FoundWordAnswer = GameScreen::FoundWordAnswer;

    void PollParty(const Common::Party*, Callback<PartyAnswer> answer) override { polls.push_back(std::move(answer)); }
    void AddFoundWord(const QString& decoratedWord, Callback<FoundWordAnswer> answer) override
    {
        SentWords.append(decoratedWord);
        foundWords.push_back(std::move(answer));
    }
    void UseHint(std::function<void(const Game::HintGrant& grant)> granted) override { granted(Game::HintGrant{}); }
    void GetAllFoundWords(Callback<Common::Responses::AllFoundWordsResponse>) override {}
    void PressedContinue(Callback<PartyAnswer> answer) override { continues.push_back(std::move(answer)); }
    void LeaveParty(const Common::Party*) override { ++Leaves; }
    QDateTime ServerTimeUTC() const override { return Platform::UtcClock::Now(); }
    Game::PollTimes PollTimes() const override { return {}; }
    float ContinueButtonDecreaseWaitTimeSec() const override { return 0.0f; }
    int WordScore(const QString& recordedWord, qsizetype roundLettersLength) const override
    {
        return Common::WordScore::OnlineOfRecorded(recordedWord, roundLettersLength);
    }

    int Polls() const { return static_cast<int>(polls.size()); }
    int Continues() const { return static_cast<int>(continues.size()); }

    // Answers the oldest open call of its kind; null: the call got no answer.
    void AnswerPoll(const PartyAnswer* answer) { Answer(polls, answer); }
    void AnswerContinue(const PartyAnswer* answer) { Answer(continues, answer); }
    void AnswerFoundWord(const FoundWordAnswer* answer) { Answer(foundWords, answer); }

    QStringList SentWords;
    int Leaves = 0;

private:
    template <typename Reply>
    static void Answer(std::deque<Callback<Reply>>& open, const Reply* answer)
    {
        Callback<Reply> callback = std::move(open.front());
        open.pop_front();
        callback(answer);
    }

    std::deque<Callback<PartyAnswer>> polls;
    std::deque<Callback<PartyAnswer>> continues;
    std::deque<Callback<FoundWordAnswer>> foundWords;
};

} // namespace Quibblix::Test
