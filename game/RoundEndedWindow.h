#pragma once

#include "common/Party.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/ImageElement.h"
#include "ui/elements/TextElement.h"
#include "game/GameAudio.h"
#include "game/IRoundEndedWindowOwner.h"
#include "game/ISubWordSource.h"
#include "game/ISymbolFont.h"
#include "game/PanelColors.h"
#include "i18n/TransKeys.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace Quibblix::Game {

// The window over the letters after a round: who won, what happens next, one Continue button
// that is enabled after a short delay, and a snail and game tips for a player who waits. Times
// are the server time as the client estimates it.
class RoundEndedWindow {
public:
    using Party = Common::Party;
    using User = Party::User;

    enum class WindowModes { Hidden = 0, RoundEnded = 1, PartyEnded = 2, Waiting = 3, Round0Again = 4, StartParty = 5,
                             OfflinePractice = 6 };

    // Stands for the absence of a winner, and for a symbol that the symbol font cannot draw.
    static constexpr QChar NO_WINNER_SYMBOL{0x00C0};
    // Seconds of wait that one accumulated Continue press is worth.
    static constexpr float ONE_CLICK_ACCUMULATE_TIME = 0.5f;

    RoundEndedWindow(IRoundEndedWindowOwner& gameController, IGameAudio& audio, const ISymbolFont& symbolFontAsset,
                     const ISubWordSource& currentDictionary);

    float SnailFadeInSec = 2.0f;
    float SnailDelaySec = 3.0f;
    float ButtonContinueEnabledAfterSec = 2.0f;
    // Of the current skin; set through SetColors.
    PanelColors Colors;
    // A new skin: the header and the message take its colours, the message by the window's mode.
    void SetColors(const PanelColors& colors);

    bool Active = false;
    Ui::TextElement HeaderText{QStringLiteral("RoundEndedHeader")};
    Ui::TextElement WinnerText{QStringLiteral("WinnerText")};
    Ui::TextElement WinnerSymbol{QStringLiteral("WinnerSymbol")};
    Ui::ImageElement RoundEndedImage{QStringLiteral("RoundEndedImage")};
    Ui::ImageElement PartyEndedImage{QStringLiteral("PartyEndedImage")};
    // Its caption is set by the window's mode and the wait.
    Ui::ButtonElement ButtonContinue{QStringLiteral("ButtonContinue")};
    Ui::ButtonElement ButtonHelp{QStringLiteral("ButtonHelp")};
    // The popup that the help button opens over the screen.
    bool HelpPopupShown = false;
    // Fill in [0, 1] in Opacity.
    Ui::ImageElement ButtonContinueProgressBar{QStringLiteral("ButtonContinueProgress")};
    // The mushroom at the snail's goal takes the snail's opacity and colour.
    Ui::ImageElement SnailMover{QStringLiteral("Snail")};
    // Fraction of the snail's path, in [0, 1].
    float SnailPathFraction = 0.0f;

    WindowModes WindowMode() const { return windowMode; }
    const QDateTime& SnailEndTimeUTC() const { return snailEndTimeUTC; }
    void SetSnailEndTimeUTC(const QDateTime& time) { snailEndTimeUTC = time; }

    void Show(const Party& party, const User* me, const QDateTime& serverUtcNow);
    void Hide();
    // Every frame while shown.
    void Update(float deltaTimeSec, const QDateTime& serverUtcNow);
    // continueButtonDecreaseWaitTimeSec comes from the server's information.
    void ButtonContinue_Clicked(float continueButtonDecreaseWaitTimeSec);
    void ButtonHelp_Clicked();
    void CloseHelpPopup() { HelpPopupShown = false; }
    // For each applied party record while the window is shown: a new warm-up line-up shows the
    // window again, so that it can switch between starting the party and repeating the warm-up;
    // otherwise only the snail's goal follows the expected next state.
    void RefreshRoundEndedWindowIfNeeded(const Party* oldParty, const Party& newParty, const User* newMe,
                                         const QDateTime& serverUtcNow);

    static WindowModes GetWindowMode(const Party& party, const User* me);
    static QString GetRoundEndedHeaderText(WindowModes mode, int roundIndex);
    QString GetWinnerText(WindowModes mode, const QString& winnerNames, const Party& party);
    QColor GetWinnerTextColor(WindowModes mode) const;
    static QString GetButtonContinueText(WindowModes mode);
    static QString GetRoundOrPartyWinnersName(const Party& party);
    QString GetRoundOrPartyWinnersSymbols(const Party& party) const;
    QString GetColoredSymbol(const User& user) const;
    QString GetNoWinnersColoredSymbol() const;
    static bool IsUserWinner(const Party& party, const QString& myUserName);
    // The first user's round score as a percentage of what all words of the letters are worth.
    float GetUserScoreEfficiency(const Party* party) const;
    QString GetCurrentTip();

private:
    QString GetWaitingMessage();
    void ShowWaiting();
    void RefreshSnailIfNeeded(float deltaTimeSec, const QDateTime& now);
    void RefreshButtonContinueProgressBar(const QDateTime& now);
    void RefreshButtonContinueEnabled(const QDateTime& now);
    void AutoCloseWindowWhenPartyEnded();

    IRoundEndedWindowOwner& gameController;
    IGameAudio& audio;
    const ISymbolFont& symbolFontAsset;
    const ISubWordSource& currentDictionary;

    WindowModes windowMode = WindowModes::Hidden;
    int roundIndex = 0;
    float snailAlpha = 0.0f;
    QDateTime windowShowTimeUTC;
    QDateTime snailEndTimeUTC;
    int accumulate_buttonContinue_clicks = 0;
    bool showTipInsteadOfWaitingForOtherPlayers = false;
    int tipIndex = 0;
    std::vector<I18n::TransKeys::Tips> tipsValues;
};

} // namespace Quibblix::Game
