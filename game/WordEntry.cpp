/*
 * Turns presses of letter buttons, by click or by key, into a word and judges it on Enter. The
 * word lives in several places that must change together: its text, the multiplier text, the index
 * of the extra letter and the list of pressed buttons, whose order lets Backspace undo them one by
 * one. After Enter the text and the list stay as the previous word while the buttons become usable
 * again; the next letter replaces that word, and Backspace reopens it for editing.
 * RefreshButtonEnter and SetButtonBackspaceMode derive what is visible from this state, so they
 * have to run after it has changed.
 */
#include "game/WordEntry.h"

#include "common/Error.h"
#include "common/Party.h"
#include "i18n/Trans.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

using Common::Error;
using I18n::Trans;

// The references are kept, so their targets must outlive this object; letterSoundOn is read anew
// at each letter sound. The watcher receives this object before the members declared after it
// exist, so its constructor must not call back into them.
WordEntry::WordEntry(IWordEntryOwner& owner, const IWordDictionary& currentDictionary, IGameplayAudio& audio,
                     const bool& letterSoundOn, IFrameRateVotes* fpsController)
    : FlyinWordTooltip(fpsController),
      owner(owner),
      currentDictionary(currentDictionary),
      audio(audio),
      letterSoundOn(letterSoundOn),
      wordWatcher(*this, currentDictionary)
{
    ButtonEnter.SetVisible(false);
    ButtonBackspace.SetVisible(false);
    WordTooltip.SetVisible(false);
    RefreshCurrentWordColor();
}

void WordEntry::SetUpForRoundPlaying(const QString& letters, const QString& extraLetter)
{
    CenterControlsVisible = true;
    ButtonEnter.SetVisible(false);
    FlyinWordTooltip.Hide();
    WordTooltip.SetVisible(false);
    currentWordExtraLetterIndex = -1;
    InitAllButtonLetters(letters, extraLetter);
    isPreviousWordVisible = false;
    LetterFolderVisible = true;
    // Needs the new buttons in place: it clears the remembered hint word and the marks on the
    // buttons, and plays no sound for an empty word.
    HighlightButtonLetters(QString());
}

// The text and the list of pressed buttons are left as they are; InitAllButtonLetters clears them
// when the next round is set up.
void WordEntry::SetUpForRoundEnded()
{
    CenterControlsVisible = false;
    ButtonEnter.SetVisible(false);
    FlyinWordTooltip.Hide();
    WordTooltip.SetVisible(false);
    currentWordExtraLetterIndex = -1;
    LetterFolderVisible = false;
    HighlightButtonLetters(QString());
}

// Makes one button per letter plus one for the first character of the extra item. "GARTEN" with
// "S" gives seven buttons, the last an extra letter; with a digit instead, the last is a
// multiplier. The extra item counts towards the limit, so at most 49 characters pass.
void WordEntry::InitAllButtonLetters(const QString& letters, const QString& extraLetter)
{
    QString s = letters;
    const bool hasExtra = !extraLetter.isEmpty();
    if (hasExtra)
        s += extraLetter.front();
    if (!s.isEmpty() && !s.front().isUpper())
        throw Error(u"ERROR-8844"_s);
    lettersInOriginalOrder = s;
    if (s.isEmpty() || s.size() >= MAX_LETTER_COUNT)
        throw Error(u"ERROR-6693"_s);

    wordWatcher.Init(s, owner.WatchedWords());

    LetterFolder.SetButtonCount(static_cast<int>(s.size()));
    const int last = LetterFolder.Count() - 1;
    for (int i = 0; i <= last; ++i) {
        ButtonLetter::Types type = ButtonLetter::Types::Normal;
        if (hasExtra && i == last)
            type = extraLetter.front().isDigit() ? ButtonLetter::Types::Multiplier : ButtonLetter::Types::ExtraLetter;
        LetterFolder.At(i).Reset(QString(s.at(i)), type, ButtonLetter::Highlights::None);
    }
    // The list may still point to buttons pressed in the round before, so it is emptied before the
    // new buttons are used.
    CurrentWordClear();

    if (LetterFolder.Count() != s.size())
        throw Error(u"ERROR-7048"_s);
    owner.ReArrangeButtonLetterPositions();
}

