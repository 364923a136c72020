#pragma once

#include "app/SoundSettings.h"
#include "common/Party.h"
#include "game/CurrentAnagramDictionary.h"
#include "game/Clock.h"
#include "game/FoundWordsList.h"
#include "game/Hints.h"
#include "game/IHintOwner.h"
#include "game/IRoundEndedWindowOwner.h"
#include "game/IWordEntryOwner.h"
#include "game/LeavePartyPopup.h"
#include "game/LetterLayout.h"
#include "game/LetterMixingAnimator.h"
#include "game/PartyPolling.h"
#include "game/RoundEndedWindow.h"
#include "game/ScoreBoard.h"
#include "game/WordEntry.h"
#include "game/WordsToPractise.h"
#include "game/screen/DefinitionLookup.h"
#include "game/screen/DefinitionPopup.h"
#include "game/screen/GameServer.h"
#include "game/screen/FlyingText.h"
#include "game/screen/GameServices.h"
#include "game/screen/WordGroup.h"
#include "game/screen/LetterTile.h"
#include "game/screen/RematchOffer.h"
#include "game/screen/RoundEndedState.h"
#include "game/screen/RoundProgress.h"
#include "game/screen/RoundReviewModel.h"
#include "game/screen/ScoreBoardModeButton.h"
#include "game/screen/ScreenReaderTexts.h"
#include "net/wire/AllFoundWordsResponse.h"
#include "net/wire/Responses.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/ImageElement.h"
#include "ui/elements/InputFieldElement.h"
#include "ui/elements/TextElement.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QQmlListProperty>
#include <QSet>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Ui {
class FPSController;
}

namespace Quibblix::GameScreen {

// The window in which a party is played: the letters and the word being typed, the found words,
// the round title and clock, the scoreboard, the round-ended window and the leave popup. It owns
// the rules of game/ and shows them; the view only binds to the properties below and calls the
// handlers. Each seam of the screen has its own source file (GameController*.cpp).
//
// The party's server is a GameServer: the offline game answers on the device, the online one
// through the service agent; the screen is the same for both.
class GameController : public Quibblix::Ui::EscHandlerWindow,
                       public Game::IWordEntryOwner,
                       public Game::IHintOwner,
                       public Game::IRoundEndedWindowOwner,
                       public GameServerListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen is made by the scene")
    Q_PROPERTY(QQmlListProperty<Quibblix::GameScreen::LetterTile> letterTiles READ LetterTileList NOTIFY letterTilesChanged)
    // Which letters and controls show, the letter layout and the side of a tile.
    Q_PROPERTY(Quibblix::GameScreen::WordGroup* wordGroup READ WordGroupElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonMix READ ButtonMixElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonLayout READ ButtonLayoutElement CONSTANT)

    // The skin's text colour, opaque while typing and dimmed while the entered word stays on show.
    Q_PROPERTY(Quibblix::Ui::TextElement* currentWordText READ CurrentWordElement CONSTANT)
    // The multiplier of the word when one is used; Enter shows it in place of its own caption.
    Q_PROPERTY(Quibblix::Ui::TextElement* multiplierText READ MultiplierElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonEnter READ ButtonEnterElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* buttonEnterText READ ButtonEnterTextElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonBackspace READ ButtonBackspaceElement CONSTANT)

    // Its colour is the bubble's.
    Q_PROPERTY(Quibblix::Ui::TextElement* wordTooltip READ WordTooltipElement CONSTANT)

    Q_PROPERTY(Quibblix::GameScreen::FlyingText* flyingWord READ FlyingWordElement CONSTANT)

    Q_PROPERTY(Quibblix::Ui::TextElement* roundText READ RoundElement CONSTANT)
    // The round clock's element: its text, colour and visibility, set by the clock's rules.
    Q_PROPERTY(Quibblix::Ui::TextElement* clockText READ ClockElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::Element* clockWarning READ ClockWarningElement CONSTANT)

