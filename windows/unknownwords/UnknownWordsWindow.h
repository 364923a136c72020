#pragma once

#include "common/Languages.h"
#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/InputFieldElement.h"
#include "ui/elements/ListElement.h"
#include "windows/unknownwords/SubmitUnknownWordPopupWindow.h"
#include "windows/unknownwords/WordListSorter.h"

#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <map>
#include <optional>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::UnknownWords {

// Words the dictionary lacks and words it should not hold: the words the game refused during the
// run, per language, to propose after confirming them, and a browser over the whole dictionary of
// the current language with a search that folds accents, to report a word or propose a new one.
class UnknownWordsWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The unknown-words window is made by the scene")
    Q_PROPERTY(Quibblix::Ui::ListElement* RecentWordMultiList READ RecentWordMultiList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* SearchWordInputField READ SearchWordInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ListElement* DictionaryWordMultiList READ DictionaryWordMultiList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonNewWordSubmit READ ButtonNewWordSubmit CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonReportUnwantedWord READ ButtonReportUnwantedWord CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClearList READ ButtonClearList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* RecentWordsText READ RecentWordsText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* NoRecentWordsText READ NoRecentWordsText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* DictionaryText READ DictionaryText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* DictionaryLoadingText READ DictionaryLoadingText CONSTANT)
public:
    static constexpr int MAX_RESULT_COUNT = 100;

    UnknownWordsWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, QObject* parent = nullptr);

    // A word the dictionary refused during play (not one too short), in the language it was played in.
    void AddUnknownWord(Common::Languages language, const QString& word);
    const QStringList& RecentWords(Common::Languages language) { return RecentWordList[language]; }

    using EscHandlerWindow::Show;
    void Show(EscHandlerWindow* caller) override;

    void ButtonNewWordSubmit_Clicked();
    void ButtonReportUnwantedWord_Clicked();
    void ButtonClearList_Clicked();
    void SubmitUnknownWord(const QString& word);

    bool IsSorting() const { return sorter.IsRunning(); }
    const QStringList& AllWordsList() const { return allWordsList; }
    SubmitUnknownWordPopupWindow& SubmitPopupWindow() { return submitPopupWindow; }

    Ui::ListElement* RecentWordMultiList() { return &recentWordMultiList; }
    Ui::InputFieldElement* SearchWordInputField() { return &searchWordInputField; }
    Ui::ListElement* DictionaryWordMultiList() { return &dictionaryWordMultiList; }
    Ui::ButtonElement* ButtonNewWordSubmit() { return &buttonNewWordSubmit; }
    Ui::ButtonElement* ButtonReportUnwantedWord() { return &buttonReportUnwantedWord; }
    Ui::ButtonElement* ButtonClearList() { return &buttonClearList; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* RecentWordsText() { return &recentWordsText; }
    I18n::TranslatedText* NoRecentWordsText() { return &noRecentWordsText; }
    I18n::TranslatedText* DictionaryText() { return &dictionaryText; }
    I18n::TranslatedText* DictionaryLoadingText() { return &dictionaryLoadingText; }

Q_SIGNALS:
    // The view scrolls the browser to the row and gives the search field the focus.
    void dictionaryScrollRequested(int row);
    void searchFieldFocused();

private:
    void StartBuild();
    void ShowBrowser(bool on);
    void ClearSearchAndFocus();
    void SearchWordInputField_Changed();
    void DictionaryWordMultiList_Chosen(int row);
    void RecentWordMultiList_Chosen(int row);
    void FillBrowser();
    void RefreshButtons();
    void RebuildRecentWords();
    QString SearchText() const { return searchWordInputField.Text().toUpper(); }

    Root::ProgramGlobal& root;
    // The refused words of the run, per language, in upper case, each once, in the order first met.
    std::map<Common::Languages, QStringList> RecentWordList;
    // Every word of one dictionary in the browser's order; touched on this thread only once a
    // build has handed it over.
    QStringList allWordsList;
    std::optional<Common::Languages> wordListLanguage;
    WordListSorter sorter;
    SubmitUnknownWordPopupWindow submitPopupWindow;
    Ui::ListElement recentWordMultiList{QStringLiteral("RecentWordMultiList"), this};
    Ui::InputFieldElement searchWordInputField{QStringLiteral("SearchWordInputField"), this};
    Ui::ListElement dictionaryWordMultiList{QStringLiteral("DictionaryWordMultiList"), this};
    Ui::ButtonElement buttonNewWordSubmit;
    Ui::ButtonElement buttonReportUnwantedWord;
    Ui::ButtonElement buttonClearList;
    Ui::ButtonElement buttonClose;
    I18n::TranslatedText headerText;
    I18n::TranslatedText recentWordsText;
    I18n::TranslatedText noRecentWordsText;
    I18n::TranslatedText dictionaryText;
    I18n::TranslatedText dictionaryLoadingText;
};

} // namespace Quibblix::Windows::UnknownWords
