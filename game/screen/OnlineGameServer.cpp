/*
 * Carries the game screen's party calls to the server and filters what comes back before the
 * screen sees it. Three pieces of shared state do the filtering: partiesLeft marks which party a
 * call was sent for, followed holds the newest counter, round and state seen, and shown is the
 * last record handed out. An answer to a party call passes WhileFollowed first; one that carries a
 * record then goes through Newer, which drops older records and notes the rest. LeaveParty resets
 * all of this, so it has to read the outcome of the party before the reset.
 */
#include "game/screen/OnlineGameServer.h"

#include "app/root/Session.h"
#include "common/Log.h"
#include "common/WordScore.h"
#include "game/screen/SessionProfileEdit.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

using Common::Log;
using Common::Party;
using Common::Responses::ErrorCodes;
namespace Responses = Common::Responses;
namespace Endpoints = Wire::Endpoints;
using Root::Session;

namespace {

// Every call goes through here, so a missing agent ends in an exception at the caller instead of a
// null dereference.
Net::WordServiceAgent& Agent()
{
    if (Net::WordServiceAgent* agent = Net::WordServiceAgent::The())
        return *agent;
    throw std::logic_error("The scene made no service agent");
}

} // namespace

OnlineGameServer::OnlineGameServer(QObject* callingWindow) : callingWindow(callingWindow) {}

template <typename Response>
std::function<void(const Response*)> OnlineGameServer::WhileFollowed(const char* call,
                                                                     std::function<void(const Response*)> handle)
{
    // sentIn is copied when the call is made, while partiesLeft is read through this when the
    // answer arrives. A call sent at 0 whose party is left before the answer finds 1 and is
    // dropped without calling handle, so the screen's callback never runs for it.
    return [this, call, sentIn = partiesLeft, handle = std::move(handle)](const Response* response) {
        if (sentIn != partiesLeft) {
            Log::Info(u"%1: the answer came after the party was left; dropped"_s.arg(QString::fromLatin1(call)));
            return;
        }
        // The answer comes from the agent's frame update, which no error may leave.
        try {
            handle(response);
        } catch (const std::exception& error) {
            Log::Error(u"%1 in OnlineGameServer::%2"_s.arg(QString::fromUtf8(error.what()), QString::fromLatin1(call)));
        }
    };
}

void OnlineGameServer::Note(const Party& record)
{
    // An equal counter passes: with 7 followed, a record at 7 is noted again and one at 6 changes
    // nothing. The screen's own record can therefore be noted before every poll.
    if (record.ChangeCounter() < followed.ChangeCounter)
        return;
    followed.ChangeCounter = record.ChangeCounter();
    followed.RoundIndex = record.RoundIndex();
    followed.State = record.State();
    const QString me = Session::UserName();
    // Winners are asked for only once the noted state is the ended one; before that the list is
    // empty and WonByMe stays false.
    const std::vector<Party::User*> winners = followed.Ended() ? record.GetPartyWinners() : std::vector<Party::User*>{};
    followed.WonByMe = std::ranges::any_of(winners, [&me](const Party::User* winner) { return winner->UserName == me; });
}

std::shared_ptr<Party> OnlineGameServer::Newer(const std::optional<Party>& record)
{
    if (!record)
        return nullptr;
    // Only a strictly lower counter is refused. With 12 followed, 11 gives null and 12 is handed
    // out as a fresh copy that also replaces shown.
    if (record->ChangeCounter() < followed.ChangeCounter) {
        Log::Info(u"A party record older than the one shown (%1 < %2); dropped"_s.arg(record->ChangeCounter())
                      .arg(followed.ChangeCounter));
        return nullptr;
    }
    Note(*record);
    shown = std::make_shared<Party>(*record);
    return shown;
}

void OnlineGameServer::PollParty(const Party* held, Callback<PartyAnswer> answer)
{
    // Noting the screen's record first makes it the lower limit for the answer, even when that
    // record did not come through this object.
    if (held)
        Note(*held);
    Agent().Call<Endpoints::PollParty>(
        {}, callingWindow,
        WhileFollowed<Responses::PollPartyResponse>("PollParty", [this, answer](const Responses::PollPartyResponse* response) {
            // The screen hears of a lost connection as a null answer and of a refusal as an error
            // code without a party. Only an OK answer with an outdated record stays silent, since
            // it says nothing new. Without a held record the poll sends -1 as its counter.
            if (!response) {
                answer(nullptr);
                return;
            }
            PartyAnswer delivered{response->ErrorCode, nullptr};
            if (response->ErrorCode == ErrorCodes::OK && response->Party) {
                delivered.Party = Newer(response->Party);
                if (!delivered.Party)
                    return;
            }
            answer(&delivered);
        }),
        Session::ID(), qint32(held ? held->ChangeCounter() : -1));
}

void OnlineGameServer::AddFoundWord(const QString& decoratedWord, Callback<FoundWordAnswer> answer)
{
    Agent().Call<Endpoints::AddFoundWord>(
        {}, callingWindow, Common::Requests::AddFoundWordRequest(decoratedWord),
        WhileFollowed<Responses::AddFoundWordResponse>("AddFoundWord", [this, answer](const Responses::AddFoundWordResponse* response) {
            // Unlike a poll, this answers in every case that gets past WhileFollowed, because the
            // screen needs the outcome of the word it sent. The achievement flag is passed on
            // whatever the error code is.
            if (!response) {
                answer(nullptr);
                return;
            }
            FoundWordAnswer delivered;
            delivered.ErrorCode = response->ErrorCode;
            delivered.WordWasFoundInFoundWordGroupAchievement = response->WordWasFoundInFoundWordGroupAchievement();
            if (response->ErrorCode == ErrorCodes::OK && response->Party) {
                // The word is recorded even when a newer poll overtook its answer: the record
                // shown then stays, and it already holds the word.
                delivered.Party = Newer(response->Party);
                if (!delivered.Party)
                    delivered.Party = shown;
            }
            answer(&delivered);
        }),
        Session::ID());
}

