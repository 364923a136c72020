/*
 * Lets the player pay hints to have words watched, and stop watching them. The session profile is
 * the single store: its comma-separated WatchedWords and its HintCount feed the list and the
 * counter. ButtonAdd_Clicked checks the word locally, sends it, and edits the profile after an OK
 * answer; ButtonRemove_Clicked asks first, and Remove then follows the same path. Refresh resets
 * the window from the profile when it is shown or returned to, and Update plays the countdown of
 * the hint counter after a purchase.
 */
#include "windows/watchedwords/WatchedWordsWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/CommonHelper.h"
#include "game/screen/SessionProfileEdit.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/AnswerLog.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerTooltip.h"
#include "windows/watchedwords/WatchedWordsTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::WatchedWords {

using Common::CommonHelper;
using Common::Responses::BaseServerResponse;
using Common::Responses::ErrorCodes;
using I18n::Trans;
using Net::ServerTooltip;
using Root::Session;

namespace {

void Tooltip(I18n::TransKey text, ServerTooltip::Types type)
{
    if (ServerTooltip* tooltip = ServerTooltip::The())
        tooltip->Show(Trans::Get(text), type, WatchedWordsWindow::TOOLTIPID);
}

QStringList WatchedWordsOfProfile()
{
    const QString& words = Session::UserProfile().WatchedWords;
    // Splitting an empty string would give one empty entry, which would make a blank row and hide
    // the no-words text; hence the separate case.
    return words.isEmpty() ? QStringList() : words.split(u',');
}

} // namespace

WatchedWordsWindow::WatchedWordsWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, QObject* parent)
    : EscHandlerWindow(loop, parent),
      root(root),
      buttonAdd(u"ButtonAdd"_s, WatchedWordsTranslations(u"ButtonAdd"_s), this),
      buttonHints(u"ButtonHints"_s, WatchedWordsTranslations(u"ButtonHints"_s), [&root] { return root.Configured.HintsWindow.data(); },
                  [this, &root](Ui::EscHandlerWindow& target) {
                      root.PlayButtonAudio();
                      // This window is passed as the caller, so that closing the hints window can
                      // lead back to ReShow, which reads the hint count again.
                      target.Show(this);
                  },
                  this),
      buttonClose(u"ButtonClose"_s, WatchedWordsTranslations(u"ButtonClose"_s), this),
      deleteWatchedWordPopupWindow(new Ui::DialogPopupWindow(
          loop, {new I18n::TranslatedText(WatchedWordsTranslations(u"DeleteQuestion"_s))},
          new Ui::ButtonElement(u"ButtonYes"_s, WatchedWordsTranslations(u"DeleteYes"_s)),
          new Ui::ButtonElement(u"ButtonNo"_s, WatchedWordsTranslations(u"DeleteNo"_s)), this))
{
    setObjectName(u"WatchedWordsWindow"_s);
    deleteWatchedWordPopupWindow->setObjectName(u"DeleteWatchedWordPopupWindow"_s);
    Lobby::PlaceTexts(this, {
        {&headerText, u"HeaderText"_s},
        {&descriptionText, u"DescriptionText"_s},
        {&labelWord, u"LabelWord"_s},
        {&spokenRemove, u"DeleteYes"_s},
        {&noWatchedWordsText, u"NoWatchedWordsText"_s},
        {&errorMessageUnknownWord, u"ErrorMessageUnknownWord"_s},
        {&errorMessageNotEnoughHints, u"ErrorMessageNotEnoughHints"_s},
        {&errorMessageWordAlreadyWatched, u"ErrorMessageWordAlreadyWatched"_s},
    }, WatchedWordsTranslations);
    errors.Add(errorMessageUnknownWord, wordInputField);
    errors.Add(errorMessageWordAlreadyWatched, wordInputField);
    // Tied to no field, since the word itself is not at fault; the hints button is highlighted
    // instead.
    errors.Add(errorMessageNotEnoughHints);
    errors.HideAll();
    connect(&wordInputField, &Ui::InputFieldElement::textChanged, this, &WatchedWordsWindow::WordInputField_Changed);
    connect(&buttonAdd, &Ui::ButtonElement::clicked, this, &WatchedWordsWindow::ButtonAdd_Clicked);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &WatchedWordsWindow::Close);
}

