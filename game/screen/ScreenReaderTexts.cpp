/*
 * Gives each text spoken on the game screen its name, its place in the object tree and its
 * translations. The constructor pairs every TranslatedText member with a name and looks that name
 * up in the table of SpokenTexts. The two lists are joined by spelling alone, so a text renamed in
 * one must be renamed in the other.
 */
#include "game/screen/ScreenReaderTexts.h"

#include "i18n/PlacedTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

namespace {

// Magyar, English, Deutsch, Espanol.
const std::vector<I18n::PlacedText>& SpokenTexts()
{
    // Built on the first call and kept, so later instances read the same table.
    static const std::vector<I18n::PlacedText> texts = {
        {u"Hinted"_s, {u"segítség"_s, u"hinted"_s, u"Hinweis"_s, u"pista"_s}},
        {u"ExtraLetter"_s, {u"extra betű"_s, u"extra letter"_s, u"Zusatzbuchstabe"_s, u"letra extra"_s}},
        {u"Multiplier"_s, {u"szorzó"_s, u"multiplier"_s, u"Multiplikator"_s, u"multiplicador"_s}},
        {u"TimeLeft"_s, {u"Hátralévő idő"_s, u"Time left"_s, u"Verbleibende Zeit"_s, u"Tiempo restante"_s}},
        {u"LittleTimeLeft"_s, {u"kevés idő maradt"_s, u"little time left"_s, u"wenig Zeit übrig"_s, u"queda poco tiempo"_s}},
        {u"CurrentWord"_s, {u"Jelenlegi szó"_s, u"Current word"_s, u"Aktuelles Wort"_s, u"Palabra actual"_s}},
        {u"ScoreBoard"_s, {u"Eredménytábla"_s, u"Scoreboard"_s, u"Punktetafel"_s, u"Marcador"_s}},
        {u"ScoreBoardMode"_s, {u"Eredménytábla nézete"_s, u"Scoreboard view"_s, u"Ansicht der Punktetafel"_s, u"Vista del marcador"_s}},
        {u"DeleteLetter"_s, {u"Betű törlése"_s, u"Delete letter"_s, u"Buchstabe löschen"_s, u"Borrar letra"_s}},
        {u"Back"_s, {u"Vissza"_s, u"Back"_s, u"Zurück"_s, u"Volver"_s}},
        {u"Help"_s, {u"Súgó"_s, u"Help"_s, u"Hilfe"_s, u"Ayuda"_s}},
    };
    return texts;
}

} // namespace

ScreenReaderTexts::ScreenReaderTexts(QObject* parent) : QObject(parent)
{
    // A new text needs a pair here, a row in SpokenTexts and a member with its property.
    const std::pair<I18n::TranslatedText*, QString> placed[] = {
        {&hinted, u"Hinted"_s},           {&extraLetter, u"ExtraLetter"_s},       {&multiplier, u"Multiplier"_s},
        {&timeLeft, u"TimeLeft"_s},       {&littleTimeLeft, u"LittleTimeLeft"_s}, {&currentWord, u"CurrentWord"_s},
        {&scoreBoard, u"ScoreBoard"_s},   {&scoreBoardMode, u"ScoreBoardMode"_s}, {&deleteLetter, u"DeleteLetter"_s},
        {&back, u"Back"_s},               {&help, u"Help"_s},
    };
    for (const auto& [text, name] : placed) {
        // "Hinted" becomes the object name "ScreenReaderHinted".
        text->setObjectName(u"ScreenReader"_s + name);
        // The parent puts each text among children(), the list that
        // Trans::RefreshTranslatedTextsUnder walks.
        text->setParent(this);
        // A name without a row yields an empty list here, not an error.
        text->SetTranslationList(I18n::TranslationsOf(SpokenTexts(), name));
    }
}

} // namespace Quibblix::GameScreen
