/*
 * Runs the two-step exit from a party. ShowPopup opens the window with no countdown under way, a
 * press on the leave button starts one, and Update runs it down frame by frame until it plays the
 * resign sound, hides the window and calls closeGameScreen.
 */
#include "game/LeavePartyPopup.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

LeavePartyPopup::LeavePartyPopup(IGameAudio& audio, IGameplayAudio& gameplayAudio,
                                 std::function<void()> closeGameScreen)
    : audio(audio), gameplayAudio(gameplayAudio), closeGameScreen(std::move(closeGameScreen))
{
    Window.SetVisible(false);
}

void LeavePartyPopup::ShowPopup(int starCount)
{
    Window.SetVisible(true);
    StarChangeText.SetText(FormatStarCount(starCount));
    // Drops a countdown left over from an earlier showing, because Close leaves countdownSec as it
    // was.
    countdownSec = -1.0f;
    RefreshButtonLeavePartyText(-1.0f);
}

void LeavePartyPopup::ButtonLeaveParty_Clicked()
{
    // A second press must not restart the countdown.
    if (countdownSec > 0.0f)
        return;
    countdownSec = COUNTDOWN_SEC;
    audio.Play(GameAudio::ButtonAudio);
}

void LeavePartyPopup::Update(float deltaTimeSec)
{
    if (!Shown() || countdownSec <= 0.0f)
        return;
    countdownSec -= deltaTimeSec;
    RefreshButtonLeavePartyText(countdownSec);
    if (countdownSec <= 0.0f) {
        gameplayAudio.Play(GameplayAudio::ResignAudio);
        Close();
        if (closeGameScreen)
            closeGameScreen();
    }
}

void LeavePartyPopup::RefreshButtonLeavePartyText(float sec)
{
    // Truncated, so 5.9 shows as 5, and a value just below zero still as 0; the -1 from ShowPopup
    // empties the text.
    const int n = static_cast<int>(std::trunc(sec));
    if (secLeftKnown && n == secLeft)
        return;
    CountdownText.SetText(n < 0 ? QString() : u" (%1)"_s.arg(n));
    secLeft = n;
    secLeftKnown = true;
}

QString LeavePartyPopup::FormatStarCount(int starCount)
{
    return starCount < 0 ? QString::number(starCount) : u"+"_s + QString::number(starCount);
}

} // namespace Quibblix::Game