void WatchedWordsWindow::Show(EscHandlerWindow* caller)
{
    EscHandlerWindow::Show(caller);
    Refresh();
    Q_EMIT wordFieldFocused();
}

void WatchedWordsWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    Refresh();
}

void WatchedWordsWindow::Refresh()
{
    Trans::RefreshTranslatedTextsUnder(this);
    RebuildList();
    SetHighlight(false);
    // A countdown left running would go on overwriting the count set on the next line.
    counterAnimation.reset();
    availableHintCountText.SetText(QString::number(Session::UserProfile().HintCount));
    buttonHints.Refresh();
    ResetInput();
    deleteWatchedWordPopupWindow->Hide();
    errors.HideAll();
}

void WatchedWordsWindow::RebuildList()
{
    const QStringList words = WatchedWordsOfProfile();
    watchedWordList.SetItems(words);
    noWatchedWordsText.SetVisible(words.isEmpty());
}

void WatchedWordsWindow::ResetInput()
{
    wordInputField.SetText(QString());
    // Called directly as well, so the cost on the button and the errors are reset even when the
    // field was empty already.
    WordInputField_Changed();
}

// Typing kör sets the field to KÖR, and the second pass sets the button to 3 hints, one per
// letter. An edit also takes away the previous error.
void WatchedWordsWindow::WordInputField_Changed()
{
    const QString upper = TypedWord();
    if (upper != wordInputField.Text()) {
        // Comes back here with the upper-case text.
        wordInputField.SetText(upper);
        return;
    }
    buttonAdd.Label()->SetStringFormatParameters({int(upper.size())});
    buttonAdd.Label()->Refresh();
    errors.HideAll();
}

void WatchedWordsWindow::MarkInput(I18n::TranslatedText& message)
{
    Lobby::FormErrors::ShowAndMark(message, wordInputField);
    Q_EMIT wordFieldFocused();
}

// Before anything is sent the word has to be in the dictionary, not yet watched, and affordable.
// The first check that fails shows its message and ends the attempt.
void WatchedWordsWindow::ButtonAdd_Clicked()
{
    const QString w = TypedWord();
    const int cost = int(w.size());
    errors.HideAll();
    Common::AnagramDictionary* dictionary = root.CurrentAnagramDictionary();
    if (dictionary && dictionary->IsBusy() && w.size() > 1) {
        // Asked again once the dictionary can answer, instead of asking one still loading.
        if (!addWaitsForDictionary) {
            // Further clicks while waiting register no second callback, so one wait leads to one
            // retry. The retry reads the field afresh: the word typed by then is the one added.
            addWaitsForDictionary = true;
            dictionary->WhenLoaded(this, [this] {
                addWaitsForDictionary = false;
                ButtonAdd_Clicked();
            });
        }
        return;
    }
    // The order matters: the tests for a missing dictionary and a failed load come before
    // Contains. A single letter gets the same message as an unknown word.
    if (w.size() <= 1 || !dictionary || dictionary->LoadFailed() || !dictionary->Contains(w)) {
        root.PlayErrorAudio();
        MarkInput(errorMessageUnknownWord);
        return;
    }
    if (CommonHelper::IndexOfValue(Session::UserProfile().WatchedWords, w) >= 0) {
        MarkInput(errorMessageWordAlreadyWatched);
        return;
    }
    // Having exactly the cost is enough: a five-letter word passes with 5 hints.
    if (Session::UserProfile().HintCount < cost) {
        root.PlayErrorAudio();
        errorMessageNotEnoughHints.SetVisible(true);
        SetHighlight(true);
        return;
    }
    root.PlayButtonAudio();
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    agent->Call<Wire::Endpoints::AddWatchedWord>(
        Trans::Get(Trans::ServiceCall::SaveData), this,
        [guard = QPointer(this), w, cost](const BaseServerResponse* response) {
            if (!guard)
                return;
            WatchedWordsWindow& window = *guard;
            if (response && response->ErrorCode == ErrorCodes::OK) {
                // Read before the edit below, as the countdown starts from the old count.
                const int oldCount = Session::UserProfile().HintCount;
                // Brings the local profile in line with the accepted purchase, using the word and
                // cost captured at the click and not the field, which may have changed since.
                GameScreen::EditSessionProfile([&](Common::UserProfile& profile) {
                    profile.WatchedWords = CommonHelper::AppendWithValue(profile.WatchedWords, w);
                    profile.HintCount -= cost;
                });
                window.RebuildList();
                window.StartCounterAnimation(oldCount, Session::UserProfile().HintCount);
                window.ResetInput();
                Tooltip(Trans::Misc::WatchedWordAdded, ServerTooltip::Types::Normal);
                return;
            }
            window.root.PlayErrorAudio();
            // The server's count can be lower than the local one, so its refusal gets the same
            // message and highlight as the local check.
            if (response && response->ErrorCode == ErrorCodes::NotEnoughHints) {
                window.errorMessageNotEnoughHints.SetVisible(true);
                window.SetHighlight(true);
            } else if (response && response->ErrorCode == ErrorCodes::InvalidOperation) {
                Tooltip(Trans::Misc::WatchedWordAddingFailed, ServerTooltip::Types::Error);
            } else {
                Net::LogUnexpectedAnswer(response);
            }
        },
        Session::ID(), w);
}

