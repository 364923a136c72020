/*
 * Copies the rules' round-ended window into view properties, dropping the blank lines that open
 * its message.
 */
#include "game/screen/RoundEndedState.h"

#include "game/RoundEndedWindow.h"
#include "game/screen/PartProperty.h"

namespace Quibblix::GameScreen {

namespace {

QString FromFirstLine(const QString& text)
{
    // Only leading line breaks are skipped: "\n\nAnna\nwon" gives "Anna\nwon", and a text of
    // nothing but line breaks gives an empty one.
    qsizetype blank = 0;
    while (blank < text.size() && text.at(blank) == u'\n')
        ++blank;
    return text.mid(blank);
}

} // namespace

void RoundEndedState::Follow(const Game::RoundEndedWindow& window)
{
    SetVisible(window.Active);
    SetPartProperty(this, winnerText, FromFirstLine(window.WinnerText.Text()), &RoundEndedState::winnerTextChanged);
    SetPartProperty(this, helpPopupVisible, window.HelpPopupShown, &RoundEndedState::helpPopupVisibleChanged);
    SetPartProperty(this, snailFraction, qreal(window.SnailPathFraction), &RoundEndedState::snailFractionChanged);
}

} // namespace Quibblix::GameScreen
