// Practising given words of a round, offline: from the practice screen itself, or from a party
// that can be left for free.
#include "game/screen/GameController.h"

#include "app/root/ProgramGlobal.h"
#include "common/Log.h"
#include "game/screen/OfflineGameController.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

namespace {

// Null when no practice screen is configured or the configured object is of another class.
// CanPracticeWords relies on this, and PracticeWords uses the pointer unchecked after that test.
OfflineGameController* PracticeScreenOf(const Root::ProgramGlobal& root)
{
    return qobject_cast<OfflineGameController*>(root.Configured.OfflineGameController.data());
}

} // namespace

bool GameController::CanPracticeWords() const
{
    return Visible() && LeavingCostsNothing() && PracticeScreenOf(root);
}

std::optional<Game::WordsToPractise> GameController::PracticeOf(const QString& lettersInOriginalOrder,
                                                                const QStringList& words) const
{
    // Empty when the letters allow none of the words; callers have to test it before use.
    std::optional<Game::WordsToPractise> practice =
        Game::WordsToPractise::From(lettersInOriginalOrder, words, currentDictionary);
    if (!practice)
        Common::Log::Info(u"No practice: the letters allow none of the words"_s);
    return practice;
}

void GameController::PracticeWords(const QString& lettersInOriginalOrder, const QStringList& words)
{
    Handle("PracticeWords", [&] {
        if (!CanPracticeWords()) {
            Common::Log::Info(u"No practice now: leaving this party would cost stars"_s);
            return;
        }
        // Worked out before leaving, so that a practice that cannot be made keeps the player on
        // this screen with the party untouched.
        const std::optional<Game::WordsToPractise> practice = PracticeOf(lettersInOriginalOrder, words);
        if (!practice)
            return;
        // Read before this screen closes, and handed on so that the practice screen gets the same
        // caller as this one had.
        EscHandlerWindow* caller = Parent();
        LeavePartyNowAndClose();
        PracticeScreenOf(root)->Show(caller, *practice);
    });
    SyncParts();
}

std::optional<Game::PractisedWords> GameController::PractisedWordsFound() const
{
    // An empty list means that the round is not limited to given words, so there is no result to
    // report. With five given words and three of them found, the result is 3 and 5.
    const QStringList wordsThatCount = server.WordsThatCount();
    if (wordsThatCount.isEmpty())
        return std::nullopt;
    return Game::PractisedWords{FoundWordsThatCount(), static_cast<int>(wordsThatCount.size())};
}

} // namespace Quibblix::GameScreen
