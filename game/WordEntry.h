#pragma once

#include "game/ButtonLetter.h"
#include "game/FlyUpAndFade.h"
#include "game/GameplayAudio.h"
#include "game/ILetterHighlighter.h"
#include "game/IWordDictionary.h"
#include "game/IWordEntryOwner.h"
#include "game/LetterFolder.h"
#include "game/WordValidPitch.h"
#include "game/WordWatcher.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/TextElement.h"

#include <QColor>
#include <QString>
#include <vector>

namespace Quibblix::Game {

// The letter buttons of a round and the word the player builds from them, on screen or on a
// keyboard. The word is empty, being typed, or the previous word standing dimmed after Enter
// until the next key; Enter checks it against the dictionary and the words already found.
class WordEntry : public ILetterHighlighter {
public:
    enum class BackSpaceButtonMode { Backspace = 0, Edit = 1 };

    struct ToolTipColors {
        static inline const QColor Red{0x99, 0x4D, 0x4D};
        static inline const QColor Yellow{0xD4, 0xAD, 0x33};
    };

    // The round's letters and the extra item must stay below this.
    static constexpr int MAX_LETTER_COUNT = 50;
    static constexpr float PREVIOUS_WORD_ALPHA = 0.4f;
    // The word's colour before the backspace mode sets its alpha: white on the dark skins, the
    // screen sets the skin's text colour, so that the word stays readable on a light background.
    void SetCurrentWordBaseColor(const QColor& color);
    static constexpr QChar BACKSPACE{8};

    // letterSoundOn: the player's letter sound switch, which the owner keeps current.
    // fpsController is not owned and may be none.
    WordEntry(IWordEntryOwner& owner, const IWordDictionary& currentDictionary, IGameplayAudio& audio,
              const bool& letterSoundOn, IFrameRateVotes* fpsController = nullptr);

    Game::LetterFolder LetterFolder;
    bool LetterFolderVisible = false;
    // The word-entry controls as one group.
    bool CenterControlsVisible = false;
    // Its colour is the skin's text colour, dimmed while the previous word stays on show.
    Ui::TextElement CurrentWordText{QStringLiteral("CurrentWordText")};
    // "×2" while a multiplier is used in the word.
    Ui::TextElement MultiplierText{QStringLiteral("MultiplierText")};
    Ui::ButtonElement ButtonEnter{QStringLiteral("ButtonEnter")};
    // Enter's own caption, shown while no multiplier takes its place.
    Ui::TextElement ButtonEnterText{QStringLiteral("ButtonEnterText")};
    Ui::ButtonElement ButtonBackspace{QStringLiteral("ButtonBackspace")};
    // The verdict on a word, a short message bubble in its colour that fades by itself. Every
    // show turns it visible anew, so that a view restarts the fade even when the text repeats.
    Ui::TextElement WordTooltip{QStringLiteral("WordTooltip")};
    // The copy of an accepted word that flies up; the screen binds its OnFinished.
    FlyUpAndFade FlyinWordTooltip;
    QString FlyinWordTooltipText;

    BackSpaceButtonMode ButtonBackspaceMode() const { return backspaceMode; }
    const QString& HighlightedWord() const { return highlightedWord; }
    bool IsPreviousWordVisible() const { return isPreviousWordVisible; }
    const std::vector<ButtonLetter*>& CurrentWordButtonLetters() const { return currentWordButtonLetters; }
    int CurrentWordExtraLetterIndex() const { return currentWordExtraLetterIndex; }
    // The letters as dealt, followed by the extra item.
    const QString& LettersInOriginalOrder() const { return lettersInOriginalOrder; }
    WordWatcher& Watcher() { return wordWatcher; }

    // A round starts: new buttons, an empty word, no highlight.
    void SetUpForRoundPlaying(const QString& letters, const QString& extraLetter);
    // A round or the party has ended: the letters and the word entry go away.
    void SetUpForRoundEnded();

    // Raises "ERROR-8844" when the letters do not begin with an upper-case letter, "ERROR-6693"
    // when they are empty or too many, "ERROR-7048" when the buttons do not match them.
    void InitAllButtonLetters(const QString& letters, const QString& extraLetter);

    void ButtonLetter_Clicked(ButtonLetter* button);
    void CurrentWordAddLetter(ButtonLetter& button);
    void CurrentWordRemoveLast();
    // Forgets the word's buttons without showing them again.
    void CurrentWordClear();
    void ButtonBackspace_Clicked();
    void ButtonBackspace_LongClicked();
    // nowSec: seconds since the application started, for the pitch of an accepted word.
    void ButtonEnter_Clicked(double nowSec);
    void ResetAllLetterButtons(bool forbidMultiplierLetter);

    // Upper-case letters, the extra letter in lower case, a used multiplier's digit at the end.
    QString GetCurrentWordDecorated() const;
    void FlyingWordTooltip_Start(double nowSec);
    void ShowTooltip(const QString& text, const QColor& color);
    void HighlightButtonLetters(const QString& word) override;

    // The characters typed since the last frame, in order: Backspace as character 8, Enter as a
    // line feed or carriage return, letters in any case.
    void HandleKeyBoardCharsAsButtonLetterClicks(const QString& typed, double nowSec);
    // The first shown button whose text begins with the upper-case form of the character.
    ButtonLetter* GetButtonLetterNonPressed(QChar character) const;

private:
    void SetButtonBackspaceMode(BackSpaceButtonMode mode);
    void RefreshCurrentWordColor();
    void RefreshButtonEnter();
    void PlayLetterAudioIfOn();

    IWordEntryOwner& owner;
    const IWordDictionary& currentDictionary;
    IGameplayAudio& audio;
    const bool& letterSoundOn;
    WordWatcher wordWatcher;
    WordValidPitch pitch;

    QString highlightedWord;
    bool isPreviousWordVisible = false;
    std::vector<ButtonLetter*> currentWordButtonLetters;
    int currentWordExtraLetterIndex = -1;
    QString lettersInOriginalOrder;
    BackSpaceButtonMode backspaceMode = BackSpaceButtonMode::Backspace;
    QColor currentWordBaseColor = Qt::white;
};

} // namespace Quibblix::Game