void WatchedWordsWindow::ButtonRemove_Clicked(int row)
{
    if (row < 0 || row >= watchedWordList.Items().size())
        return;
    // Copied into the question's action, so a yes removes the word that was named even if the list
    // is rebuilt while the question is open.
    const QString word = watchedWordList.Items().at(row).toUpper();
    root.PlayButtonAudio();
    deleteWatchedWordPopupWindow->ShowPopup(
        this,
        [this, word] {
            root.PlayButtonAudio();
            Remove(word);
        },
        nullptr, {word});
}

// The hint count is left alone, in keeping with the question's text that hints are not given back.
// The profile keeps the word until the server answers OK.
void WatchedWordsWindow::Remove(const QString& word)
{
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    agent->Call<Wire::Endpoints::RemoveWatchedWord>(
        Trans::Get(Trans::ServiceCall::SaveData), this,
        [guard = QPointer(this), word](const BaseServerResponse* response) {
            if (!guard)
                return;
            if (response && response->ErrorCode == ErrorCodes::OK) {
                GameScreen::EditSessionProfile([&](Common::UserProfile& profile) {
                    profile.WatchedWords = CommonHelper::RemoveValue(profile.WatchedWords, word);
                });
                guard->RebuildList();
                Tooltip(Trans::Misc::WatchedWordRemoved, ServerTooltip::Types::Normal);
                return;
            }
            guard->root.PlayErrorAudio();
            if (response && response->ErrorCode == ErrorCodes::InvalidOperation)
                Tooltip(Trans::Misc::WatchedWordRemovalFailed, ServerTooltip::Types::Error);
            else
                Net::LogUnexpectedAnswer(response);
        },
        Session::ID(), word);
}

void WatchedWordsWindow::SetHighlight(bool on)
{
    if (hintsButtonHighlighted == on)
        return;
    hintsButtonHighlighted = on;
    Q_EMIT hintsButtonHighlightedChanged();
}

// The wait starts at zero, so the next Update acts at once. Equal counts end on that same frame,
// whatever the step.
void WatchedWordsWindow::StartCounterAnimation(int from, int to)
{
    counterAnimation = CounterAnimation{from, to, from < to ? 1 : -1, 0.0};
}

// Counts the hints one by one. From 20 to 15 it shows 20, 19, 18, 17 and 16 with the highlight on,
// then finds Shown at 15 and ends.
void WatchedWordsWindow::Update(const Ui::Frame& frame)
{
    EscHandlerWindow::Update(frame);
    if (!counterAnimation)
        return;
    CounterAnimation& animation = *counterAnimation;
    animation.WaitSec -= frame.DeltaTime;
    if (animation.WaitSec > 0)
        return;
    // SetHighlight ignores an unchanged value, so switching it off first makes each new number
    // raise the change signal again.
    SetHighlight(false);
    if (animation.Shown == animation.Target) {
        // The last number comes from the profile and not from Target, so a count that changed
        // during the countdown still ends up right.
        availableHintCountText.SetText(QString::number(Session::UserProfile().HintCount));
        counterAnimation.reset();
        return;
    }
    availableHintCountText.SetText(QString::number(animation.Shown));
    SetHighlight(true);
    animation.WaitSec = HIGHLIGHT_DURATION_SEC + 0.01;
    animation.Shown += animation.Step;
}

} // namespace Quibblix::Windows::WatchedWords