    Q_PROPERTY(Quibblix::Ui::TextElement* scoreBoardText READ ScoreBoardElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* scoreBoardSpokenRows READ ScoreBoardSpokenRowsElement CONSTANT)
    Q_PROPERTY(Quibblix::GameScreen::ScreenReaderTexts* screenReader READ ScreenReader CONSTANT)
    // Button i switches the board to mode i.
    Q_PROPERTY(QQmlListProperty<Quibblix::GameScreen::ScoreBoardModeButton> scoreBoardModeButtons READ ModeButtonList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* foundWordsText READ FoundWordsElement CONSTANT)
    // The found words with the points of each.
    Q_PROPERTY(Quibblix::Ui::TextElement* foundWordsWithPointsText READ FoundWordsWithPointsElement CONSTANT)
    Q_PROPERTY(Quibblix::GameScreen::RoundProgress* roundProgress READ RoundProgressElement CONSTANT)
    Q_PROPERTY(Quibblix::GameScreen::DefinitionPopup* definitionPopup READ DefinitionPopupElement CONSTANT)
    // The round-ended window's review of the round's words.
    Q_PROPERTY(Quibblix::GameScreen::RoundReviewModel* roundReview READ RoundReviewElement CONSTANT)

    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonHint READ ButtonHintElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* textHintCount READ TextHintCountElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::Element* hintGlow READ HintGlowElement CONSTANT)

    Q_PROPERTY(Quibblix::GameScreen::RoundEndedState* roundEnded READ RoundEndedStateElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* roundEndedHeader READ RoundEndedHeaderElement CONSTANT)
    // Its colour and visibility; its text is the view's through roundEnded.winnerText.
    Q_PROPERTY(Quibblix::Ui::TextElement* winnerTextElement READ WinnerTextElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* winnerSymbol READ WinnerSymbolElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonContinue READ ButtonContinueElement CONSTANT)
    // The fill of the bar in Continue is its opacity.
    Q_PROPERTY(Quibblix::Ui::ImageElement* continueProgress READ ContinueProgressElement CONSTANT)
    Q_PROPERTY(QString snailSymbol READ SnailSymbol CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ImageElement* roundEndedImage READ RoundEndedImageElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ImageElement* partyEndedImage READ PartyEndedImageElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonHelp READ ButtonHelpElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonHelpPopupClose READ ButtonHelpPopupCloseElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ImageElement* snail READ SnailElement CONSTANT)
    Q_PROPERTY(Quibblix::GameScreen::RematchOffer* rematch READ Rematch CONSTANT)

    Q_PROPERTY(Quibblix::Ui::Element* leavePopupWindow READ LeavePopupWindowElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* leaveStarChangeText READ LeaveStarChangeElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonLeaveParty READ ButtonLeavePartyElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* leaveCountdownText READ LeaveCountdownElement CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonStay READ ButtonStayElement CONSTANT)
    // Texts the view places as they are.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* NoWordsYet READ NoWordsYet CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LeavePartyHeader READ LeavePartyHeader CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LeavePartyDescription READ LeavePartyDescription CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HelpPopupHeader READ HelpPopupHeader CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HelpPopupText READ HelpPopupText CONSTANT)
    // Another player asked to join this one's party in vain; {0} is that player's name.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SomebodyWantsToPlayWithYouNotification READ SomebodyWantsToPlayWithYouNotification CONSTANT)
    // Whether PracticeWords would start a practice now: the review offers it only then.
    Q_PROPERTY(bool canPracticeWords READ CanPracticeWords NOTIFY canPracticeWordsChanged)
    // Shown while the party's dictionary loads (its words cannot be checked until then), or why it failed.
    Q_PROPERTY(QString dictionaryNotice READ DictionaryNotice NOTIFY dictionaryNoticeChanged)

