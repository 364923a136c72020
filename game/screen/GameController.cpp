/*
 * Runs the game screen by joining the rule objects for word entry, hints, score board and round
 * end to the objects the view reads. Show resets the screen and takes in the party, Update drives
 * popups, polling, keys and animations each frame, and CloseScreen undoes what Show switched on.
 * The rule objects do not push their state to the view: after a handler has run, SyncParts copies
 * it across. Handlers run through Handle, which logs a standard exception so that the sync still
 * follows.
 */
#include "game/screen/GameController.h"

#include "app/Settings.h"
#include "app/root/PackagedResources.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "common/Log.h"
#include "game/screen/GameWindowTexts.h"
#include "i18n/Trans.h"
#include "i18n/TranslatedText.h"
#include "platform/ScreenAwake.h"
#include "platform/UtcClock.h"
#include "platform/text/TextFonts.h"
#include "ui/FPSController.h"
#include "ui/Skin.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

using Common::Log;

// Members are initialised in the order the class declares them, not in the order written here. A
// part that uses another while it is being built must therefore be declared after it: scoreBoard
// dereferences textMeasurer, which in turn is made from scoreBoardFont.
GameController::GameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor,
                               GameSounds::ClipPlayer clips, GameServer& server, QObject* parent)
    : EscHandlerWindow(loop, parent),
      root(root),
      governor(governor),
      server(server),
      sounds(std::move(clips), [&root] { root.PlayButtonAudio(); }),
      soundSettings(App::Settings::The().Sounds),
      frameRateVotes(governor),
      currentDictionary(root.CurrentAnagramDictionary()),
      nastyWordFilter(root),
      scoreBoardFont(Platform::Text::TextFonts::Interface(15)),
      textMeasurer(std::make_unique<FontTextMeasurer>(scoreBoardFont)),
      symbolFont(Platform::Text::TextFonts::Symbols(24)),
      wordEntry(*this, currentDictionary, sounds, soundSettings.ButtonLetter, &frameRateVotes),
      hints(*this, wordEntry, currentDictionary, sounds),
      scoreBoard(*textMeasurer),
      roundEndedWindow(*this, sounds, symbolFont, currentDictionary),
      clock(sounds, soundSettings.Clock),
      foundWordsList(nastyWordFilter, currentDictionary),
      leavePopup(sounds, sounds, [this] { LeavePartyNowAndClose(); }),
      letterMixingAnimator(&frameRateVotes),
      roundProgress(GameWindowTranslations(u"ProgressWords"_s), GameWindowTranslations(u"ProgressScore"_s)),
      definitionLookup(Root::PackagedResources::BytesReader(Root::PackagedResources::DefinitionsName()))
{
    roundProgress.setParent(this);
    definitionPopup.setParent(this);
    roundReview.setParent(this);
    foundWordsList.WordPoints = [this](const QString& word) { return WordPoints(word); };
    hints.ButtonHint.onClick = [this](int) { hints.ButtonHint_Clicked(); };
    // The list of found words is shown anew when the flying word has finished.
    wordEntry.FlyinWordTooltip.OnFinished = [this] { foundWordsList.ShowMyFoundWords(myFoundWords); };
    scoreBoard.ReInit(static_cast<float>(scoreBoardWidth));
    connect(&wordEntry.ButtonEnter, &Ui::ButtonElement::clicked, this, &GameController::ButtonEnter_Clicked);
    connect(&wordEntry.ButtonBackspace, &Ui::ButtonElement::clicked, this, &GameController::ButtonBackspace_Clicked);
    connect(&wordEntry.ButtonBackspace, &Ui::ButtonElement::longClicked, this,
            &GameController::ButtonBackspace_LongClicked);
    connect(&leavePopup.ButtonLeaveParty, &Ui::ButtonElement::clicked, this, &GameController::ButtonLeaveParty_Clicked);
    connect(&leavePopup.ButtonStay, &Ui::ButtonElement::clicked, this,
            &GameController::ButtonLeavePartyPopupClose_Clicked);
    connect(&roundEndedWindow.ButtonContinue, &Ui::ButtonElement::clicked, this,
            &GameController::ButtonRoundEndedWindow_Continue);
    connect(&roundEndedWindow.ButtonHelp, &Ui::ButtonElement::clicked, this, &GameController::ButtonRoundEndedWindow_Help);
    connect(&buttonMix, &Ui::ButtonElement::clicked, this, &GameController::ButtonMix_Clicked);
    connect(&buttonLayout, &Ui::ButtonElement::clicked, this, &GameController::ButtonLayout_Clicked);
    // The mode buttons must exist before PlaceTexts sets their symbols and before the first
    // SyncParts dereferences them.
    for (int mode = 0; mode < Game::ScoreBoard::MODE_COUNT; ++mode) {
        modeButtons[mode] = std::make_unique<ScoreBoardModeButton>(u"ButtonScoreBoardMode%1"_s.arg(mode));
        connect(modeButtons[mode].get(), &Ui::ButtonElement::clicked, this,
                [this, mode] { ButtonScoreBoardMode_Clicked(mode); });
    }
    connect(&buttonHelpPopupClose, &Ui::ButtonElement::clicked, this, &GameController::ButtonHelpPopupClose_Clicked);
    connect(definitionPopup.ButtonOpenPage(), &Ui::ButtonElement::clicked, this, &GameController::ButtonDefinitionOpenPage_Clicked);
    connect(definitionPopup.ButtonClose(), &Ui::ButtonElement::clicked, this, &GameController::ButtonDefinitionClose_Clicked);
    connect(rematch.Button(), &Ui::ButtonElement::clicked, this, &GameController::ButtonRematch_Clicked);
    // The review's words lead to their meaning and its missed words to a practice of them.
    connect(&roundReview, &RoundReviewModel::wordChosen, this, &GameController::ShowWordDefinition);
    connect(&roundReview, &RoundReviewModel::practiceAsked, this, &GameController::PracticeWords);
    PlaceTexts();
    somebodyWantsToPlayWithYouNotification.SetVisible(false);
    connect(&hints.ButtonHint.Button, &Ui::ButtonElement::clicked, this, &GameController::ButtonHint_Clicked);
    connect(&root, &Root::ProgramGlobal::CurrentDictionaryStateChanged, this, [this] {
        Handle("CurrentDictionaryStateChanged", [this] { CurrentDictionaryChanged(); });
        SyncParts();
    });
    // While the dictionary loads, DictionaryNotice returns this text, so a change of language has
    // to announce the notice as well.
    connect(&dictionaryLoading, &I18n::TranslatedText::textChanged, this, &GameController::dictionaryNoticeChanged);
    connect(&Ui::Skins::Skin::Events(), &Ui::Skins::SkinEvents::OnSkinCurrentChanged, this,
            [this] {
                Handle("Skin_OnSkinCurrentChanged", [this] { Skin_OnSkinCurrentChanged(); });
                SyncParts();
            });
    // A party in another language than the menus switches the language after the screen opened.
    connect(&Root::ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::AfterLanguageChanged, this,
            [this] { I18n::Trans::RefreshTranslatedTextsUnder(this); });
    ApplySkinColors();
    // The first sync gives the view's objects their state before a frame has run.
    SyncParts();
}

