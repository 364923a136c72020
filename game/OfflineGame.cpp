/*
 * Plays rounds for a single user without a server. Open builds the party and its one user, and
 * both ways of starting a round end in DealRound, which resets the party in place and tells the
 * screen. AnimatePartyManually moves the party between playing and ended by comparing the given
 * time with the stored deadline. Before Open and after Close, starting a round, running the clock
 * and adding a word do nothing.
 */
#include "game/OfflineGame.h"

#include "common/UserSymbolInfo.h"
#include "common/WordScore.h"
#include "i18n/Trans.h"

namespace Quibblix::Game {

using I18n::Trans;

OfflineGame::OfflineGame(IOfflineGameScreen& screen, const IWordDictionary& currentDictionary, IGameplayAudio& audio)
    : screen(screen), currentDictionary(currentDictionary), audio(audio)
{
}

void OfflineGame::Open(const QString& profileUserName, const QDateTime& utcNow,
                       const std::optional<WordsToPractise>& practice)
{
    party = std::make_shared<Party>(Trans::CurrentLanguage(), false, Common::IntRange(STRENGTH, STRENGTH), 0,
                                    ROUND_TIME_SEC, 0.0f, MAX_USER_LIMIT, ROUND_ENDED_TIME_SEC, true, nullptr, utcNow,
                                    nullptr);
    const QString userName =
        profileUserName.isEmpty() ? Trans::Get(Trans::Game::DefaultUserNameForOfflineGame) : profileUserName;
    party->UserList.push_back(std::make_unique<User>(
        *party, userName, Common::UserSymbolInfo(QChar(Common::UserSymbolInfo::DEFAULT_SYMBOL_CHAR), 1.0f, 1.0f, 1.0f),
        STRENGTH, 1, false, utcNow));
    // Borrowed from the party's list, so it is valid only while the party lives; Close clears
    // both.
    user = party->UserList.back().get();
    if (practice)
        StartPracticeRound(*practice, utcNow);
    else
        StartNewRound(utcNow);
}

void OfflineGame::Close()
{
    user = nullptr;
    party.reset();
}

void OfflineGame::StartNewRound(const QDateTime& utcNow)
{
    if (!party)
        return;
    // An empty list means no restriction, so the round after a practice scores by length alone
    // again.
    wordsThatCount.clear();
    DealRound(currentDictionary.GetRandomWord(MIN_LETTERS, MAX_LETTERS, MIN_SUB_WORD_COUNT), utcNow);
}

void OfflineGame::StartPracticeRound(const WordsToPractise& practice, const QDateTime& utcNow)
{
    if (!party)
        return;
    wordsThatCount = practice.Words;
    DealRound(practice.Letters, utcNow);
}

void OfflineGame::DealRound(const QString& letters, const QDateTime& utcNow)
{
    party->SetLetters(letters);
    party->SetState(Party::States::RoundPlaying);
    party->SetTimeToEnterNextStateUTC(utcNow.addSecs(ROUND_TIME_SEC));
    user->SetPartyScore(0);
    user->SetRoundScore(0);
    user->SetFoundLongestWord(false);
    user->FoundWords.clear();
    // Comes after the state, deadline and scores are set, since the screen is handed these records
    // to refresh from.
    screen.RefreshUIBecauseNewPartyState(*party, *user);
    screen.SetHintCount(HINT_COUNT_FOR_OFFLINE);
    audio.Play(GameplayAudio::RoundStartedAudio);
}

void OfflineGame::AnimatePartyManually(qint64 frameCount, const QDateTime& utcNow)
{
    // A deadline exactly equal to the current time has not passed yet.
    if (frameCount % CLOCK_FRAME_INTERVAL != 0 || !party || party->TimeToEnterNextStateUTC() >= utcNow)
        return;
    if (party->State() == Party::States::RoundPlaying) {
        party->SetState(Party::States::RoundEnded);
        party->SetTimeToEnterNextStateUTC(utcNow.addSecs(ROUND_ENDED_TIME_SEC));
        screen.RefreshUIBecauseNewPartyState(*party, *user);
    } else if (party->State() == Party::States::RoundEnded) {
        // Without Continue, the next round begins by itself once the 900 seconds are over, on
        // random letters even after a practice.
        StartNewRound(utcNow);
    }
}

void OfflineGame::AddFoundWord(const QString& word)
{
    if (!party)
        return;
    user->FoundWords.append(word);
    // In a practice, a word outside the list is still recorded but scores 0.
    const int score = WordScore(word);
    user->SetRoundScore(user->RoundScore() + score);
    user->SetPartyScore(user->PartyScore() + score);
    // A valid word of this length uses up all the letters.
    if (word.size() == party->Letters().size())
        user->SetFoundLongestWord(true);
}

int OfflineGame::WordScore(const QString& bareWord) const
{
    if (!wordsThatCount.isEmpty() && !wordsThatCount.contains(bareWord))
        return 0;
    return Common::WordScore::Offline(bareWord.size());
}

} // namespace Quibblix::Game
