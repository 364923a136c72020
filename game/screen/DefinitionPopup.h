#pragma once

#include "common/WordDefinitions.h"
#include "i18n/TranslatedText.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/Element.h"

#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <array>
#include <vector>

namespace Quibblix::GameScreen {

// The meaning of a word over the game screen: busy while it is looked up, then the word's parts of
// speech with their numbered senses, or that none was found; in a language without definitions of
// its own, a line and a button to the word's page of the online dictionary.
class DefinitionPopup : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(QString word READ Word NOTIFY contentChanged)
    Q_PROPERTY(bool busy READ Busy NOTIFY contentChanged)
    // One map per part of speech: partOfSpeech (its name in the current language), lemma (the word
    // it is a form of, empty for the word itself) and senses (a list of texts, the commonest first).
    Q_PROPERTY(QVariantList meanings READ Meanings NOTIFY contentChanged)
    Q_PROPERTY(bool notFound READ NotFound NOTIFY contentChanged)
    Q_PROPERTY(bool pageOffered READ PageOffered NOTIFY contentChanged)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* busyText READ BusyText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* notFoundText READ NotFoundText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* pageText READ PageText CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonOpenPage READ ButtonOpenPage CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonClose READ ButtonClose CONSTANT)
public:
    DefinitionPopup();

    void ShowBusy(const QString& shownWord);
    // The answer for the word shown; an answer for another word is late and dropped.
    void ShowMeanings(const QString& answeredWord, const std::vector<Common::WordMeaning>& found);
    void ShowPage(const QString& shownWord);
    void Close();

    QString Word() const { return word; }
    bool Busy() const { return state == States::Busy; }
    QVariantList Meanings() const { return meanings; }
    bool NotFound() const { return state == States::Meanings && meanings.isEmpty(); }
    bool PageOffered() const { return state == States::Page; }
    I18n::TranslatedText* BusyText() { return &busyText; }
    I18n::TranslatedText* NotFoundText() { return &notFoundText; }
    I18n::TranslatedText* PageText() { return &pageText; }
    Ui::ButtonElement* ButtonOpenPage() { return &buttonOpenPage; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }

    Q_SIGNAL void contentChanged();

private:
    enum class States { Busy, Meanings, Page };
    void Show(const QString& shownWord, States newState);
    QString PartOfSpeechName(const QString& letter) const;

    QString word;
    States state = States::Busy;
    QVariantList meanings;
    I18n::TranslatedText busyText;
    I18n::TranslatedText notFoundText;
    I18n::TranslatedText pageText;
    // Noun, verb, adjective, adverb (n, v, a, r), each in the four languages.
    std::array<QStringList, 4> partOfSpeechNames;
    Ui::ButtonElement buttonOpenPage;
    Ui::ButtonElement buttonClose;
};

} // namespace Quibblix::GameScreen
