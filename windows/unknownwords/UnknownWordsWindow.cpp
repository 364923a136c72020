/*
 * Lets the player browse the current dictionary, report a word in it and propose words it lacks.
 * Show starts a background sort when the held list is not in the session's language; the callback
 * stores the list and swaps the loading text for the browser. From then on a change of the search
 * text refills the rows, and the selected row decides whether reporting or proposing is offered.
 * Proposals pass through the confirmation popup, reports do not, and both end in
 * SubmitUnknownWord.
 */
#include "windows/unknownwords/UnknownWordsWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/AnswerLog.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerTooltip.h"
#include "windows/unknownwords/StringOrderingHelper.h"
#include "windows/unknownwords/UnknownWordsTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::UnknownWords {

using Common::Languages;
using Common::Responses::BaseServerResponse;
using I18n::Trans;
using Root::Session;

UnknownWordsWindow::UnknownWordsWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, QObject* parent)
    : EscHandlerWindow(loop, parent),
      root(root),
      sorter(this),
      submitPopupWindow(root, loop, this),
      buttonNewWordSubmit(u"ButtonNewWordSubmit"_s, UnknownWordsTranslations(u"ButtonNewWordSubmit"_s), this),
      buttonReportUnwantedWord(u"ButtonReportUnwantedWord"_s, UnknownWordsTranslations(u"ButtonReportUnwantedWord"_s), this),
      buttonClearList(u"ButtonClearList"_s, UnknownWordsTranslations(u"ButtonClearList"_s), this),
      buttonClose(u"ButtonClose"_s, UnknownWordsTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"UnknownWordsWindow"_s);
    Lobby::PlaceTexts(this, {
        {&headerText, u"HeaderText"_s},
        {&recentWordsText, u"RecentWordsText"_s},
        {&noRecentWordsText, u"NoRecentWordsText"_s},
        {&dictionaryText, u"DictionaryText"_s},
        {&dictionaryLoadingText, u"DictionaryLoadingText"_s},
    }, UnknownWordsTranslations);
    connect(&searchWordInputField, &Ui::InputFieldElement::textChanged, this, &UnknownWordsWindow::SearchWordInputField_Changed);
    connect(&dictionaryWordMultiList, &Ui::ListElement::chosen, this, &UnknownWordsWindow::DictionaryWordMultiList_Chosen);
    connect(&recentWordMultiList, &Ui::ListElement::chosen, this, &UnknownWordsWindow::RecentWordMultiList_Chosen);
    connect(&buttonNewWordSubmit, &Ui::ButtonElement::clicked, this, &UnknownWordsWindow::ButtonNewWordSubmit_Clicked);
    connect(&buttonReportUnwantedWord, &Ui::ButtonElement::clicked, this, &UnknownWordsWindow::ButtonReportUnwantedWord_Clicked);
    connect(&buttonClearList, &Ui::ButtonElement::clicked, this, &UnknownWordsWindow::ButtonClearList_Clicked);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &UnknownWordsWindow::Close);
    ShowBrowser(false);
}

// Compares in upper case, so ker and KER are one entry and a word refused twice is listed once.
// The visible list is not rebuilt here; Show does that.
void UnknownWordsWindow::AddUnknownWord(Languages language, const QString& word)
{
    const QString upper = word.toUpper();
    QStringList& words = RecentWordList[language];
    if (!words.contains(upper))
        words.append(upper);
}

// A failed build leaves no language behind, which differs from any session language, so the next
// Show tries the build again.
void UnknownWordsWindow::Show(EscHandlerWindow* caller)
{
    EscHandlerWindow::Show(caller);
    Trans::RefreshTranslatedTextsUnder(this);
    ClearSearchAndFocus();
    buttonReportUnwantedWord.SetVisible(false);
    if (sorter.IsRunning()) {
        // The build under way shows the browser when it ends; a second one would sort the same list.
        ShowBrowser(false);
    } else if (wordListLanguage != Session::Language()) {
        ShowBrowser(false);
        StartBuild();
    } else {
        ShowBrowser(true);
        FillBrowser();
    }
    RebuildRecentWords();
}

// Without a dictionary nothing starts, and the loading text stays up until a later Show.
void UnknownWordsWindow::StartBuild()
{
    const Common::AnagramDictionary* dictionary = root.CurrentAnagramDictionary();
    if (!dictionary)
        return;
    sorter.Start(*dictionary, [this](QStringList words, std::optional<Languages> language) {
        // The list goes in before the search is cleared, because clearing the text can come back
        // through SearchWordInputField_Changed and fill the browser at once. The sorter no longer
        // counts as running by then.
        allWordsList = std::move(words);
        wordListLanguage = language;
        ClearSearchAndFocus();
        ShowBrowser(true);
        FillBrowser();
    });
}

void UnknownWordsWindow::ShowBrowser(bool on)
{
    dictionaryWordMultiList.SetVisible(on);
    dictionaryLoadingText.SetVisible(!on);
}

void UnknownWordsWindow::ClearSearchAndFocus()
{
    searchWordInputField.SetText(QString());
    Q_EMIT searchFieldFocused();
}

