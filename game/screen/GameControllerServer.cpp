// The calls to the party's server and what the screen makes of the answers; leaving the party.
#include "game/screen/GameController.h"

#include "common/Log.h"
#include "i18n/Trans.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

using Common::Log;
using Common::Responses::ErrorCodes;

void GameController::PollParty()
{
    // Timed at once: an answer that never comes must not stop the polling.
    SchedulePoll();
    server.PollParty(party.get(), [this](const PartyAnswer* answer) {
        Handle("PollParty", [&] { ApplyPartyAnswer(answer, true); });
        SyncParts();
    });
}

// Shared by polling and the Continue button. Polling passes true: InvalidOperation then means
// leaving, and other errors are logged. Continue passes false, so a missing or failed answer
// changes nothing and the next poll brings the state up to date.
void GameController::ApplyPartyAnswer(const PartyAnswer* answer, bool leaveOnInvalidOperation)
{
    if (!answer) {
        if (leaveOnInvalidOperation)
            Log::Error(u"No response from server"_s);
        return;
    }
    if (answer->ErrorCode == ErrorCodes::OK) {
        if (answer->Party)
            RefreshPartyUIFrom(answer->Party);
    } else if (leaveOnInvalidOperation) {
        if (answer->ErrorCode == ErrorCodes::InvalidOperation)
            LeavePartyNowAndClose();
        else
            Log::Error(Common::Responses::ErrorCodeName(answer->ErrorCode));
    }
}

void GameController::AddFoundWord()
{
    // Taken before the request and copied into the callback, because the player may be typing
    // another word when the answer comes.
    const QString word = wordEntry.GetCurrentWordDecorated();
    server.AddFoundWord(word, [this, word](const FoundWordAnswer* answer) {
        Handle("AddFoundWord", [&] {
            if (!answer) {
                wordEntry.ShowTooltip(I18n::Trans::Get(I18n::Trans::Game::WordLostInNetwork),
                                      Game::WordEntry::ToolTipColors::Red);
                return;
            }
            // A refused word is neither listed nor scored here.
            if (answer->ErrorCode != ErrorCodes::OK || !answer->Party)
                return;
            // Lower case marks a word found as part of a group achievement. The word is appended
            // before the refresh: if the answer already carries a new round, the refresh empties
            // the list and this word goes with the old round.
            myFoundWords.append(answer->WordWasFoundInFoundWordGroupAchievement ? word.toLower() : word);
            RefreshPartyUIFrom(answer->Party);
            roundProgress.WordAccepted(WordPoints(word));
        });
        SyncParts();
    });
}

void GameController::UseHint(std::function<void(const Game::HintGrant& grant)> callback)
{
    server.UseHint(std::move(callback));
}

void GameController::ButtonRoundEndedWindow_ButtonContinue_Clicked()
{
    // Index 0 keeps the round's score on the board; later rounds switch to the party's score. The
    // mode is set without waiting for the answer.
    if (party)
        scoreBoard.Mode =
            party->RoundIndex() != 0 ? Game::ScoreBoard::Modes::PartyScore : Game::ScoreBoard::Modes::RoundScore;
    server.PressedContinue([this](const PartyAnswer* answer) {
        Handle("PressedContinue", [&] { ApplyPartyAnswer(answer, false); });
        SyncParts();
    });
}

void GameController::HintsDealt(int count)
{
    SetSessionHintCount(count);
    SetHintButtonCount(count);
}

void GameController::Close()
{
    // Escape or Back on the visible screen takes the same way as the back button, so leaving at a
    // cost opens the popup first. Any other call to Close leaves at once.
    if (Loop().Current().Input.EscapeOrBackDown() && Visible()) {
        ButtonBack_Clicked();
        return;
    }
    LeavePartyNowAndClose();
}

void GameController::LeavePartyNowAndClose()
{
    // The server is told first, while party still holds the record being left.
    server.LeaveParty(party.get());
    CloseScreen();
}

} // namespace Quibblix::GameScreen
