/*
 * Runs the window between rounds as a small state machine. Show derives the mode from the party
 * record, fills in texts, pictures and sounds, and stores the show time and the expected next
 * state; Update then works out the snail, the progress bar and the enabled buttons from these two
 * times each frame. A press of Continue leads to Waiting, to the controller or out of the party,
 * depending on the mode. Arriving records move the end time or show the window anew. Hide returns
 * it to the Hidden mode, in which Update does nothing.
 */
#include "game/RoundEndedWindow.h"

#include "common/CommonHelper.h"
#include "common/CommonMath.h"
#include "common/Error.h"
#include "common/SpecialChars.h"
#include "game/DeltaStarText.h"
#include "i18n/CompositeFormat.h"
#include "i18n/Trans.h"
#include "ui/ColorX.h"

#include <QMetaEnum>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

using Common::Error;
using Common::Party;
using I18n::Trans;

namespace {

// Shortest wait that the progress bar divides by; a shorter or negative one counts as already
// over.
constexpr float NO_WAIT_SEC = 0.0012f;
// Keeps the snail a little short of the mushroom when the next state comes on time.
constexpr float SNAIL_EXTRA_SEC = 1.3f;
constexpr float AUTO_CLOSE_FILL = 0.98f;

// Signed, with millisecond precision: negative when the second time is the earlier one.
float SecondsBetween(const QDateTime& from, const QDateTime& to)
{
    return static_cast<float>(static_cast<double>(from.msecsTo(to)) / 1000.0);
}

// When the arguments cannot be put into the translated format, the bare format is shown, so the
// player still gets a text.
QString Formatted(I18n::TransKey key, const QVariantList& arguments)
{
    const QString format = Trans::Get(key);
    return I18n::CompositeFormat(format, arguments).value_or(format);
}

bool IsAmong(const std::vector<Party::User*>& users, const QString& userName)
{
    return std::any_of(users.begin(), users.end(), [&](const Party::User* user) { return user->UserName == userName; });
}

} // namespace

// The four collaborators are kept as references and must outlive the window. The pictures start
// invisible, until Show or Update turns them on.
RoundEndedWindow::RoundEndedWindow(IRoundEndedWindowOwner& gameController, IGameAudio& audio,
                                   const ISymbolFont& symbolFontAsset, const ISubWordSource& currentDictionary)
    : gameController(gameController), audio(audio), symbolFontAsset(symbolFontAsset),
      currentDictionary(currentDictionary)
{
    HeaderText.SetColor(Colors.TextLight.name(QColor::HexArgb));
    WinnerText.SetColor(QColor(Qt::white).name(QColor::HexArgb));
    for (Ui::ImageElement* picture : {&RoundEndedImage, &PartyEndedImage, &ButtonContinueProgressBar, &SnailMover})
        picture->SetVisible(false);
}

// The order of the tests decides. An ended party wins over a pressed Continue, so nobody is left
// waiting for a round that will not come, and a pressed Continue wins over the practice and round
// tests. Only an online round 0 reaches the last line, where two alive users can start the party
// and fewer repeat the warm-up.
RoundEndedWindow::WindowModes RoundEndedWindow::GetWindowMode(const Party& party, const User* me)
{
    if (party.State() == Party::States::PartyEnded)
        return WindowModes::PartyEnded;
    if (me && me->PressedContinue())
        return WindowModes::Waiting;
    if (party.IsOfflinePractice())
        return WindowModes::OfflinePractice;
    if (party.RoundIndex() >= 1)
        return WindowModes::RoundEnded;
    return party.GetAliveUserCount() >= 2 ? WindowModes::StartParty : WindowModes::Round0Again;
}

