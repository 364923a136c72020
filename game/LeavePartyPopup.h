#pragma once

#include "game/GameAudio.h"
#include "game/GameplayAudio.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/Element.h"
#include "ui/elements/TextElement.h"

#include <QString>
#include <functional>

namespace Quibblix::Game {

// Leaving a party under way takes a second decision: the popup states what leaving costs, and
// after the press the leave button counts down before the player resigns. Closing the popup
// during the countdown cancels it.
class LeavePartyPopup {
public:
    static constexpr float COUNTDOWN_SEC = 5.9f;

    // closeGameScreen leaves the party and closes the game screen.
    LeavePartyPopup(IGameAudio& audio, IGameplayAudio& gameplayAudio, std::function<void()> closeGameScreen);

    // Visible while the popup is shown.
    Ui::Element Window{QStringLiteral("LeavePartyPopupWindow")};
    // The parameter {0} of the description: the star change with its sign, "+0" for none.
    Ui::TextElement StarChangeText{QStringLiteral("StarChangeText")};
    Ui::ButtonElement ButtonLeaveParty{QStringLiteral("ButtonLeaveParty")};
    // The parameter {0} of the leave button's caption: "" or " (5)" with the whole seconds left.
    Ui::TextElement CountdownText{QStringLiteral("CountdownText")};
    Ui::ButtonElement ButtonStay{QStringLiteral("ButtonStay")};

    bool Shown() const { return Window.Visible(); }
    const QString& DescriptionParameter() const { return StarChangeText.Text(); }
    const QString& ButtonLeavePartyParameter() const { return CountdownText.Text(); }
    float CountdownSec() const { return countdownSec; }

    void ShowPopup(int starCount);
    void Close() { Window.SetVisible(false); }
    void ButtonLeaveParty_Clicked();
    // Every frame while shown.
    void Update(float deltaTimeSec);
    void RefreshButtonLeavePartyText(float sec);

    // "+0;-0;+0": a sign always.
    static QString FormatStarCount(int starCount);

private:
    IGameAudio& audio;
    IGameplayAudio& gameplayAudio;
    std::function<void()> closeGameScreen;
    float countdownSec = -1.0f;
    // The whole second last written into the caption.
    int secLeft = 0;
    bool secLeftKnown = false;
};

} // namespace Quibblix::Game
