// The party the screen shows: applying a record, setting the screen up for a new state, the round
// title, the next poll and the skin change.
#include "game/screen/GameController.h"

#include "app/root/Session.h"
#include "common/Error.h"
#include "common/Log.h"
#include "game/RoundName.h"
#include "i18n/Trans.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

using Common::Log;
using States = Common::Party::States;

namespace {

// The player's own entry in a party, or null. Offline practice takes the first user without
// comparing names. The pointer is borrowed from the party's UserList, so it must not outlive the
// party.
GameController::User* MeIn(const std::shared_ptr<GameController::Party>& party)
{
    if (!party)
        return nullptr;
    if (party->IsOfflinePractice())
        return party->UserList.empty() ? nullptr : party->UserList.front().get();
    return party->GetUser(Root::Session::UserName());
}

} // namespace

// Takes over a record from the server. Everything that compares old with new runs before party and
// user are replaced; the two early returns leave both as they were.
void GameController::RefreshPartyUIFrom(const std::shared_ptr<Party>& newParty)
{
    // Held while the record is replaced: the comparisons below read both.
    const std::shared_ptr<Party> oldParty = party;
    User* oldMe = user;
    User* newMe = MeIn(newParty);

    // A record that suddenly lacks the player is skipped: the old one stays on show and the next
    // poll asks again. Only a player who was not in the old record either goes on to the leave
    // below.
    if (!newMe && oldMe) {
        SchedulePoll();
        return;
    }
    if (!Visible() || !newMe) {
        Log::Error(u"I'm really not in this party. Calling LeavePartyNowAndClose()"_s);
        LeavePartyNowAndClose();
        return;
    }

    scoreBoard.Refresh(*newParty, newMe);
    // Testing oldMe first keeps oldParty from being read when there is none. The index and the
    // letters count too, because a poll can miss the state in between: RoundPlaying of round 1
    // followed by RoundPlaying of round 2 is a new state.
    const bool newState = !oldMe || oldParty->State() != newParty->State() ||
                          oldParty->RoundIndex() != newParty->RoundIndex() ||
                          oldParty->Letters() != newParty->Letters();
    if (newState)
        RefreshUIBecauseNewPartyState(*newParty, *newMe, myExtraLetter);

    const QString myName = newMe->UserName;
    Game::PartyPolling::CheckNewLeaderAndPlayAudio(oldParty.get(), newParty.get(), myName, sounds);
    Game::PartyPolling::CheckNewJoinerAndPlayAudio(oldParty.get(), newParty.get(), sounds);
    Game::PartyPolling::CheckSomebodyFoundTheLongestWordAndPlayAudio(oldParty.get(), newParty.get(), sounds);
    // The name is copied into the delayed call, which runs after this method's locals are gone.
    if (const std::optional<QString> asking = Game::PartyPolling::CheckSomebodyWantsToPlayWithMe(oldMe, newMe)) {
        ExecuteAfter(Game::PartyPolling::SOMEBODY_WANTS_TO_PLAY_WITH_YOU_DELAY_SEC,
                     [this, name = *asking] { ShowSomebodyWantsToPlayWithYou(name); });
    }
    if (roundEndedWindow.Active)
        roundEndedWindow.RefreshRoundEndedWindowIfNeeded(oldParty.get(), *newParty, newMe, ServerUtcNow());

    // These two change together, since user points into the party's list. The poll is scheduled
    // after them because its time is worked out from party.
    party = newParty;
    user = newMe;
    SchedulePoll();
}