// The round index matters only in Waiting, where the warm-up has its own header. Hidden has no
// header and throws, so callers must set a visible mode first.
QString RoundEndedWindow::GetRoundEndedHeaderText(WindowModes mode, int roundIndex)
{
    switch (mode) {
    case WindowModes::RoundEnded:
        return Trans::Get(Trans::Game::HeaderRoundWonBy);
    case WindowModes::PartyEnded:
        return Trans::Get(Trans::Game::HeaderPartyWonBy);
    case WindowModes::Waiting:
        return Trans::Get(roundIndex == 0 ? Trans::Game::HeaderWaitingStartRound0 : Trans::Game::HeaderWaitingStartRound);
    case WindowModes::Round0Again:
        return Trans::Get(Trans::Game::HeaderRound0);
    case WindowModes::StartParty:
        return Trans::Get(Trans::Game::HeaderStartParty);
    case WindowModes::OfflinePractice:
        return Trans::Get(Trans::Game::HeaderOfflinePractice);
    case WindowModes::Hidden:
        break;
    }
    throw Error(u"ERROR-7721"_s);
}

QString RoundEndedWindow::GetWinnerText(WindowModes mode, const QString& winnerNames, const Party& party)
{
    switch (mode) {
    case WindowModes::RoundEnded:
    case WindowModes::PartyEnded:
        // Without a winner the text is empty, not a pair of size tags around nothing.
        return winnerNames.isEmpty() ? QString() : u"<size=130%>"_s + winnerNames + u"</size>"_s;
    case WindowModes::Waiting:
        return GetWaitingMessage();
    case WindowModes::Round0Again:
        return Trans::Get(Trans::Game::MessageRound0Again);
    case WindowModes::StartParty:
        return Formatted(Trans::Game::MessageStartPartyFormat, {Ui::ColorX(Colors.TextLight).ToTextColorTag(), party.MaxRoundIndex()});
    case WindowModes::OfflinePractice:
        // A practice with a word list reports the words found out of their count; without one, the
        // efficiency of the score is reported instead.
        if (const std::optional<PractisedWords> practised = gameController.PractisedWordsFound())
            return Formatted(Trans::Game::MessagePractisedWordsFound,
                             {Ui::ColorX(Colors.TextLight).ToTextColorTag(), practised->Found, practised->Count});
        return Formatted(Trans::Game::MessageOfflinePracticeAgain,
                         {Ui::ColorX(Colors.TextLight).ToTextColorTag(), static_cast<int>(GetUserScoreEfficiency(&party))});
    case WindowModes::Hidden:
        break;
    }
    throw Error(u"ERROR-9457"_s);
}

QColor RoundEndedWindow::GetWinnerTextColor(WindowModes mode) const
{
    return mode == WindowModes::RoundEnded || mode == WindowModes::PartyEnded ? Colors.TextLight : Colors.TextNormal;
}

QString RoundEndedWindow::GetButtonContinueText(WindowModes mode)
{
    switch (mode) {
    case WindowModes::RoundEnded:
    case WindowModes::Round0Again:
    case WindowModes::OfflinePractice:
        return Trans::Get(Trans::Game::ButtonContinue);
    case WindowModes::PartyEnded:
        return Trans::Get(Trans::Game::ButtonExit);
    case WindowModes::Waiting:
        return Trans::Get(Trans::Game::ButtonWaiting);
    case WindowModes::StartParty:
        return Trans::Get(Trans::Game::ButtonStartParty);
    case WindowModes::Hidden:
        break;
    }
    throw Error(u"ERROR-3884"_s);
}

namespace {

// The state picks the list, and a round still being played throws, so both the names and the
// symbols need a round or party that has ended.
std::vector<Party::User*> RoundOrPartyWinners(const Party& party)
{
    switch (party.State()) {
    case Party::States::RoundEnded:
        return party.GetRoundWinners();
    case Party::States::PartyEnded:
        return party.GetPartyWinners();
    case Party::States::RoundPlaying:
        break;
    }
    throw Error(u"ERROR-3340"_s);
}

} // namespace

