#pragma once

#include "game/IOfflineGameScreen.h"
#include "game/OfflineGame.h"
#include "game/screen/GameServer.h"

namespace Quibblix::GameScreen {

// The server of offline practice: the party lives on the device, in the offline game, and every
// call is answered at once from it. What the game does by its own clock it tells the listener.
class OfflineGameServer : public GameServer, private Game::IOfflineGameScreen {
public:
    OfflineGameServer(GameServerListener& listener, const Game::IWordDictionary& currentDictionary,
                      Game::IGameplayAudio& audio);

    // Every frame, after the screen's own update.
    void AnimatePartyManually(qint64 frameCount, const QDateTime& utcNow);
    Game::OfflineGame& Game() { return game; }

    void PollParty(const Common::Party* held, Callback<PartyAnswer> answer) override;
    void AddFoundWord(const QString& decoratedWord, Callback<FoundWordAnswer> answer) override;
    void UseHint(std::function<void(const Game::HintGrant& grant)> granted) override;
    void GetAllFoundWords(Callback<Common::Responses::AllFoundWordsResponse> answer) override;
    void PressedContinue(Callback<PartyAnswer> answer) override;
    void LeaveParty(const Common::Party* held) override;
    // The device is its own server.
    QDateTime ServerTimeUTC() const override;
    Game::PollTimes PollTimes() const override;
    float ContinueButtonDecreaseWaitTimeSec() const override { return 0.0f; }
    int WordScore(const QString& recordedWord, qsizetype roundLettersLength) const override;
    QStringList WordsThatCount() const override { return game.WordsThatCount(); }

private:
    void RefreshUIBecauseNewPartyState(Common::Party& party, Common::Party::User& me) override;
    void SetHintCount(int count) override;
    static QDateTime UtcNow();

    GameServerListener& listener;
    Game::OfflineGame game;
};

} // namespace Quibblix::GameScreen
