/*
 * Answers the screen's server calls from the offline game in the same call, with no waiting.
 * Answers are local objects passed by pointer, valid only during the callback, while the party
 * inside is the game's own shared record. In the other direction, the game's state changes and
 * dealt hints are passed on to the listener.
 */
#include "game/screen/OfflineGameServer.h"

#include "platform/UtcClock.h"

namespace Quibblix::GameScreen {

// The listener is declared before the game and so is set first: the game receives this object and
// may report through it.
OfflineGameServer::OfflineGameServer(GameServerListener& listener, const Game::IWordDictionary& currentDictionary,
                                     Game::IGameplayAudio& audio)
    : listener(listener), game(*this, currentDictionary, audio)
{
}

void OfflineGameServer::AnimatePartyManually(qint64 frameCount, const QDateTime& utcNow)
{
    game.AnimatePartyManually(frameCount, utcNow);
}

void OfflineGameServer::PollParty(const Common::Party*, Callback<PartyAnswer> answer)
{
    // Without a party the callback is not called at all, not even with null, which would mean a
    // failed call.
    if (!game.GetParty())
        return;
    const PartyAnswer current{{}, game.PartyRecord()};
    answer(&current);
}

void OfflineGameServer::AddFoundWord(const QString& decoratedWord, Callback<FoundWordAnswer> answer)
{
    if (!game.GetParty())
        return;
    // Scored before the record is taken, so the answer carries the new score; the achievement flag
    // stays false.
    game.AddFoundWord(decoratedWord);
    FoundWordAnswer scored;
    scored.Party = game.PartyRecord();
    answer(&scored);
}

void OfflineGameServer::UseHint(std::function<void(const Game::HintGrant& grant)> granted)
{
    // Granted unconditionally with an empty grant, as no server has to agree.
    granted(Game::HintGrant{});
}

void OfflineGameServer::GetAllFoundWords(Callback<Common::Responses::AllFoundWordsResponse> answer)
{
    if (!game.GetParty())
        return;
    const Common::Responses::AllFoundWordsResponse response(*game.GetParty());
    answer(&response);
}

void OfflineGameServer::PressedContinue(Callback<PartyAnswer> answer)
{
    // The new round starts first, so the answer already shows it.
    game.StartNewRound(UtcNow());
    if (!game.GetParty())
        return;
    const PartyAnswer next{{}, game.PartyRecord()};
    answer(&next);
}

void OfflineGameServer::LeaveParty(const Common::Party*)
{
    game.Close();
}

void OfflineGameServer::RefreshUIBecauseNewPartyState(Common::Party&, Common::Party::User&)
{
    listener.PartyStateChanged(game.PartyRecord());
}

void OfflineGameServer::SetHintCount(int count)
{
    listener.HintsDealt(count);
}

QDateTime OfflineGameServer::ServerTimeUTC() const
{
    return UtcNow();
}

int OfflineGameServer::WordScore(const QString& recordedWord, qsizetype) const
{
    return game.WordScore(Common::Party::GetBareWord(recordedWord));
}

Game::PollTimes OfflineGameServer::PollTimes() const
{
    return {};
}

QDateTime OfflineGameServer::UtcNow()
{
    return Platform::UtcClock::Now();
}

} // namespace Quibblix::GameScreen
