/*
 * Turns a round's review into maps and lists that the view can bind to, and sends the player's
 * choices back as signals. Show keeps the review itself next to the groups built from it, because
 * the player columns, the missed words and the common/rare split are worked out from it on
 * request. Show and Clear both end in reviewChanged, which covers all of these at once, so the
 * data must be complete before it is emitted. Which side of the window is open is separate state
 * that Show leaves alone.
 */
#include "game/screen/RoundReviewModel.h"

#include "i18n/PlacedTexts.h"
#include "i18n/Trans.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

namespace {

// Magyar, English, Deutsch, Espanol.
const std::vector<I18n::PlacedText>& ReviewTexts()
{
    // Built at the first call and kept, so the constructor's lookups share one table. Each row
    // must keep the four languages in the same order, and its key must match the one the
    // constructor asks for.
    static const std::vector<I18n::PlacedText> texts = {
        {u"TabResult"_s, {u"Eredmény"_s, u"Result"_s, u"Ergebnis"_s, u"Resultado"_s}},
        {u"TabReview"_s, {u"Áttekintés"_s, u"Review"_s, u"Rückblick"_s, u"Repaso"_s}},
        {u"LengthHeader"_s, {u"{0} betű"_s, u"{0} letters"_s, u"{0} Buchstaben"_s, u"{0} letras"_s}},
        {u"Found"_s, {u"megtalálva"_s, u"found"_s, u"gefunden"_s, u"encontrada"_s}},
        {u"Missed"_s, {u"kimaradt"_s, u"missed"_s, u"verpasst"_s, u"no encontrada"_s}},
        {u"Rare"_s, {u"ritka"_s, u"rare"_s, u"selten"_s, u"rara"_s}},
        {u"Unique"_s, {u"csak egy játékos találta"_s, u"found by one player only"_s,
                       u"nur von einem Spieler gefunden"_s, u"solo la encontró un jugador"_s}},
        {u"RoundWord"_s, {u"a kör szava"_s, u"the round's word"_s, u"das Wort der Runde"_s, u"la palabra de la ronda"_s}},
        {u"Points"_s, {u"pont"_s, u"points"_s, u"Punkte"_s, u"puntos"_s}},
        {u"NoWords"_s, {u"Ebben a körben nem volt szó."_s, u"This round had no words."_s,
                        u"Diese Runde hatte keine Wörter."_s, u"Esta ronda no tuvo palabras."_s}},
        {u"ButtonPracticeMissedWords"_s,
         {u"Gyakorold a kimaradt szavakat"_s, u"Practise the missed words"_s, u"Verpasste Wörter üben"_s,
          u"Practica las palabras no encontradas"_s}},
    };
    return texts;
}

QString StateName(Game::RoundReview::Kind kind)
{
    // These names are what the view compares with, so a change here needs the same change there.
    // The switch has no default, which lets the compiler warn about a new kind; a value outside
    // the enum falls through to "missed".
    switch (kind) {
    case Game::RoundReview::Kind::Found:
        return u"found"_s;
    case Game::RoundReview::Kind::Missed:
        return u"missed"_s;
    case Game::RoundReview::Kind::MissedCommon:
        return u"common"_s;
    case Game::RoundReview::Kind::MissedRare:
        return u"rare"_s;
    }
    return u"missed"_s;
}

QVariantMap WordMap(const Game::RoundReview::Word& word)
{
    // One cell per player in the order of PointsByPlayer, which has to match the order of the
    // player columns.
    QVariantList cells;
    for (const int points : word.PointsByPlayer)
        cells.append(points);
    return {{u"word"_s, word.Shown},   {u"bare"_s, word.Bare},           {u"points"_s, word.Points},
            {u"state"_s, StateName(word.State)}, {u"roundWord"_s, word.IsRoundWord}, {u"mine"_s, word.FoundByMe},
            {u"unique"_s, word.Unique}, {u"cells"_s, cells}};
}

} // namespace