void WordEntry::ButtonLetter_Clicked(ButtonLetter* button)
{
    // A hidden button is a pressed one: it cannot be pressed again.
    if (button == nullptr || !button->Visible || !owner.IsRoundPlaying())
        return;
    // Enter has already made the buttons available again, so the old word only needs to be
    // forgotten. The flag must fall before the letter is added, because RefreshButtonEnter keeps
    // Enter hidden while it is set.
    if (isPreviousWordVisible) {
        CurrentWordClear();
        isPreviousWordVisible = false;
    }
    CurrentWordAddLetter(*button);
    PlayLetterAudioIfOn();
}

void WordEntry::CurrentWordAddLetter(ButtonLetter& button)
{
    if (button.Type != ButtonLetter::Types::Multiplier)
        CurrentWordText.SetText(CurrentWordText.Text() + button.Text);
    // Remembers where the extra letter stands, for GetCurrentWordDecorated: after "CAR" an extra
    // "S" gets index 3. One index is enough, as a round has at most one such button.
    if (button.Type == ButtonLetter::Types::ExtraLetter)
        currentWordExtraLetterIndex = static_cast<int>(CurrentWordText.Text().size()) - 1;
    if (button.Type == ButtonLetter::Types::Multiplier) {
        MultiplierText.SetText(button.Text);
        RefreshButtonEnter();
    }
    // A multiplier goes into the list although it adds nothing to the word's text, so that
    // Backspace can take it back in its turn.
    currentWordButtonLetters.push_back(&button);
    button.SetActive(false);
    SetButtonBackspaceMode(BackSpaceButtonMode::Backspace);
    RefreshButtonEnter();
}

void WordEntry::CurrentWordRemoveLast()
{
    if (currentWordButtonLetters.empty())
        return;
    ButtonLetter* button = currentWordButtonLetters.back();
    if (button->Type == ButtonLetter::Types::Multiplier) {
        MultiplierText.SetText(QString());
        RefreshButtonEnter();
    } else {
        CurrentWordText.SetText(CurrentWordText.Text().chopped(1));
        // After the chop, the text's length equals the index of the removed letter. Removing the
        // "S" of "CARS" leaves length 3, which matches index 3, so the extra letter is no longer
        // in the word.
        if (currentWordExtraLetterIndex == CurrentWordText.Text().size())
            currentWordExtraLetterIndex = -1;
    }
    button->SetActive(true);
    currentWordButtonLetters.pop_back();
    SetButtonBackspaceMode(BackSpaceButtonMode::Backspace);
    RefreshButtonEnter();
    PlayLetterAudioIfOn();
}

// Does not touch isPreviousWordVisible or the buttons' visibility; callers handle both.
void WordEntry::CurrentWordClear()
{
    CurrentWordText.SetText(QString());
    MultiplierText.SetText(QString());
    currentWordExtraLetterIndex = -1;
    currentWordButtonLetters.clear();
    SetButtonBackspaceMode(BackSpaceButtonMode::Backspace);
    RefreshButtonEnter();
}

void WordEntry::ButtonBackspace_Clicked()
{
    if (!isPreviousWordVisible) {
        CurrentWordRemoveLast();
        return;
    }
    // The previous word comes back for editing, without its multiplier.
    const std::vector<ButtonLetter*> previousWord = currentWordButtonLetters;
    // This empties the member list, which is why the loop below walks a copy. Adding the letters
    // again rebuilds the text, hides their buttons and restores the index of the extra letter,
    // which Enter had reset.
    CurrentWordClear();
    for (ButtonLetter* button : previousWord) {
        if (button->Type != ButtonLetter::Types::Multiplier)
            CurrentWordAddLetter(*button);
    }
    PlayLetterAudioIfOn();
    isPreviousWordVisible = false;
    // The refreshes made while adding letters still saw the previous-word flag and kept Enter
    // hidden, so it takes one more after the flag has fallen.
    RefreshButtonEnter();
}