GameController::~GameController()
{
    // Votes are filed under this object's address, and the governor is not owned here, so they are
    // withdrawn before the address becomes stale.
    frameRateVotes.RemoveVotesOf(this);
}

void GameController::CurrentDictionaryChanged()
{
    currentDictionary.SetDictionary(root.CurrentAnagramDictionary());
    // The notice depends on the loading state alone, so it is announced even when the list below
    // is left as it is, as during a running round or before a party and user are set.
    Q_EMIT dictionaryNoticeChanged();
    // The missed words of an ended round come from the dictionary: listed again once it is there.
    if (currentDictionary.IsReady() && party && user && party->State() != Party::States::RoundPlaying)
        RefreshFoundWordsText();
}

QString GameController::DictionaryNotice() const
{
    switch (root.CurrentDictionaryState()) {
    case Root::ProgramGlobal::DictionaryStates::Loading: return dictionaryLoading.Text();
    case Root::ProgramGlobal::DictionaryStates::Failed: return root.DictionaryError();
    default: return QString();
    }
}

// Gives the fixed texts their translations and puts them into the screen's object tree. The
// captions of Enter, backspace and layout depend on the state of play and are left to
// SyncCaptions.
void GameController::PlaceTexts()
{
    const std::pair<I18n::TranslatedText*, QString> texts[] = {
        {&noWordsYet, u"NoWordsYet"_s},
        {&leavePartyHeader, u"LeavePartyHeader"_s},
        {&leavePartyDescription, u"LeavePartyDescription"_s},
        {&helpPopupHeader, u"HelpPopupHeader"_s},
        {&helpPopupText, u"HelpPopupText"_s},
        {&somebodyWantsToPlayWithYouNotification, u"SomebodyWantsToPlayWithYouNotification"_s},
        {&dictionaryLoading, u"DictionaryLoading"_s},
    };
    // One name serves as both object name and key of the translation, so renaming a text here also
    // means renaming its entry in the table.
    for (const auto& [text, name] : texts) {
        text->setObjectName(name);
        text->setParent(this);
        text->SetTranslationList(GameWindowTranslations(name));
    }
    const std::pair<Ui::ButtonElement*, QString> buttons[] = {
        {&buttonMix, u"ButtonMix"_s},
        {&hints.ButtonHint.Button, u"ButtonHint"_s},
        {&leavePopup.ButtonLeaveParty, u"ButtonLeaveParty"_s},
        {&leavePopup.ButtonStay, u"ButtonStay"_s},
        {&buttonHelpPopupClose, u"ButtonHelpPopupClose"_s},
    };
    for (const auto& [button, name] : buttons)
        button->Label()->SetTranslationList(GameWindowTranslations(name));
    // The rules' buttons join the screen's tree, so that a language change reaches their labels.
    for (QObject* element : {static_cast<QObject*>(&wordEntry.ButtonEnter), static_cast<QObject*>(&wordEntry.ButtonBackspace),
                             static_cast<QObject*>(&hints.ButtonHint.Button), static_cast<QObject*>(&leavePopup.ButtonLeaveParty),
                             static_cast<QObject*>(&leavePopup.ButtonStay), static_cast<QObject*>(&roundEndedWindow.ButtonContinue),
                             static_cast<QObject*>(&buttonMix), static_cast<QObject*>(&buttonLayout),
                             static_cast<QObject*>(&buttonHelpPopupClose)})
        element->setParent(this);
    const QString modeSymbols[] = {u"\u2211"_s, u"\u2605"_s, u"\u00B1"_s};
    // The symbols are indexed by score board mode; a new mode without a symbol stops the build
    // here.
    static_assert(std::size(modeSymbols) == Game::ScoreBoard::MODE_COUNT);
    for (int mode = 0; mode < Game::ScoreBoard::MODE_COUNT; ++mode)
        modeButtons[mode]->Label()->SetText(modeSymbols[mode]);
}