public:
    using Party = Common::Party;
    using User = Party::User;

    // The clip player of the scene; the game screen names its clips, the scene finds and plays them.
    // The server is only kept here: it may be a member of a subclass, made after this base.
    GameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop, Ui::FPSController* governor,
                   GameSounds::ClipPlayer clips, GameServer& server, QObject* parent = nullptr);
    ~GameController() override;

    // Opening a party with the first poll answer of a joined party.
    void Show(EscHandlerWindow* caller, const Common::Responses::PollPartyResponse& response, const QString& extraLetter);
    using EscHandlerWindow::Show;

    // Party state (GameControllerPartyState.cpp).
    // newParty may be the held record itself (the offline game changes its party in place).
    void RefreshPartyUIFrom(const std::shared_ptr<Party>& newParty);
    void RefreshUIBecauseNewPartyState(Party& party, User& me, const QString& extraLetter);
    void RefreshRoundText(const Party& party);
    void Skin_OnSkinCurrentChanged();

    // Practice of given words (GameControllerPractice.cpp): an offline round on the letters of a
    // round, where only the given words score and make the progress (the missed words, to learn
    // them). The practice screen restarts in that mode. A party's screen starts it only where
    // leaving costs nothing (the warm-up, or the party has ended): it leaves the party, closes and
    // opens the practice screen over its caller. Anywhere else, or when the letters allow none
    // of the words, it does nothing.
    virtual void PracticeWords(const QString& lettersInOriginalOrder, const QStringList& words);
    virtual bool CanPracticeWords() const;

    // Runs the frame's updates and tells the view what changed.
    void Update(const Ui::Frame& frame) final;

    Party* GetParty() const { return party.get(); }
    User* GetUser() const { return user; }
    Game::WordEntry& WordEntry() { return wordEntry; }
    Game::Hints& Hints() { return hints; }
    Game::ScoreBoard& ScoreBoard() { return scoreBoard; }
    Game::RoundEndedWindow& RoundEndedWindow() { return roundEndedWindow; }
    Game::Clock& Clock() { return clock; }
    Game::LeavePartyPopup& LeavePartyPopup() { return leavePopup; }
    Game::FoundWordsList& FoundWordsList() { return foundWordsList; }
    Game::LetterMixingAnimator& LetterMixingAnimator() { return letterMixingAnimator; }
    float TimeSecLeftToPollParty() const { return timeSecLeftToPollParty; }

    // What the word entry's buttons report.
    void ButtonEnter_Clicked();
    void ButtonBackspace_Clicked();
    void ButtonBackspace_LongClicked();
    void ButtonHint_Clicked();
    void ButtonLeaveParty_Clicked();
    void ButtonRoundEndedWindow_Continue();
    void ButtonRoundEndedWindow_Help();
    void ButtonLeavePartyPopupClose_Clicked();
    void ButtonHelpPopupClose_Clicked();
    void ButtonMix_Clicked();
    void ButtonLayout_Clicked();
    // Handlers of the view.
    void ButtonScoreBoardMode_Clicked(int mode);
    // Somebody wants to play (GameControllerSomebodyWantsToPlay.cpp). The click leaves the party
    // as the back button does, asking first in a round under way, and then opens the friend-party
    // window, whose name field holds the name already.
    Q_INVOKABLE void SomebodyWantsToPlayWithYouNotification_Clicked();
    void HideSomebodyWantsToPlayWithYouNotification();
    // The friend-party window's name field, which the notification fills; set by the scene.
    void SetFriendPartyWindow_UserNameInputField(Ui::InputFieldElement* field) { friendPartyWindowUserNameInputField = field; }
    // In a round under way the leave popup asks first; in the warm-up or after the party the screen leaves.
    Q_INVOKABLE void ButtonBack_Clicked();
    // Definitions (GameControllerDefinitions.cpp). The meaning of a word, decorated or not, in the
    // popup over the screen: in English from the packaged definitions, looked up off the main
    // thread; in the other languages the popup offers the word's page of the online dictionary.
    Q_INVOKABLE void ShowWordDefinition(const QString& word);
    void ButtonDefinitionOpenPage_Clicked();
    void ButtonDefinitionClose_Clicked();
    // Opens a word's page of the online dictionary of the current language; set by the scene.
    void SetWordPageOpener(std::function<void(const QString& word)> opener) { openWordPage = std::move(opener); }
    // Rematch (GameControllerRematch.cpp): the ended party is left as Continue leaves it, and once
    // the server has taken the leave the new party opens over the same caller.
    RematchOffer* Rematch() { return &rematch; }
    void ButtonRematch_Clicked();
    // The view's letter area in pixels, and the largest side a tile may have.
    Q_INVOKABLE void SetLetterArea(qreal width, qreal height, qreal maxTileSize);
    // The scoreboard text's width in pixels and its font.
    Q_INVOKABLE void SetScoreBoardBox(qreal width, const QFont& font);

    // IWordEntryOwner and IHintOwner.
    bool IsRoundPlaying() const override;
    const QStringList& MyFoundWords() const override { return myFoundWords; }
    void AddUnknownWord(const QString& word) override;
    // None in practice; the online screen reads the session profile's.
    QString WatchedWords() const override { return QString(); }
    void ReArrangeButtonLetterPositions() override;
    void ReShow(EscHandlerWindow* closedChild) override;
    void EnterWithoutWord() override;
    int SessionHintCount() const override { return sessionHintCount; }
    void SetSessionHintCount(int count) override;

    // The calls that go to the server (GameControllerServer.cpp).
    void PollParty();
    void AddFoundWord() override;
    void UseHint(std::function<void(const Game::HintGrant& grant)> callback) override;
    void ButtonRoundEndedWindow_ButtonContinue_Clicked() override;
    std::optional<Game::PractisedWords> PractisedWordsFound() const override;
    // Esc and the window framework come here: Esc asks as the back button does.
    void Close() override;

    // What the server tells unasked.
    void PartyStateChanged(const std::shared_ptr<Party>& changed) override;
    void HintsDealt(int count) override;

    // Views' property readers.
    QQmlListProperty<LetterTile> LetterTileList();
    const std::vector<std::unique_ptr<LetterTile>>& LetterTiles() const { return tiles; }
    GameScreen::WordGroup* WordGroupElement() { return &wordGroup; }
    Ui::ButtonElement* ButtonMixElement() { return &buttonMix; }
    Ui::ButtonElement* ButtonLayoutElement() { return &buttonLayout; }
    Ui::TextElement* CurrentWordElement() { return &wordEntry.CurrentWordText; }
    Ui::TextElement* MultiplierElement() { return &wordEntry.MultiplierText; }
    Ui::ButtonElement* ButtonEnterElement() { return &wordEntry.ButtonEnter; }
    Ui::TextElement* ButtonEnterTextElement() { return &wordEntry.ButtonEnterText; }
    Ui::ButtonElement* ButtonBackspaceElement() { return &wordEntry.ButtonBackspace; }
    Ui::TextElement* WordTooltipElement() { return &wordEntry.WordTooltip; }
    GameScreen::FlyingText* FlyingWordElement() { return &flyingWord; }
    Ui::TextElement* RoundElement() { return &roundText; }
    QString RoundText() const { return roundText.Text(); }
    Ui::TextElement* ClockElement() { return &clock.ClockText; }
    Ui::Element* ClockWarningElement() { return &clock.ClockWarning; }
    QString ClockText() const { return clock.ClockText.Text(); }
    QColor ClockColor() const { return clock.ClockColor(); }
    bool ClockVisible() const { return clock.ClockText.Visible(); }
    Ui::TextElement* ScoreBoardElement() { return &scoreBoard.ScoreBoardText; }
    QString ScoreBoardText() const { return scoreBoard.ScoreBoardText.Text(); }
    Ui::TextElement* ScoreBoardSpokenRowsElement() { return &scoreBoard.SpokenRows; }
    ScreenReaderTexts* ScreenReader() { return &screenReaderTexts; }
    QQmlListProperty<ScoreBoardModeButton> ModeButtonList();
    ScoreBoardModeButton* ModeButton(Game::ScoreBoard::Modes mode) const { return modeButtons[static_cast<size_t>(mode)].get(); }
    Ui::TextElement* FoundWordsElement() { return &foundWordsList.FoundWordsText; }
    QString FoundWordsText() const { return foundWordsList.FoundWordsText.Text(); }
    Ui::TextElement* FoundWordsWithPointsElement() { return &foundWordsList.FoundWordsWithPointsText; }
    GameScreen::RoundProgress* RoundProgressElement() { return &roundProgress; }
    GameScreen::DefinitionPopup* DefinitionPopupElement() { return &definitionPopup; }
    GameScreen::RoundReviewModel* RoundReviewElement() { return &roundReview; }
    int HintCount() const { return hints.ButtonHint.HintCount(); }
    Ui::ButtonElement* ButtonHintElement() { return &hints.ButtonHint.Button; }
    Ui::TextElement* TextHintCountElement() { return &hints.ButtonHint.TextHintCount; }
    Ui::Element* HintGlowElement() { return &hints.ButtonHint.Glow; }
    GameScreen::RoundEndedState* RoundEndedStateElement() { return &roundEndedState; }
    Ui::TextElement* RoundEndedHeaderElement() { return &roundEndedWindow.HeaderText; }
    Ui::TextElement* WinnerTextElement() { return &roundEndedWindow.WinnerText; }
    Ui::TextElement* WinnerSymbolElement() { return &roundEndedWindow.WinnerSymbol; }
    Ui::ButtonElement* ButtonContinueElement() { return &roundEndedWindow.ButtonContinue; }
    Ui::ImageElement* ContinueProgressElement() { return &roundEndedWindow.ButtonContinueProgressBar; }
    static QString SnailSymbol();
    Ui::ImageElement* RoundEndedImageElement() { return &roundEndedWindow.RoundEndedImage; }
    Ui::ImageElement* PartyEndedImageElement() { return &roundEndedWindow.PartyEndedImage; }
    Ui::ButtonElement* ButtonHelpElement() { return &roundEndedWindow.ButtonHelp; }
    Ui::ButtonElement* ButtonHelpPopupCloseElement() { return &buttonHelpPopupClose; }
    Ui::ImageElement* SnailElement() { return &roundEndedWindow.SnailMover; }
    Ui::Element* LeavePopupWindowElement() { return &leavePopup.Window; }
    Ui::TextElement* LeaveStarChangeElement() { return &leavePopup.StarChangeText; }
    Ui::ButtonElement* ButtonLeavePartyElement() { return &leavePopup.ButtonLeaveParty; }
    Ui::TextElement* LeaveCountdownElement() { return &leavePopup.CountdownText; }
    Ui::ButtonElement* ButtonStayElement() { return &leavePopup.ButtonStay; }
    I18n::TranslatedText* NoWordsYet() { return &noWordsYet; }
    I18n::TranslatedText* LeavePartyHeader() { return &leavePartyHeader; }
    I18n::TranslatedText* LeavePartyDescription() { return &leavePartyDescription; }
    I18n::TranslatedText* HelpPopupHeader() { return &helpPopupHeader; }
    I18n::TranslatedText* HelpPopupText() { return &helpPopupText; }
    I18n::TranslatedText* SomebodyWantsToPlayWithYouNotification() { return &somebodyWantsToPlayWithYouNotification; }
    QString DictionaryNotice() const;