// Joins the names with commas, adding each winner's star change only once the party has ended. The
// result is empty without winners, and Show relies on that to leave out the pictures and the
// winner sound.
QString RoundEndedWindow::GetRoundOrPartyWinnersName(const Party& party)
{
    const bool withStars = party.State() == Party::States::PartyEnded;
    QString names;
    for (const User* winner : RoundOrPartyWinners(party)) {
        if (!names.isEmpty())
            names += u", "_s;
        names += winner->UserName;
        if (withStars)
            names += u" ("_s + DeltaStarText(party.CalculateDeltaStarCountFor(winner->UserName)) +
                     Common::SpecialChars::StarChar + u')';
    }
    return names;
}

// Follows the same winner order as the names. Unlike them it is not empty without winners, because
// the symbol is shown even then.
QString RoundEndedWindow::GetRoundOrPartyWinnersSymbols(const Party& party) const
{
    const auto winners = RoundOrPartyWinners(party);
    if (winners.empty())
        return GetNoWinnersColoredSymbol();
    QString symbols;
    for (const User* winner : winners)
        symbols += GetColoredSymbol(*winner);
    return symbols;
}

namespace {

// A record from the server may carry no symbol or a damaged one; the winner then shows the default
// symbol rather than leaving the window half set up.
Common::UserSymbolInfo DrawableSymbolInfo(const Common::UserSymbolInfo& symbolInfo)
{
    // The accessors are called only for the error they may throw. GetColoredSymbol calls the same
    // four outside any try block, so a new accessor used there must be tried here too.
    try {
        symbolInfo.Symbol();
        symbolInfo.R();
        symbolInfo.G();
        symbolInfo.B();
        return symbolInfo;
    } catch (const Error&) {
        return Common::UserSymbolInfo::CreateDefault();
    }
}

} // namespace

// Each symbol carries its own colour tag, so the symbols of several winners can be joined and keep
// their colours. One missing from the font is replaced but still drawn in the user's colour.
QString RoundEndedWindow::GetColoredSymbol(const User& user) const
{
    const Common::UserSymbolInfo symbolInfo = DrawableSymbolInfo(user.SymbolInfo);
    const QChar symbol = symbolInfo.Symbol();
    const QColor color = QColor::fromRgbF(symbolInfo.R(), symbolInfo.G(), symbolInfo.B());
    return Ui::ColorX(color).ToTextColorTag() + (symbolFontAsset.HasCharacter(symbol) ? symbol : NO_WINNER_SYMBOL);
}

QString RoundEndedWindow::GetNoWinnersColoredSymbol() const { return Ui::ColorX(QColor(HeaderText.Color())).ToTextColorTag() + NO_WINNER_SYMBOL; }

bool RoundEndedWindow::IsUserWinner(const Party& party, const QString& myUserName)
{
    return IsAmong(party.GetPartyWinners(), myUserName);
}

// A word is worth its length squared. With words of 3, 4 and 5 letters the maximum is 9 + 16 + 25
// = 50, so a round score of 25 gives 50. A score of zero gives 0, while a positive one gives at
// least 1 however small its share, and never more than 100.
float RoundEndedWindow::GetUserScoreEfficiency(const Party* party) const
{
    if (!party || party->Letters().isEmpty() || party->UserList.empty())
        return 0.0f;
    const int roundScore = party->UserList.front()->RoundScore();
    if (roundScore == 0)
        return 0.0f;
    qint64 max = 0;
    for (const QString& word : currentDictionary.GetSubWordsOf(party->Letters()))
        max += static_cast<qint64>(word.size()) * word.size();
    // The dictionary may know no words for these letters; this avoids a division by zero.
    if (max == 0)
        max = 1;
    const double e = std::nearbyint(static_cast<double>(roundScore) * 100.0 / static_cast<double>(max));
    return static_cast<float>(std::clamp(e, 1.0, 100.0));
}

