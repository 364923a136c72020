#pragma once

#include "game/screen/GameServer.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace Quibblix::GameScreen {

// The party's server is the game server, reached through the service agent with the session's id.
//
// Calls overlap and their answers come in the order they finish, so an answer may be older than
// the record the screen shows, or come for a party that was left. Such an answer is dropped: the
// screen would otherwise roll back to an older round, or leave once more and so pull the player
// out of the party being joined. An answer counts as older by the party's change counter.
class OnlineGameServer : public GameServer {
public:
    // callingWindow: the screen, which the agent's status line and a dead session refer to.
    explicit OnlineGameServer(QObject* callingWindow);

    void PollParty(const Common::Party* held, Callback<PartyAnswer> answer) override;
    void AddFoundWord(const QString& decoratedWord, Callback<FoundWordAnswer> answer) override;
    void UseHint(std::function<void(const Game::HintGrant& grant)> granted) override;
    void GetAllFoundWords(Callback<Common::Responses::AllFoundWordsResponse> answer) override;
    void PressedContinue(Callback<PartyAnswer> answer) override;
    void LeaveParty(const Common::Party* held) override;
    QDateTime ServerTimeUTC() const override;
    Game::PollTimes PollTimes() const override;
    float ContinueButtonDecreaseWaitTimeSec() const override;
    int WordScore(const QString& recordedWord, qsizetype roundLettersLength) const override;

    // Calls back when the last leave's answer arrived, or at once when no leave is on its way.
    void WhenLeft(std::function<void()> left);

private:
    // What the server knows of the party the screen follows; a change counter of -1 knows nothing.
    struct Followed {
        int ChangeCounter = -1;
        int RoundIndex = 0;
        Common::Party::States State = Common::Party::States::RoundPlaying;
        bool WonByMe = false;

        bool Ended() const { return State == Common::Party::States::PartyEnded; }
        bool SameStage(const Followed& other) const { return RoundIndex == other.RoundIndex && State == other.State; }
    };

    // Calls back only while the party that was followed when the call was sent is still followed.
    template <typename Response>
    std::function<void(const Response*)> WhileFollowed(const char* call, std::function<void(const Response*)> handle);
    void Note(const Common::Party& record);
    // The answer's record as the screen may apply it; none when it is older than the one shown.
    std::shared_ptr<Common::Party> Newer(const std::optional<Common::Party>& record);

    QPointer<QObject> callingWindow;
    // Counts the parties left: an answer to a call sent before the last leave belongs to no party.
    quint64 partiesLeft = 0;
    Followed followed;
    // The newest record handed to the screen.
    std::shared_ptr<Common::Party> shown;
    int leavesOnTheirWay = 0;
    std::function<void()> onLeft;
};

} // namespace Quibblix::GameScreen