Q_SIGNALS:
    void letterTilesChanged();
    void dictionaryNoticeChanged();
    void canPracticeWordsChanged();
    // A word that the dictionary lacks, for the unknown-words list.
    void UnknownWordEntered(const QString& word);

protected:
    // Every frame while shown: the keys, the poll timer, the clock and the animations.
    virtual void UpdateScreen(const Ui::Frame& frame);
    // The rules' view of the time: the device's UTC clock, and the server's as estimated.
    static QDateTime UtcNow();
    QDateTime ServerUtcNow() const { return server.ServerTimeUTC(); }

    // Leaving now costs no stars: no party, its warm-up, or its end.
    bool LeavingCostsNothing() const;
    // The practice of the given words, or nothing (and a line in the log) when the letters allow none.
    std::optional<Game::WordsToPractise> PracticeOf(const QString& lettersInOriginalOrder, const QStringList& words) const;
    // Everything a new party or practice starts without.
    void ResetForNewParty();
    // Progress (GameControllerProgress.cpp): the counts follow the found words and the score.
    void SyncProgress();
    // The player's words of the round that count (all of them but in a practice of given words).
    int FoundWordsThatCount() const;
    // The points of a recorded word in the round shown, by the party's server.
    int WordPoints(const QString& recordedWord) const;
    // The letters as dealt with the extra letter the player brought, which a word may use; a
    // multiplier is no letter, but the best word may earn it.
    struct PlayableLetters {
        QString Letters;
        int Multiplier = 1;
    };
    PlayableLetters LettersWithExtraLetter() const;
    // Review (GameControllerReview.cpp), from the words everybody found in the round.
    void ShowRoundReview(const QMap<QString, QStringList>& userFoundWords);
    // Read once per language; none for a language without such a list.
    const std::optional<QSet<QString>>& CommonWordsOf(Common::Languages language);
    // Scoreboard (GameControllerScoreBoard.cpp).
    void RefreshScoreBoard(std::optional<Game::ScoreBoard::Modes> mode = {});
    void ApplySkinColors();
    // Found words (GameControllerFoundWords.cpp).
    void GetFoundWordsFromServerAndShow(bool includeOthers);
    // The answer to a poll or to Continue: a record to apply, or an error.
    void ApplyPartyAnswer(const PartyAnswer* answer, bool leaveOnInvalidOperation);
    void RefreshFoundWordsText();
    // The root's current dictionary was switched, or it ended loading.
    void CurrentDictionaryChanged();
    // Letters (GameControllerLetterLayout.cpp): a new deal mixes them, a new size or layout keeps their order.
    void ArrangeLetters(Game::LetterLayout::Order order);
    // Clock (GameControllerClock.cpp).
    void StartClock(const QDateTime& endTimeUTC);
    void StopClock();
    // Hints (GameControllerHints.cpp).
    void SetHintButtonCount(int count);
    // Polling (GameControllerPartyState.cpp).
    void SchedulePoll();
    void LeavePartyNowAndClose();
    // Runs then once the server has taken the last leave; at once when no server needs telling.
    virtual void AfterLeaving(std::function<void()> then) { then(); }
    // Withdraws the screen's votes and closes without a server call.
    void CloseScreen();
    // Runs a handler of the view or the frame; an error is logged and the screen goes on.
    void Handle(const char* handler, const std::function<void()>& action);
    // Takes the rules' state into the tiles and parts the view binds to, after every handler and
    // frame; each of their properties signals only when it changed.
    void SyncParts();

    Root::ProgramGlobal& root;
    Ui::FPSController* governor;
    GameServer& server;
    GameSounds sounds;
    // A copy of the player's sound switches, taken whenever the screen shows: the settings object
    // is replaced when the application starts, and the rules keep a reference.
    App::SoundSettings soundSettings;
    FrameRateVotes frameRateVotes;
    // Follows the root's current dictionary through every language switch.
    Game::CurrentAnagramDictionary currentDictionary;
    NastyWordFilter nastyWordFilter;
    QFont scoreBoardFont;
    std::unique_ptr<FontTextMeasurer> textMeasurer;
    SymbolFont symbolFont;

    Game::WordEntry wordEntry;
    Game::Hints hints;
    Game::ScoreBoard scoreBoard;
    Game::RoundEndedWindow roundEndedWindow;
    Game::Clock clock;
    Game::FoundWordsList foundWordsList;
    Game::LeavePartyPopup leavePopup;
    Game::LetterMixingAnimator letterMixingAnimator;

    std::shared_ptr<Party> party;
    User* user = nullptr;
    QStringList myFoundWords;
    bool menuButtonEnabled = true;
    QString myExtraLetter;
    Ui::TextElement roundText{QStringLiteral("RoundText")};
    int sessionHintCount = 0;
    float timeSecLeftToPollParty = 0.0f;
    bool pollScheduled = false;