// The tips are collected and mixed on first use, then kept in that order. Show moves the index on
// by one, so the tip stays the same within one showing and changes with the next.
QString RoundEndedWindow::GetCurrentTip()
{
    if (tipsValues.empty()) {
        const QMetaEnum tips = QMetaEnum::fromType<I18n::TransKeys::Tips>();
        for (int i = 0; i < tips.keyCount(); ++i)
            tipsValues.push_back(static_cast<I18n::TransKeys::Tips>(tips.value(i)));
        Common::CommonMath::Mix(tipsValues);
        tipIndex = Common::CommonHelper::GetRandomInt(0, static_cast<int>(tipsValues.size()));
    }
    // Show raises the index without checking it: after the last of ten tips it is 10 and starts
    // again at 0 here.
    if (tipIndex < 0 || tipIndex >= static_cast<int>(tipsValues.size()))
        tipIndex = 0;
    return Trans::Get(tipsValues[static_cast<size_t>(tipIndex)]);
}

// Needs a party whose round has ended. The mode is set before the texts, pictures and captions
// that depend on it, and the show time before the buttons are refreshed at the end.
void RoundEndedWindow::Show(const Party& party, const User* me, const QDateTime& serverUtcNow)
{
    Active = true;
    const QString names = GetRoundOrPartyWinnersName(party);
    windowMode = GetWindowMode(party, me);
    roundIndex = party.RoundIndex();

    HeaderText.SetText(GetRoundEndedHeaderText(windowMode, roundIndex));
    WinnerText.SetText(GetWinnerText(windowMode, names, party));
    WinnerText.SetColor(GetWinnerTextColor(windowMode).name(QColor::HexArgb));
    WinnerSymbol.SetText(GetRoundOrPartyWinnersSymbols(party));

    // Any round before the last, and any practice, gets the round sound; the warm-up adds no
    // winner sound to it. After the last round the player hears the won or lost sound, and a
    // missing user counts as lost.
    if (roundIndex < party.MaxRoundIndex() || party.IsOfflinePractice()) {
        audio.Play(GameAudio::RoundEndedAudio);
        if (roundIndex > 0 && !names.isEmpty())
            audio.Play(GameAudio::RoundHasAWinnerAudio);
    } else {
        audio.Play(me && IsUserWinner(party, me->UserName) ? GameAudio::PartyWonAudio : GameAudio::PartyLostAudio);
    }

    // The pictures need a winner, but the symbol below is shown without one too, as the sign that
    // nobody won.
    RoundEndedImage.SetVisible(windowMode == WindowModes::RoundEnded && !names.isEmpty());
    PartyEndedImage.SetVisible(windowMode == WindowModes::PartyEnded && !names.isEmpty());
    WinnerSymbol.SetVisible(windowMode == WindowModes::RoundEnded || windowMode == WindowModes::PartyEnded);

    ButtonContinue.Label()->SetText(GetButtonContinueText(windowMode));
    ButtonHelp.SetVisible(windowMode == WindowModes::PartyEnded);
    SnailMover.SetVisible(false);

    // From here run the delay of the buttons, the progress bar and the snail's path.
    windowShowTimeUTC = serverUtcNow;
    snailEndTimeUTC = party.TimeToEnterNextStateUTC();
    accumulate_buttonContinue_clicks = 0;
    showTipInsteadOfWaitingForOtherPlayers = false;
    ++tipIndex;
    // No time has passed since the show time, so with a positive delay this disables both buttons
    // at once, before the first Update.
    RefreshButtonContinueEnabled(serverUtcNow);
}

void RoundEndedWindow::SetColors(const PanelColors& colors)
{
    Colors = colors;
    HeaderText.SetColor(Colors.TextLight.name(QColor::HexArgb));
    // A hidden window is skipped, since Show colours the message for its new mode anyway.
    if (windowMode != WindowModes::Hidden)
        WinnerText.SetColor(GetWinnerTextColor(windowMode).name(QColor::HexArgb));
}

void RoundEndedWindow::Hide()
{
    Active = false;
    HelpPopupShown = false;
    windowMode = WindowModes::Hidden;
}

// The last step depends on the two before it: it reads the fill of the progress bar, and its press
// is refused unless Continue is already enabled.
void RoundEndedWindow::Update(float deltaTimeSec, const QDateTime& serverUtcNow)
{
    if (!Active)
        return;
    RefreshSnailIfNeeded(deltaTimeSec, serverUtcNow);
    RefreshButtonContinueProgressBar(serverUtcNow);
    RefreshButtonContinueEnabled(serverUtcNow);
    AutoCloseWindowWhenPartyEnded();
}