// Opens the screen for a party. The order matters: ResetForNewParty clears party and user, so it
// has to come before RefreshPartyUIFrom, which takes in the new party. An exception skips the
// remaining steps, but the sync after Handle still runs.
void GameController::Show(EscHandlerWindow* caller, const Common::Responses::PollPartyResponse& response,
                          const QString& extraLetter)
{
    Handle("Show", [&] {
        EscHandlerWindow::Show(caller);
        // The party's dictionary loads on its own thread, so that the screen stays live meanwhile;
        // the words wait for it (CurrentDictionaryChanged).
        if (response.Party)
            root.ChangeLanguage(this, response.Party->Language(), true);
        myExtraLetter = extraLetter;
        // The opener that knows the party's terms gives them after this.
        rematch.SetTerms(std::nullopt);
        ResetForNewParty();
        SetHintButtonCount(SessionHintCount());
        sounds.Play(Game::GameAudio::PartyJoinAudio);
        Platform::ScreenAwake::KeepAwake(true);
        // The screen works on its own copy of the party, so it does not depend on how long the
        // response lives.
        RefreshPartyUIFrom(response.Party ? std::make_shared<Party>(*response.Party) : nullptr);
    });
    SyncParts();
}

// Brings the screen back to an empty state, since the same object is opened for one party after
// another. Popups, words and hints of the previous party go, while settings, dictionary and
// colours are read afresh.
void GameController::ResetForNewParty()
{
    soundSettings = App::Settings::The().Sounds;
    currentDictionary.SetDictionary(root.CurrentAnagramDictionary());
    leavePopup.Close();
    definitionPopup.Close();
    roundEndedWindow.Hide();
    roundReview.Clear();
    StopClock();
    // The skin is chosen after the screen is made: its colours are taken again at every opening.
    ApplySkinColors();
    // The screen's own level is the lowest, which the governor records as no vote at all: it
    // redraws at the reduced rate unless an animation asks for more.
    if (governor)
        governor->AddFPSVote(this, Ui::FPSVote::Third, Ui::FPSController::LONG_TIME_SEC);
    party = nullptr;
    user = nullptr;
    myFoundWords.clear();
    hints.ClearHintedWords();
    foundWordsList.Clear();
    // A poll left over from the previous party must not fire in the new one.
    pollScheduled = false;
    HideSomebodyWantsToPlayWithYouNotification();
    friendPartyWindowAfterLeaving = false;
}

