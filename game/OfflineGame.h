#pragma once

#include "common/Party.h"
#include "game/GameplayAudio.h"
#include "game/IOfflineGameScreen.h"
#include "game/IWordDictionary.h"
#include "game/WordsToPractise.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace Quibblix::Game {

// Practice alone, without the server: a one-player party built on the device, letters drawn from
// the local dictionary, every word scored here by the square of its length, and a local clock.
// The round index stays 0, so the party never ends: every round is scored on its own.
// A practice of given words deals their letters instead of random ones, and only those words
// score; the next round is an ordinary one again.
class OfflineGame {
public:
    using Party = Common::Party;
    using User = Party::User;

    static constexpr int HINT_COUNT_FOR_OFFLINE = 3;
    static constexpr int ROUND_TIME_SEC = 90;
    static constexpr int ROUND_ENDED_TIME_SEC = 900;
    static constexpr int MIN_LETTERS = 6;
    static constexpr int MAX_LETTERS = 11;
    static constexpr int MIN_SUB_WORD_COUNT = 30;
    // The local clock looks at the party on every fourth frame only.
    static constexpr int CLOCK_FRAME_INTERVAL = 4;
    static constexpr int STRENGTH = 1000;
    static constexpr int MAX_USER_LIMIT = 7;

    OfflineGame(IOfflineGameScreen& screen, const IWordDictionary& currentDictionary, IGameplayAudio& audio);

    // None before Open and after Close.
    Party* GetParty() const { return party.get(); }
    User* GetUser() const { return user; }
    // The party as the screen holds it: the one record, changed in place.
    const std::shared_ptr<Party>& PartyRecord() const { return party; }

    // profileUserName: the session's user name; empty offline without an account.
    // With a practice, its round is the first one.
    void Open(const QString& profileUserName, const QDateTime& utcNow,
              const std::optional<WordsToPractise>& practice = std::nullopt);
    void Close();
    // New letters, zero scores, three hints. The round-ended window's Continue comes here too.
    void StartNewRound(const QDateTime& utcNow);
    // A round on the practice's letters, with the same clock, where only its words score.
    void StartPracticeRound(const WordsToPractise& practice, const QDateTime& utcNow);
    // The words that score in this round; empty when every word does.
    const QStringList& WordsThatCount() const { return wordsThatCount; }
    // The points of a bare word in this round.
    int WordScore(const QString& bareWord) const;
    // Every frame, after the screen's own update.
    void AnimatePartyManually(qint64 frameCount, const QDateTime& utcNow);
    // A valid new word, as typed: plain upper-case letters. Recorded and scored; the caller
    // records it among the player's words and shows the new scores.
    void AddFoundWord(const QString& word);

private:
    void DealRound(const QString& letters, const QDateTime& utcNow);

    IOfflineGameScreen& screen;
    const IWordDictionary& currentDictionary;
    IGameplayAudio& audio;
    std::shared_ptr<Party> party;
    User* user = nullptr;
    QStringList wordsThatCount;
};

} // namespace Quibblix::Game