void RoundEndedWindow::RefreshSnailIfNeeded(float deltaTimeSec, const QDateTime& now)
{
    if (windowMode != WindowModes::Waiting) {
        SnailMover.SetVisible(false);
        return;
    }
    // The opacity starts at -3 on the first press and, with the default times, rises by 4 / 5 =
    // 0.8 a second. The snail thus appears after 3.75 s and is fully opaque after 5 s, the delay
    // plus the fade-in.
    snailAlpha += (SnailDelaySec + 1.0f) * deltaTimeSec / (SnailDelaySec + SnailFadeInSec);
    SnailMover.SetOpacity(std::clamp(snailAlpha, 0.0f, 1.0f));
    if (snailAlpha > 0.0f) {
        SnailMover.SetVisible(true);
        // With the next state due 8.7 s after the window opened the span is 10 s, so the snail has
        // covered 0.87 of its path at that moment.
        const float span = SecondsBetween(windowShowTimeUTC, snailEndTimeUTC) + SNAIL_EXTRA_SEC;
        SnailPathFraction = std::clamp(SecondsBetween(windowShowTimeUTC, now) / span, 0.0f, 1.0f);
    }
}

void RoundEndedWindow::RefreshButtonContinueProgressBar(const QDateTime& now)
{
    switch (windowMode) {
    case WindowModes::RoundEnded:
    case WindowModes::PartyEnded:
    case WindowModes::Round0Again:
    case WindowModes::StartParty: {
        const QDateTime start = windowShowTimeUTC.addMSecs(qRound64(ButtonContinueEnabledAfterSec * 1000.0));
        // The bar covers only the time after Continue is enabled. With the next state 12 s after
        // the show time and the default delay of 2 s, total is 10 s, and the bar is half full at 7
        // s. Before the start the fraction is negative, which leaves the bar empty and invisible.
        const float total = SecondsBetween(start, snailEndTimeUTC);
        // A next state due before Continue is enabled leaves nothing to wait for: the bar is full,
        // so that an ended party still closes itself once Continue can be pressed.
        const float f = total < NO_WAIT_SEC ? 1.0f : SecondsBetween(start, now) / total;
        ButtonContinueProgressBar.SetOpacity(std::clamp(f, 0.0f, 1.0f));
        ButtonContinueProgressBar.SetVisible(f > 0.001f);
        break;
    }
    default:
        ButtonContinueProgressBar.SetVisible(false);
        break;
    }
}

void RoundEndedWindow::RefreshButtonContinueEnabled(const QDateTime& now)
{
    const bool enabled = SecondsBetween(windowShowTimeUTC, now) > ButtonContinueEnabledAfterSec;
    ButtonContinue.SetInteractable(enabled);
    ButtonHelp.SetInteractable(enabled);
}

void RoundEndedWindow::AutoCloseWindowWhenPartyEnded()
{
    // A total of 10 s closes the window just after 9.8 s. The argument is 0 because the branch for
    // an ended party does not use it. A press refused while Continue is disabled is tried again on
    // the next frame.
    if (windowMode == WindowModes::PartyEnded && ButtonContinueProgressBar.Opacity() > AUTO_CLOSE_FILL)
        ButtonContinue_Clicked(0.0f);
}

QString RoundEndedWindow::GetWaitingMessage()
{
    return showTipInsteadOfWaitingForOtherPlayers ? GetCurrentTip()
                                                  : Trans::Get(Trans::Game::MessageWaitingForOtherClients);
}

// The flag is set after the text, so the first call shows the waiting message and later presses
// show a tip. The caption of Continue is left to the caller.
void RoundEndedWindow::ShowWaiting()
{
    windowMode = WindowModes::Waiting;
    HeaderText.SetText(GetRoundEndedHeaderText(windowMode, roundIndex));
    WinnerText.SetText(GetWaitingMessage());
    WinnerText.SetColor(Colors.TextNormal.name(QColor::HexArgb));
    WinnerSymbol.SetVisible(false);
    RoundEndedImage.SetVisible(false);
    PartyEndedImage.SetVisible(false);
    showTipInsteadOfWaitingForOtherPlayers = true;
}