// The closed child may have been the settings window, which UpdateScreen opens over this one.
// Sounds are therefore read again and the letters laid out anew, with their order kept.
void GameController::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    soundSettings = App::Settings::The().Sounds;
    ArrangeLetters(Game::LetterLayout::Order::Kept);
    SyncParts();
}

void GameController::Update(const Ui::Frame& frame)
{
    Handle("Update", [&] { UpdateScreen(frame); });
    // The sync stands outside Handle, so the view follows the rules even in a frame that ended
    // early or threw.
    SyncParts();
}

void GameController::UpdateScreen(const Ui::Frame& frame)
{
    const auto dt = static_cast<float>(frame.DeltaTime);
    // The topmost popup takes the Escape key, and the window's own update runs only when none of
    // the three is open. One press thus closes one layer: with the definition popup above the
    // leave popup, the first press closes the definition and the next one the leave popup.
    if (definitionPopup.Visible()) {
        if (frame.Input.EscapeOrBackDown())
            definitionPopup.Close();
    } else if (leavePopup.Shown()) {
        if (frame.Input.EscapeOrBackDown())
            leavePopup.Close();
        else
            leavePopup.Update(dt);
    } else if (roundEndedWindow.HelpPopupShown) {
        if (frame.Input.EscapeOrBackDown())
            roundEndedWindow.CloseHelpPopup();
    } else {
        EscHandlerWindow::Update(frame);
    }
    // The handling above can end with the screen closed, and a hidden screen must not poll, take
    // keys or animate.
    if (!Visible())
        return;
    if (frame.Input.MenuDown && menuButtonEnabled && root.Configured.SettingsWindow)
        root.Configured.SettingsWindow->ShowPopup(this);
    if (pollScheduled) {
        timeSecLeftToPollParty -= dt;
        if (timeSecLeftToPollParty <= 0.0f) {
            // The flag is cleared before the call, so that a poll scheduled from within PollParty
            // is not wiped out afterwards. With 0.05 seconds left and frames of 0.02, the third
            // frame polls.
            pollScheduled = false;
            PollParty();
        }
    }
    // Typed characters must not press letter buttons that lie behind the leave or definition
    // popup.
    if (!frame.Input.Characters.isEmpty() && !leavePopup.Shown() && !definitionPopup.Visible())
        wordEntry.HandleKeyBoardCharsAsButtonLetterClicks(frame.Input.Characters, frame.UnscaledTime);
    clock.Update(UtcNow());
    if (letterMixingAnimator.Active())
        letterMixingAnimator.Animate(dt);
    if (wordEntry.FlyinWordTooltip.Visible())
        wordEntry.FlyinWordTooltip.Update(dt);
    roundProgress.Update(dt);
    roundEndedWindow.Update(dt, ServerUtcNow());
}