private:
    void PlaceTexts();
    void SyncTiles();
    // The captions that follow the rules' state: Enter's against the multiplier, Backspace's by its
    // mode, the layout button's by the layout, the leave popup's with the stars and the countdown.
    void SyncCaptions();
    void ShowSomebodyWantsToPlayWithYou(const QString& userName);
    // After the screen has closed, when the player left to answer the notification.
    void OpenFriendPartyWindowIfAsked(EscHandlerWindow* returnedTo);

    I18n::TranslatedText noWordsYet;
    ScreenReaderTexts screenReaderTexts;
    I18n::TranslatedText leavePartyHeader;
    I18n::TranslatedText leavePartyDescription;
    I18n::TranslatedText helpPopupHeader;
    I18n::TranslatedText helpPopupText;
    I18n::TranslatedText somebodyWantsToPlayWithYouNotification;
    QPointer<Ui::InputFieldElement> friendPartyWindowUserNameInputField;
    // The player answered the notification: the friend-party window follows the leave.
    bool friendPartyWindowAfterLeaving = false;
    bool canPracticeWordsShown = false;
    RematchOffer rematch{this};
    I18n::TranslatedText dictionaryLoading;
    GameScreen::FlyingText flyingWord{QStringLiteral("FlyingWord")};
    GameScreen::WordGroup wordGroup;
    Ui::ButtonElement buttonMix{QStringLiteral("ButtonMix")};
    Ui::ButtonElement buttonLayout{QStringLiteral("ButtonLayout")};
    GameScreen::RoundEndedState roundEndedState{QStringLiteral("RoundEndedWindow")};
    GameScreen::RoundProgress roundProgress;
    GameScreen::DefinitionPopup definitionPopup;
    DefinitionLookup definitionLookup;
    std::function<void(const QString& word)> openWordPage;
    GameScreen::RoundReviewModel roundReview;
    std::map<Common::Languages, std::optional<QSet<QString>>> commonWords;
    // The words the round's letters allow, worked out again only when the letters or the
    // dictionary change.
    struct PossibleWords {
        const Common::AnagramDictionary* Dictionary = nullptr;
        QString Letters;
        int Count = 0;
        int Score = 0;
        QStringList WordsThatCount;
    } possibleWords;
    Ui::ButtonElement buttonHelpPopupClose{QStringLiteral("ButtonHelpPopupClose")};
    std::array<std::unique_ptr<ScoreBoardModeButton>, Game::ScoreBoard::MODE_COUNT> modeButtons;
    std::vector<std::unique_ptr<LetterTile>> tiles;
    qreal letterAreaWidth = 320;
    qreal letterAreaHeight = 200;
    qreal maxTileSize = 64;
    qreal tileSize = 64;
    qreal scoreBoardWidth = 320;
};

} // namespace Quibblix::GameScreen