void WordEntry::ButtonBackspace_LongClicked()
{
    if (isPreviousWordVisible)
        return;
    PlayLetterAudioIfOn();
    CurrentWordClear();
    isPreviousWordVisible = false;
    // The word was not accepted, so a multiplier used in it comes back with the letters.
    ResetAllLetterButtons(false);
}

void WordEntry::ButtonEnter_Clicked(double nowSec)
{
    // A word typed while the dictionary loads stays as it is until it can be checked.
    if (!owner.IsRoundPlaying() || !currentDictionary.IsReady())
        return;
    const QString w = CurrentWordText.Text();
    const bool tooShort = w.size() < 2;
    const bool valid = !tooShort && currentDictionary.Contains(w);
    bool accepted = false;

    // Asked before validity, so that a repeated word gets its own message and is neither added
    // again nor reported as unknown.
    if (Common::Party::IsWordIn(w, owner.MyFoundWords())) {
        ShowTooltip(Trans::Get(Trans::Game::WordAlreadyFound), ToolTipColors::Yellow);
        audio.Play(GameplayAudio::WordInvalidAudio);
    } else if (valid) {
        // No word is passed along, so the text, the multiplier and the extra letter's index must
        // still describe it here; they are reset only further down. The flying copy reads the
        // multiplier too.
        owner.AddFoundWord();
        FlyingWordTooltip_Start(nowSec);
        // Finding the hinted word plays a second sound besides the one for a valid word, and ends
        // the hint.
        if (w == highlightedWord) {
            audio.Play(GameplayAudio::WordFoundAudio);
            HighlightButtonLetters(QString());
        }
        accepted = true;
    } else {
        ShowTooltip(Trans::Get(tooShort ? Trans::Game::WordTooShort : Trans::Game::UnknownWord), ToolTipColors::Red);
        audio.Play(GameplayAudio::WordInvalidAudio);
        if (!tooShort)
            owner.AddUnknownWord(w);
    }

    wordWatcher.Check(w);
    SetButtonBackspaceMode(BackSpaceButtonMode::Edit);
    // Must precede RefreshButtonEnter: with the flag unset, Enter would count as visible and the
    // message just shown would be hidden at once.
    isPreviousWordVisible = true;
    MultiplierText.SetText(QString());
    RefreshButtonEnter();
    currentWordExtraLetterIndex = -1;
    // Only an accepted word uses up its multiplier; after a rejected one it can be pressed again.
    ResetAllLetterButtons(accepted);
}

void WordEntry::ResetAllLetterButtons(bool forbidMultiplierLetter)
{
    for (const auto& button : LetterFolder) {
        // A hidden multiplier is one used in the word. Once it is not reusable, the next test
        // skips it, so it stays hidden in this call and in later ones.
        if (button->Type == ButtonLetter::Types::Multiplier && !button->Visible && forbidMultiplierLetter)
            button->IsReusable = false;
        if (button->IsReusable)
            button->SetActive(true);
    }
}

// "CARS" with the extra letter at index 3 and "×2" becomes "CARs2". Only the second character of
// the multiplier text is taken, and an empty one adds nothing.
QString WordEntry::GetCurrentWordDecorated() const
{
    QString decorated = CurrentWordText.Text();
    if (currentWordExtraLetterIndex >= 0 && currentWordExtraLetterIndex < decorated.size())
        decorated[currentWordExtraLetterIndex] = decorated.at(currentWordExtraLetterIndex).toLower();
    if (MultiplierText.Text().size() == 2)
        decorated += MultiplierText.Text().at(1);
    return decorated;
}

void WordEntry::FlyingWordTooltip_Start(double nowSec)
{
    FlyinWordTooltip.Hide();
    FlyinWordTooltipText = CurrentWordText.Text() + MultiplierText.Text();
    FlyinWordTooltip.Show();
    audio.Play(GameplayAudio::WordValidAudio,
               pitch.GetPitchForWordValidAudio(static_cast<int>(CurrentWordText.Text().size()), nowSec));
}