// Ends the party's screen. State, poll and animations stop first, then the frame rate votes and
// the keep-awake request made on opening are taken back, and only then does the window close.
void GameController::CloseScreen()
{
    party = nullptr;
    user = nullptr;
    pollScheduled = false;
    clock.Stop();
    letterMixingAnimator.StopAnimation();
    wordEntry.FlyinWordTooltip.Hide();
    frameRateVotes.RemoveVotesOf(this);
    Platform::ScreenAwake::KeepAwake(false);
    root.PlayButtonAudio();
    // The parent is read before closing, because the friend party window is opened from it once
    // this screen is gone.
    EscHandlerWindow* returnedTo = Parent();
    CloseSilently();
    OpenFriendPartyWindowIfAsked(returnedTo);
    SyncParts();
}

QDateTime GameController::UtcNow()
{
    return Platform::UtcClock::Now();
}

// Forms the boundary for errors in handlers called from Qt, which does not support exceptions
// passing through its signal and event delivery. The action stops where it threw and what it had
// already changed stays; the log names the handler.
void GameController::Handle(const char* handler, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(u"%1 in GameController::%2"_s.arg(QString::fromUtf8(error.what()), QString::fromLatin1(handler)));
    }
}

// Only a count and an element function are given, so QML can read the list but not alter it. Both
// look at the vector itself, so tiles added later are found once letterTilesChanged makes the view
// read again.
QQmlListProperty<LetterTile> GameController::LetterTileList()
{
    return {this, &tiles, [](QQmlListProperty<LetterTile>* list) {
                return static_cast<qsizetype>(static_cast<decltype(tiles)*>(list->data)->size()); },
            [](QQmlListProperty<LetterTile>* list, qsizetype index) {
                return static_cast<decltype(tiles)*>(list->data)->at(static_cast<size_t>(index)).get(); }};
}

QQmlListProperty<ScoreBoardModeButton> GameController::ModeButtonList()
{
    // The number of buttons is fixed by MODE_COUNT, so this list needs no change signal.
    return {this, &modeButtons, [](QQmlListProperty<ScoreBoardModeButton>*) { return qsizetype{Game::ScoreBoard::MODE_COUNT}; },
            [](QQmlListProperty<ScoreBoardModeButton>* list, qsizetype index) {
                return static_cast<decltype(modeButtons)*>(list->data)->at(static_cast<size_t>(index)).get(); }};
}

// Pairs one tile with each letter in play. Tiles are added but not removed: when the letters go
// from 10 to 8, the last two tiles are hidden and keep their letter, and going back to 10 reuses
// them without a signal.
void GameController::SyncTiles()
{
    const Game::LetterFolder& folder = wordEntry.LetterFolder;
    // Noted before the loop, since afterwards the two sizes no longer tell whether tiles were
    // added.
    const bool grown = tiles.size() < static_cast<size_t>(folder.Count());
    while (tiles.size() < static_cast<size_t>(folder.Count())) {
        tiles.push_back(std::make_unique<LetterTile>(
            [this](Game::ButtonLetter* letter) {
                Handle("ButtonLetter_Clicked", [&] { wordEntry.ButtonLetter_Clicked(letter); });
                SyncParts();
            },
            this));
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        const bool inPlay = i < static_cast<size_t>(folder.Count());
        // The folder may only be asked for indexes below its count, so a spare tile is handed its
        // own letter again.
        Game::ButtonLetter* letter = inPlay ? &folder.At(static_cast<int>(i)) : tiles[i]->Letter();
        tiles[i]->Follow(letter, inPlay && wordEntry.LetterFolderVisible, Ui::Skins::Skin::Current());
    }
    // The signal waits until the new tiles have their letters, so the view does not build on empty
    // ones.
    if (grown)
        Q_EMIT letterTilesChanged();
}