// Sets the screen up for the state of the record passed in. RefreshPartyUIFrom calls this while
// the members party and user still hold the old record, so code here must use the parameters
// instead.
void GameController::RefreshUIBecauseNewPartyState(Party& newParty, User& me, const QString& extraLetter)
{
    switch (newParty.State()) {
    case States::RoundPlaying:
        // Letters that break the rules leave the round without buttons; the clock, the scoreboard
        // and the round's end still work, so the player is never stuck.
        try {
            wordEntry.SetUpForRoundPlaying(newParty.Letters(), extraLetter);
        } catch (const Common::Error& error) {
            Log::Error(u"%1 Letters: %2"_s.arg(QString::fromUtf8(error.what()), newParty.Letters()));
            wordEntry.LetterFolder.SetButtonCount(0);
        }
        letterMixingAnimator.StopAnimation();
        // The player's words of the last round go before the request, because its answer is shown
        // together with myFoundWords.
        myFoundWords.clear();
        hints.ClearHintedWords();
        roundReview.Clear();
        GetFoundWordsFromServerAndShow(false);
        RefreshRoundText(newParty);
        scoreBoard.Refresh(newParty, &me, Game::ScoreBoard::Modes::RoundScore);
        roundEndedWindow.Hide();
        StartClock(newParty.TimeToEnterNextStateUTC());
        // The round with index 0 starts without the sound.
        if (newParty.RoundIndex() > 0)
            sounds.Play(Game::GameplayAudio::RoundStartedAudio);
        break;
    case States::RoundEnded:
    // Both ends share this set-up. PartyEnded differs in showing the change in stars on the
    // scoreboard and in clearing the extra letter.
    case States::PartyEnded:
        wordEntry.SetUpForRoundEnded();
        letterMixingAnimator.StopAnimation();
        // The window opens on the round's result; the review follows the words' answer.
        roundReview.Clear();
        GetFoundWordsFromServerAndShow(true);
        roundEndedWindow.Show(newParty, &me, ServerUtcNow());
        RefreshRoundText(newParty);
        scoreBoard.Refresh(newParty, &me,
                           newParty.State() == States::PartyEnded ? Game::ScoreBoard::Modes::DeltaStarCount
                                                                  : Game::ScoreBoard::Modes::RoundScore);
        StopClock();
        // The extra item brought into the party is used up with it.
        if (newParty.State() == States::PartyEnded)
            myExtraLetter.clear();
        break;
    default:
        // Thrown from RefreshPartyUIFrom, this leaves party and user on the old record, as they
        // are assigned after this call.
        throw Common::Error(u"ERROR-1105"_s);
    }
}

void GameController::RefreshRoundText(const Party& shown)
{
    roundText.SetText(shown.State() == States::PartyEnded
                          ? I18n::Trans::Get(I18n::Trans::Game::HeaderPartyEnded)
                          : Game::GetRoundName(shown.RoundIndex(), shown.IsOfflinePractice()));
}

bool GameController::IsRoundPlaying() const
{
    return party && party->State() == States::RoundPlaying;
}

// There is one time for the next poll, so a second call replaces the first: PollParty schedules
// before it asks, and RefreshPartyUIFrom sets the time again from the newer record.
void GameController::SchedulePoll()
{
    timeSecLeftToPollParty = Game::PartyPolling::GetNextPollPartyTime(party.get(), server.PollTimes(), ServerUtcNow());
    pollScheduled = true;
}

// Unlike RefreshPartyUIFrom, this compares nothing, schedules no poll and does not leave when the
// player is missing. It sets the screen up each time, even if the state is the same.
void GameController::PartyStateChanged(const std::shared_ptr<Party>& changed)
{
    User* me = MeIn(changed);
    if (!me)
        return;
    party = changed;
    user = me;
    RefreshUIBecauseNewPartyState(*party, *user, myExtraLetter);
}

void GameController::Skin_OnSkinCurrentChanged()
{
    // The colours come first, so that the scoreboard and the words are redrawn with the new ones.
    // Outside a playing round, refreshing the words asks the server again.
    ApplySkinColors();
    if (party && user) {
        RefreshScoreBoard();
        RefreshFoundWordsText();
    }
    SyncParts();
}

} // namespace Quibblix::GameScreen
