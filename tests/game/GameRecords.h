#pragma once

#include "common/Party.h"
#include "game/GameAudio.h"
#include "game/ISubWordSource.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// Party records for the game screen's rules, built the way they arrive: an online record is a
// decoded party whose users have no owning party, an offline one a party made on the device.
namespace GameRecords {

using Quibblix::Common::Party;
using User = Party::User;

inline const QDateTime Now(QDate(2026, 12, 23), QTime(20, 15, 0), Qt::UTC);

struct UserSpec {
    QString Name;
    int RoundScore = 0;
    int PartyScore = 0;
    int RoundsWon = 0;
    bool Alive = true;
    bool PressedContinue = false;
    bool FoundLongestWord = false;
    int RankPosition = 5;
};

inline Party Online(Party::States state, int roundIndex, int maxRoundIndex, const std::vector<UserSpec>& users,
                    double secondsToNextState = 30.0)
{
    Party party;
    party.SetState(state);
    party.SetRoundIndex(roundIndex);
    party.SetMaxRoundIndex(maxRoundIndex);
    party.SetTimeToEnterNextStateUTC(Now.addMSecs(qRound64(secondsToNextState * 1000.0)));
    party.SetLetters(QStringLiteral("ANAGRAMS"));
    for (const UserSpec& wanted : users) {
        auto user = std::make_unique<User>();
        user->UserName = wanted.Name;
        user->SymbolInfo = Quibblix::Common::UserSymbolInfo::CreateDefault();
        user->SetRoundScore(wanted.RoundScore);
        user->SetPartyScore(wanted.PartyScore);
        user->SetInt(User::SLOT_ROUNDS_WON, wanted.RoundsWon);
        user->SetAlive(wanted.Alive);
        user->SetPressedContinue(wanted.PressedContinue);
        user->SetFoundLongestWord(wanted.FoundLongestWord);
        user->SetRankPosition(wanted.RankPosition);
        party.UserList.push_back(std::move(user));
    }
    return party;
}

// A practice party of one player, as the offline game makes it.
inline Party Offline(Party::States state, int roundScore, const QString& letters = QStringLiteral("ANAGRAMS"))
{
    Party party(Quibblix::Common::Languages::English, false, {}, 0, 60, 0.0f, 1, 10, false, nullptr, Now, nullptr);
    party.UserList.push_back(std::make_unique<User>(party, QStringLiteral("You"),
                                                    Quibblix::Common::UserSymbolInfo::CreateDefault(), 1200, 0, false,
                                                    Now));
    party.UserList.back()->SetRoundScore(roundScore);
    party.SetLetters(letters);
    party.SetState(state);
    return party;
}

class RecordedAudio : public Quibblix::Game::IGameAudio {
public:
    std::vector<Quibblix::Game::GameAudio> Played;
    void Play(Quibblix::Game::GameAudio clip) override { Played.push_back(clip); }
};

// A dictionary that knows the sub-words of a few letter sets.
class SubWords : public Quibblix::Game::ISubWordSource {
public:
    QHash<QString, QStringList> ByLetters;
    QStringList GetSubWordsOf(const QString& letters) const override { return ByLetters.value(letters); }
};

} // namespace GameRecords
