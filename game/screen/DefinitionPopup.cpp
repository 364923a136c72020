/*
 * Holds what the definition popup shows as one word, one state and a list of meanings. ShowBusy
 * opens it for a word and ShowMeanings later fills in the answer, while ShowPage offers the online
 * page instead. The properties busy, notFound and pageOffered derive from that state, so one
 * contentChanged signal serves them together.
 */
#include "game/screen/DefinitionPopup.h"

#include "game/screen/DefinitionPopupTexts.h"
#include "i18n/Trans.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

namespace {

// The position of a letter here is also its index in partOfSpeechNames, so the two arrays must
// keep the same order.
constexpr std::array<QStringView, 4> PART_LETTERS{u"n", u"v", u"a", u"r"};

} // namespace

DefinitionPopup::DefinitionPopup()
    : Element(u"DefinitionPopup"_s),
      busyText(DefinitionPopupTranslations(u"DefinitionLookingUp"_s)),
      notFoundText(DefinitionPopupTranslations(u"DefinitionNotFound"_s)),
      pageText(DefinitionPopupTranslations(u"DefinitionOnTheWiki"_s)),
      buttonOpenPage(u"ButtonDefinitionOpenPage"_s, DefinitionPopupTranslations(u"ButtonDefinitionOpenPage"_s)),
      buttonClose(u"ButtonDefinitionClose"_s, DefinitionPopupTranslations(u"ButtonDefinitionClose"_s))
{
    for (size_t i = 0; i < PART_LETTERS.size(); ++i)
        partOfSpeechNames[i] = DefinitionPopupTranslations(u"PartOfSpeech_"_s + PART_LETTERS[i].toString());
    // As children the texts are reached by the refresh in Show. Being members, they are destroyed
    // before the QObject base and leave its child list in time.
    for (I18n::TranslatedText* text : {&busyText, &notFoundText, &pageText})
        text->setParent(this);
    buttonOpenPage.setParent(this);
    buttonClose.setParent(this);
    SetVisible(false);
}

void DefinitionPopup::Show(const QString& shownWord, States newState)
{
    word = shownWord;
    state = newState;
    meanings.clear();
    buttonOpenPage.SetVisible(newState == States::Page);
    SetVisible(true);
    // Its texts were passed over by language changes while it was hidden.
    I18n::Trans::RefreshTranslatedTextsUnder(this);
    Q_EMIT contentChanged();
}

void DefinitionPopup::ShowBusy(const QString& shownWord) { Show(shownWord, States::Busy); }

void DefinitionPopup::ShowPage(const QString& shownWord) { Show(shownWord, States::Page); }

void DefinitionPopup::ShowMeanings(const QString& answeredWord, const std::vector<Common::WordMeaning>& found)
{
    // An answer counts only while the popup still waits for that very word; after Close, or once
    // another word is shown, it is dropped.
    if (!Visible() || state != States::Busy || answeredWord != word)
        return;
    state = States::Meanings;
    // The comparison is made in lower case: for HOUSES a lemma "house" is passed on, while for
    // HOUSE it becomes empty.
    const QString ownLemma = word.toLower();
    for (const Common::WordMeaning& meaning : found)
        meanings.append(QVariantMap{{u"partOfSpeech"_s, PartOfSpeechName(meaning.PartOfSpeech)},
                                    {u"lemma"_s, meaning.Lemma == ownLemma ? QString() : meaning.Lemma},
                                    {u"senses"_s, meaning.Senses}});
    Q_EMIT contentChanged();
}

void DefinitionPopup::Close()
{
    SetVisible(false);
    word.clear();
    meanings.clear();
    state = States::Busy;
    Q_EMIT contentChanged();
}

QString DefinitionPopup::PartOfSpeechName(const QString& letter) const
{
    // The letter itself is the fallback, both for an unlisted part of speech and for a language
    // without a name in the list.
    for (size_t i = 0; i < PART_LETTERS.size(); ++i)
        if (letter == PART_LETTERS[i])
            return partOfSpeechNames[i].value(static_cast<int>(I18n::Trans::CurrentLanguage()), letter);
    return letter;
}

} // namespace Quibblix::GameScreen