void RoundEndedWindow::ButtonContinue_Clicked(float continueButtonDecreaseWaitTimeSec)
{
    // The button is disabled at first; keyboard Enter reaches this handler too and must wait as well.
    if (!Active || !ButtonContinue.Interactable())
        return;
    const WindowModes modeAtPress = windowMode;
    switch (modeAtPress) {
    case WindowModes::RoundEnded:
    case WindowModes::Waiting:
    case WindowModes::StartParty:
    case WindowModes::OfflinePractice: {
        // Presses needed for one report while waiting: 2 s of decrease gives 4, so every fourth
        // press is reported. With 0 every press is.
        const int n = static_cast<int>(continueButtonDecreaseWaitTimeSec / ONE_CLICK_ACCUMULATE_TIME);
        if (modeAtPress != WindowModes::Waiting) {
            snailAlpha = -SnailDelaySec;
            // Starting at n makes the increment below pass the test, so the first press is
            // reported at once.
            accumulate_buttonContinue_clicks = n;
            ButtonContinue.Label()->SetText(Trans::Get(Trans::Game::ButtonWaiting));
        }
        bool report = false;
        if (++accumulate_buttonContinue_clicks >= n) {
            accumulate_buttonContinue_clicks = 0;
            report = true;
            // Brings the snail's goal nearer without waiting for the server; the next applied
            // party record replaces this estimate with its own time.
            snailEndTimeUTC = snailEndTimeUTC.addMSecs(-qRound64(continueButtonDecreaseWaitTimeSec * 1000.0));
            if (modeAtPress == WindowModes::Waiting)
                ButtonContinue.Label()->SetText(Trans::Get(Trans::Game::ButtonHurry));
        }
        ShowWaiting();
        // Last, because the offline game starts the next round at once and hides this window.
        if (report)
            gameController.ButtonRoundEndedWindow_ButtonContinue_Clicked();
        break;
    }
    case WindowModes::PartyEnded:
        // Hiding clears Active, so Update cannot press Continue again on a later frame.
        Hide();
        gameController.Close();
        break;
    case WindowModes::Round0Again:
        Hide();
        gameController.ButtonRoundEndedWindow_ButtonContinue_Clicked();
        break;
    case WindowModes::Hidden:
        break;
    }
    // A member is still used after the calls to the controller, so those must not destroy this
    // window.
    audio.Play(GameAudio::ButtonAudio);
}

void RoundEndedWindow::ButtonHelp_Clicked()
{
    // Show makes this button visible only for an ended party, and it shares Continue's delay.
    if (!Active || !ButtonHelp.Visible() || !ButtonHelp.Interactable())
        return;
    HelpPopupShown = true;
    audio.Play(GameAudio::ButtonAudio);
}

void RoundEndedWindow::RefreshRoundEndedWindowIfNeeded(const Party* oldParty, const Party& newParty, const User* newMe,
                                                       const QDateTime& serverUtcNow)
{
    if (!Active)
        return;
    // After the warm-up the line-up counts as unchanged. In round 0 only the number of alive users
    // is compared, and a missing old record counts as a change.
    const bool sameLineUp =
        newParty.RoundIndex() > 0 || (oldParty && oldParty->GetAliveUserCount() == newParty.GetAliveUserCount());
    if (!sameLineUp) {
        // When a second player joins, this can turn Round0Again into StartParty. Showing again
        // also restarts the delay of the buttons.
        Show(newParty, newMe, serverUtcNow);
        return;
    }
    // In the other modes the end time stays as Show set it.
    if (windowMode == WindowModes::RoundEnded || windowMode == WindowModes::Waiting ||
        windowMode == WindowModes::StartParty)
        SetSnailEndTimeUTC(newParty.TimeToEnterNextStateUTC());
}

} // namespace Quibblix::Game