RoundReviewModel::RoundReviewModel()
    : Element(u"RoundReview"_s),
      tabResult(I18n::TranslationsOf(ReviewTexts(), u"TabResult"_s), this),
      tabReview(I18n::TranslationsOf(ReviewTexts(), u"TabReview"_s), this),
      lengthHeader(I18n::TranslationsOf(ReviewTexts(), u"LengthHeader"_s), this),
      found(I18n::TranslationsOf(ReviewTexts(), u"Found"_s), this),
      missed(I18n::TranslationsOf(ReviewTexts(), u"Missed"_s), this),
      rare(I18n::TranslationsOf(ReviewTexts(), u"Rare"_s), this),
      unique(I18n::TranslationsOf(ReviewTexts(), u"Unique"_s), this),
      roundWord(I18n::TranslationsOf(ReviewTexts(), u"RoundWord"_s), this),
      points(I18n::TranslationsOf(ReviewTexts(), u"Points"_s), this),
      noWords(I18n::TranslationsOf(ReviewTexts(), u"NoWords"_s), this),
      buttonPracticeMissedWords(I18n::TranslationsOf(ReviewTexts(), u"ButtonPracticeMissedWords"_s), this)
{
    // The name is set for this text alone; the others are reached through their properties.
    buttonPracticeMissedWords.setObjectName(u"ButtonPracticeMissedWords"_s);
    SetVisible(false);
}

void RoundReviewModel::Show(const Game::RoundReview& value, const QString& dealtLetters)
{
    review = value;
    letters = dealtLetters;
    groups.clear();
    for (const Game::RoundReview::Group& group : review.Groups) {
        // Each group is split in two while the order within each part is kept. Everything that is
        // not Found, common and rare misses included, lands in missed: Found, MissedRare, Found
        // gives two found and one missed.
        QVariantList found;
        QVariantList missed;
        for (const Game::RoundReview::Word& word : group.Words)
            (word.State == Game::RoundReview::Kind::Found ? found : missed).append(WordMap(word));
        groups.append(QVariantMap{{u"length"_s, group.Length}, {u"found"_s, found}, {u"missed"_s, missed}});
    }
    // A language change skips what is hidden: the texts catch up when the review appears.
    const bool appears = !Visible();
    // Visibility was read before this line, since afterwards it would be true in every case and
    // the texts would be refreshed for each new review.
    SetVisible(true);
    if (appears)
        I18n::Trans::RefreshTranslatedTextsUnder(this);
    Q_EMIT reviewChanged();
}

void RoundReviewModel::Clear()
{
    review = {};
    letters.clear();
    groups.clear();
    SetVisible(false);
    // Show does not reset the switch, so without this a review left open would still be on when
    // the next one appears.
    ShowReview(false);
    Q_EMIT reviewChanged();
}

void RoundReviewModel::ShowReview(bool on)
{
    // The review cannot be switched on while the element is hidden, so Show has to come first.
    // Switching it off works at any time.
    if (Change(reviewShown, on && Visible()))
        Q_EMIT reviewShownChanged();
}

void RoundReviewModel::ChooseWord(const QString& word)
{
    // An empty word is ignored, so receivers of the signal can rely on having one to look up.
    if (!word.isEmpty())
        Q_EMIT wordChosen(word);
}

void RoundReviewModel::PractiseMissedWords()
{
    if (!HasMissedWords())
        return;
    // Copies: the practice this starts clears the review while its receivers still read them.
    const QString dealt = letters;
    const QStringList missed = review.MissedWords;
    Q_EMIT practiceAsked(dealt, missed);
}

QStringList RoundReviewModel::Players() const
{
    // With a single player the columns would tell nothing, so one name gives an empty list and two
    // or more are passed on whole.
    return review.Players.size() > 1 ? review.Players : QStringList();
}

bool RoundReviewModel::MissedSplit() const
{
    // One common or rare word is enough. If every missed word is plain Missed, or there are none,
    // the view has no split to show.
    for (const Game::RoundReview::Group& group : review.Groups) {
        for (const Game::RoundReview::Word& word : group.Words) {
            if (word.State == Game::RoundReview::Kind::MissedCommon || word.State == Game::RoundReview::Kind::MissedRare)
                return true;
        }
    }
    return false;
}

} // namespace Quibblix::GameScreen
