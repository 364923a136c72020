/*
 * Builds a round's title from translated texts; practice is tested first, so an offline round 0 is
 * titled as practice, not as a warm-up.
 */
#include "game/RoundName.h"

#include "i18n/Trans.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

using I18n::Trans;

QString GetRoundName(int roundIndex, bool isOfflinePractice)
{
    if (isOfflinePractice)
        return Trans::Get(Trans::Game::HeaderOfflinePractice);
    if (roundIndex == 0)
        return Trans::Get(Trans::Game::HeaderRound0);
    return Trans::GetOrdinal(roundIndex) + u' ' + Trans::Get(Trans::Game::Round);
}

} // namespace Quibblix::Game