void WordEntry::ShowTooltip(const QString& text, const QColor& color)
{
    // Colour and text change while the bubble is hidden, so the new showing starts with both.
    WordTooltip.SetVisible(false);
    WordTooltip.SetColor(color.name(QColor::HexArgb));
    WordTooltip.SetText(text);
    WordTooltip.SetVisible(true);
}

void WordEntry::HighlightButtonLetters(const QString& word)
{
    highlightedWord = word;
    if (!word.isEmpty())
        audio.Play(GameplayAudio::HintAudio);
    for (const auto& button : LetterFolder)
        button->SetHighlight(ButtonLetter::Highlights::None);
    // Each letter takes the first button not yet marked, so the two N of "ANNA" mark two different
    // buttons. Pressed buttons are marked as well, and a letter without a free button is skipped.
    // The comparison is case-sensitive, so the word has to be in upper case like the buttons.
    for (qsizetype i = 0; i < word.size(); ++i) {
        for (const auto& button : LetterFolder) {
            if (button->Highlight() == ButtonLetter::Highlights::None && button->Text.startsWith(word.at(i))) {
                button->SetHighlight(i == 0 ? ButtonLetter::Highlights::FirstLetter
                                            : ButtonLetter::Highlights::OtherLetter);
                break;
            }
        }
    }
}

void WordEntry::HandleKeyBoardCharsAsButtonLetterClicks(const QString& typed, double nowSec)
{
    for (const QChar character : typed) {
        if (character == BACKSPACE) {
            ButtonBackspace_Clicked();
        } else if (character == u'\n' || character == u'\r') {
            // Enter is visible only while a word is being typed, so a line end with an empty word,
            // or with the previous word still on show, goes to the owner instead.
            if (ButtonEnter.Visible())
                ButtonEnter_Clicked(nowSec);
            else
                owner.EnterWithoutWord();
        } else {
            ButtonLetter_Clicked(GetButtonLetterNonPressed(character));
        }
    }
}

// Pressed buttons are hidden and thus passed over, so typing "e" twice takes two different E
// buttons. Without a match it returns null, which ButtonLetter_Clicked ignores.
ButtonLetter* WordEntry::GetButtonLetterNonPressed(QChar character) const
{
    const QChar upper = character.toUpper();
    for (const auto& button : LetterFolder) {
        if (button->Visible && !button->Text.isEmpty() && button->Text.front() == upper)
            return button.get();
    }
    return nullptr;
}

void WordEntry::SetButtonBackspaceMode(BackSpaceButtonMode mode)
{
    // Visibility is read from the two texts, so callers change those first.
    ButtonBackspace.SetVisible(!CurrentWordText.Text().isEmpty() || !MultiplierText.Text().isEmpty());
    backspaceMode = mode;
    RefreshCurrentWordColor();
}

void WordEntry::SetCurrentWordBaseColor(const QColor& color)
{
    currentWordBaseColor = color;
    RefreshCurrentWordColor();
}

void WordEntry::RefreshCurrentWordColor()
{
    QColor color = currentWordBaseColor;
    // Replaces any alpha of the base colour: white at 0.4 becomes #66ffffff.
    color.setAlphaF(backspaceMode == BackSpaceButtonMode::Backspace ? 1.0f : PREVIOUS_WORD_ALPHA);
    CurrentWordText.SetColor(color.name(QColor::HexArgb));
}

void WordEntry::RefreshButtonEnter()
{
    // A multiplier alone does not bring up Enter; it takes at least one letter. When Enter
    // appears, a new or reopened word is being typed, so the verdict on the last one goes away.
    ButtonEnter.SetVisible(!CurrentWordText.Text().isEmpty() && !isPreviousWordVisible);
    ButtonEnterText.SetVisible(MultiplierText.Text().isEmpty());
    if (ButtonEnter.Visible())
        WordTooltip.SetVisible(false);
}

void WordEntry::PlayLetterAudioIfOn()
{
    if (letterSoundOn)
        audio.Play(GameplayAudio::LetterAudio);
}

} // namespace Quibblix::Game