void UnknownWordsWindow::SearchWordInputField_Changed()
{
    const QString upper = SearchText();
    if (upper != searchWordInputField.Text()) {
        // Comes back here with the upper-case text.
        searchWordInputField.SetText(upper);
        return;
    }
    // While a build runs the rows are left alone; its callback clears the search and fills the
    // browser itself, so text typed in the meantime is dropped.
    if (!sorter.IsRunning())
        FillBrowser();
}

// Shows a slice of the sorted list that begins at the position found for the search, and selects
// the row that equals it. A negative position empties the list and selects nothing.
void UnknownWordsWindow::FillBrowser()
{
    const QString typed = SearchText();
    const QString s = typed.isEmpty() ? u"A"_s : typed;
    QStringList rows;
    int selected = -1;
    const qsizetype i = StringOrderingHelper::FindPosition(allWordsList, s);
    if (i >= 0) {
        // Near the end fewer rows remain: with 250 words, position 20 gives 100 rows and position
        // 200 gives 50.
        const qsizetype n = std::min(allWordsList.size() - i, qsizetype(MAX_RESULT_COUNT));
        rows = allWordsList.mid(i, n);
        // Twins such as KER and KÉR fold alike: only the word itself counts as found.
        selected = int(rows.indexOf(s));
    }
    dictionaryWordMultiList.SetItems(rows);
    dictionaryWordMultiList.SetCurrentIndex(selected);
    if (!rows.isEmpty())
        Q_EMIT dictionaryScrollRequested(std::max(selected, 0));
    RefreshButtons();
}

// Proposing and reporting exclude each other. If KÉR is in the dictionary, searching for it offers
// the report; if not, the proposal. A lone X that is no word shows the proposal button disabled,
// since two letters are the least. The list's current index must be set before this runs.
void UnknownWordsWindow::RefreshButtons()
{
    const bool longEnough = SearchText().size() > 1;
    const bool isDictionaryWord = dictionaryWordMultiList.CurrentIndex() >= 0;
    buttonNewWordSubmit.SetVisible(!isDictionaryWord);
    buttonNewWordSubmit.SetInteractable(longEnough);
    buttonReportUnwantedWord.SetVisible(longEnough && isDictionaryWord);
}

void UnknownWordsWindow::DictionaryWordMultiList_Chosen(int row)
{
    // The chosen word becomes the search, so that what a report sends is the word shown chosen.
    searchWordInputField.SetText(dictionaryWordMultiList.Items().at(row));
    RefreshButtons();
}

void UnknownWordsWindow::RecentWordMultiList_Chosen(int row)
{
    root.PlayButtonAudio();
    submitPopupWindow.ShowPopup(this, recentWordMultiList.Items().at(row), [this](const QString& word) { SubmitUnknownWord(word); });
}

void UnknownWordsWindow::ButtonNewWordSubmit_Clicked()
{
    if (SearchText().size() <= 1)
        return;
    root.PlayButtonAudio();
    submitPopupWindow.ShowPopup(this, SearchText(), [this](const QString& word) { SubmitUnknownWord(word); });
}

// Reports go out by the same call as proposals, marked by a leading asterisk: KÉR is sent as *KÉR.
void UnknownWordsWindow::ButtonReportUnwantedWord_Clicked()
{
    if (SearchText().size() <= 1)
        return;
    SubmitUnknownWord(u"*"_s + SearchText());
}

// Empties the session language's list alone; words refused in other languages stay.
void UnknownWordsWindow::ButtonClearList_Clicked()
{
    RecentWordList[Session::Language()].clear();
    RebuildRecentWords();
    root.PlayButtonAudio();
}

void UnknownWordsWindow::RebuildRecentWords()
{
    const QStringList& words = RecentWordList[Session::Language()];
    recentWordMultiList.SetItems(words);
    recentWordMultiList.SetCurrentIndex(-1);
    noRecentWordsText.SetVisible(words.isEmpty());
    buttonClearList.SetVisible(!words.isEmpty());
}

// The recent list changes after an OK answer and not before, so a failed call leaves the word
// there to be tried again.
void UnknownWordsWindow::SubmitUnknownWord(const QString& word)
{
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    const QString w = word.toUpper();
    // Kept with the request, so that the answer removes the word from the list it was sent for
    // even if the session language has changed since.
    const Languages language = Session::Language();
    agent->Call<Wire::Endpoints::AddUnknownWords>(
        Trans::Get(Trans::ServiceCall::SaveData), this, Common::Requests::UnknownWordsRequest(language, QStringList{w}),
        [guard = QPointer(this), w, language](const BaseServerResponse* response) {
            // The answer can arrive after the window is destroyed; the guard is then null.
            if (!guard || !Net::IsOKOrLogged(response))
                return;
            guard->RecentWordList[language].removeAll(w);
            guard->RebuildRecentWords();
            if (Net::ServerTooltip* tooltip = Net::ServerTooltip::The())
                tooltip->Show(Trans::Get(Trans::Misc::UnknownWordAdded), Net::ServerTooltip::Types::Normal, u"AddUnknownWord"_s);
            if (guard->searchWordInputField.Visible() && guard->IsShown())
                guard->ClearSearchAndFocus();
        },
        Session::ID());
}

} // namespace Quibblix::Windows::UnknownWords