// Copies the state of the rules to the objects the view binds to. It runs each frame and after
// handlers, so it has to stay cheap and give the same result when repeated.
void GameController::SyncParts()
{
    SyncTiles();
    flyingWord.Follow(wordEntry.FlyinWordTooltip, wordEntry.FlyinWordTooltipText);
    wordGroup.Follow(wordEntry, letterMixingAnimator.IsAnimating(), tileSize);
    SyncCaptions();
    for (int mode = 0; mode < Game::ScoreBoard::MODE_COUNT; ++mode)
        modeButtons[mode]->Follow(scoreBoard.Buttons[mode], mode == static_cast<int>(scoreBoard.Mode));
    roundEndedState.Follow(roundEndedWindow);
    SyncProgress();
    buttonHelpPopupClose.SetVisible(roundEndedWindow.HelpPopupShown);
    // The answer is computed anew each time and compared with the last one shown, so the signal
    // goes out only on a change.
    if (const bool canPractice = CanPracticeWords(); canPractice != canPracticeWordsShown) {
        canPracticeWordsShown = canPractice;
        Q_EMIT canPracticeWordsChanged();
    }
    rematch.Follow(roundEndedWindow.WindowMode() == Game::RoundEndedWindow::WindowModes::PartyEnded,
                   roundEndedWindow.ButtonContinue.Interactable());
}

namespace {

// A label shows its translations, or a text the code gives it, which a language change keeps.
void ShowTranslated(I18n::TranslatedText& label, const QStringList& translations) { label.SetTranslationList(translations); }

void ShowCodeText(I18n::TranslatedText& label, const QString& text)
{
    // The translations are emptied first, so that a later refresh finds none to put in place of
    // the given text.
    label.SetTranslationList({});
    label.SetText(text);
}

} // namespace

// Sets the captions that follow the state of play. As it runs with each sync, the translations are
// looked up once and kept in statics.
void GameController::SyncCaptions()
{
    static const QStringList enterTranslations = GameWindowTranslations(u"ButtonEnter"_s);
    // The array is indexed by the LetterLayout setting, so its order must match that enumeration.
    static const QStringList layoutTranslations[] = {GameWindowTranslations(u"LayoutRandom"_s),
                                                     GameWindowTranslations(u"LayoutGrid"_s),
                                                     GameWindowTranslations(u"LayoutLine"_s)};
    // Enter carries its usual caption or, while that is hidden, the multiplier; one label serves
    // for both.
    if (wordEntry.ButtonEnterText.Visible())
        ShowTranslated(*wordEntry.ButtonEnter.Label(), enterTranslations);
    else
        ShowCodeText(*wordEntry.ButtonEnter.Label(), wordEntry.MultiplierText.Text());
    ShowCodeText(*wordEntry.ButtonBackspace.Label(),
                 wordEntry.ButtonBackspaceMode() == Game::WordEntry::BackSpaceButtonMode::Backspace ? u"\u232B"_s : u"\u270E"_s);
    ShowTranslated(*buttonLayout.Label(), layoutTranslations[static_cast<int>(App::Settings::The().LetterLayout)]);
    // The translations hold a place for this value, so it is handed over again with each sync to
    // keep the popup's wording current.
    leavePartyDescription.SetStringFormatParameters({leavePopup.DescriptionParameter()});
    leavePopup.ButtonLeaveParty.Label()->SetStringFormatParameters({leavePopup.ButtonLeavePartyParameter()});
}

} // namespace Quibblix::GameScreen