void OnlineGameServer::UseHint(std::function<void(const Game::HintGrant& grant)> granted)
{
    Agent().Call<Endpoints::UseHint>(
        {}, callingWindow,
        WhileFollowed<Responses::UserProfileResponse>("UseHint", [granted](const Responses::UserProfileResponse* response) {
            // A refused or lost hint call ends here without calling granted, so the caller must
            // not wait for it. On success the session takes the new profile first, so granted runs
            // with the session already up to date.
            if (!response || response->ErrorCode != ErrorCodes::OK || !response->UserProfile)
                return;
            Session::RefreshFrom(response->UserProfile);
            granted(Game::HintGrant{response->UserProfile->HintCount});
        }),
        Session::ID());
}

void OnlineGameServer::GetAllFoundWords(Callback<Responses::AllFoundWordsResponse> answer)
{
    // The words are the round's as the server had it when it answered: once the party has moved on
    // to another round or state, they would put the last round's words into this one.
    Agent().Call<Endpoints::GetAllFoundWords>(
        {}, callingWindow,
        WhileFollowed<Responses::AllFoundWordsResponse>("GetAllFoundWords", [this, answer, askedAt = followed](
                                                                                const Responses::AllFoundWordsResponse* response) {
            if (!response || response->ErrorCode != ErrorCodes::OK)
                return;
            // A counter of -1 at the time of asking means no record was known yet, so there is no
            // stage to compare with and the answer is accepted. Otherwise round index and state
            // must both match: asked in round 2 and answered after a record of round 3 was noted,
            // the words are dropped. A higher counter within the same stage does no harm.
            if (askedAt.ChangeCounter >= 0 && !askedAt.SameStage(followed)) {
                Log::Info(u"GetAllFoundWords: the answer came for another round or state; dropped"_s);
                return;
            }
            answer(response);
        }),
        Session::ID());
}

void OnlineGameServer::PressedContinue(Callback<PartyAnswer> answer)
{
    Agent().Call<Endpoints::PressedContinue>(
        {}, callingWindow,
        WhileFollowed<Responses::PollPartyResponse>("PressedContinue", [this, answer](const Responses::PollPartyResponse* response) {
            if (!response || response->ErrorCode != ErrorCodes::OK)
                return;
            // Newer gives null both for an answer without a record and for an outdated one, so one
            // check covers the two and the screen is called only with a party to apply.
            const PartyAnswer delivered{ErrorCodes::OK, Newer(response->Party)};
            if (delivered.Party)
                answer(&delivered);
        }),
        Session::ID());
}

void OnlineGameServer::LeaveParty(const Party* held)
{
    // The screen's record may be the only one that shows the end of the party, so it is noted
    // before the result and the round index are read below.
    if (held)
        Note(*held);
    Session::SetLastPartyWonByMe(followed.Ended() && followed.WonByMe);
    // The extra item brought into the party is used up once a real round has begun.
    if (followed.RoundIndex > 0 || followed.Ended())
        EditSessionProfile([](Common::UserProfile& profile) { profile.ExtraLetter.clear(); });
    // From here on, answers to calls sent for the old party fail the check in WhileFollowed.
    // Clearing followed puts its counter back to -1; otherwise a new party whose counter starts
    // lower than the old one's would have its records refused as outdated.
    ++partiesLeft;
    followed = {};
    shown = nullptr;
    ++leavesOnTheirWay;
    // The leave's own answer belongs to no party: it only brings the profile back.
    Agent().Call<Endpoints::LeaveParty>(
        {}, callingWindow,
        [this](const Responses::UserProfileResponse* response) {
            if (response && response->ErrorCode == ErrorCodes::OK)
                Session::RefreshFrom(response->UserProfile);
            // Failed and missing answers count down too, or a waiting callback would never run.
            // With two leaves under way the count goes 2, 1, 0 and only the second answer calls
            // back. The exchange empties onLeft before the call, so the callback may itself leave
            // or register a new one.
            if (--leavesOnTheirWay == 0 && onLeft)
                std::exchange(onLeft, nullptr)();
        },
        Session::ID());
}

void OnlineGameServer::WhenLeft(std::function<void()> left)
{
    // There is one slot for the callback: a later registration replaces one still waiting.
    if (leavesOnTheirWay == 0)
        left();
    else
        onLeft = std::move(left);
}

QDateTime OnlineGameServer::ServerTimeUTC() const
{
    return Net::ServerInfo::GetServerTimeUTCEstimated();
}

Game::PollTimes OnlineGameServer::PollTimes() const
{
    // Read from the server's current values at each call, so a changed recommendation takes effect
    // at the next request.
    const Net::ServerInfoValues& values = Net::ServerInfo::Values();
    return Game::PollTimes::FromMilliseconds(values.RecommendedPartyPollTimeMilisec, values.MaxPartyPollTimeMilisec);
}

int OnlineGameServer::WordScore(const QString& recordedWord, qsizetype roundLettersLength) const
{
    return Common::WordScore::OnlineOfRecorded(recordedWord, roundLettersLength);
}

float OnlineGameServer::ContinueButtonDecreaseWaitTimeSec() const
{
    return Net::ServerInfo::Values().ContinueButtonDecreaseWaitTimeSec;
}

} // namespace Quibblix::GameScreen
