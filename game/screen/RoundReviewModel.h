#pragma once

#include "game/RoundReview.h"
#include "i18n/TranslatedText.h"
#include "ui/elements/Element.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::GameScreen {

// The review side of the round-ended window: the round's words by length, found and missed, and
// in a party of several players who found which. The screen hands it the round's review; the
// view binds to it and reports the player's choices back. A chosen word and the wish to practise
// the missed words leave as signals, which the game screen turns into a definition and a practice.
class RoundReviewModel : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    // The window shows the review rather than the round's result.
    Q_PROPERTY(bool reviewShown READ ReviewShown NOTIFY reviewShownChanged)
    // One map per length, longest first: `length`, then the words `found` and those `missed`, in
    // the review's order, each word a map of `word` (as shown: offensive ones masked), `bare`,
    // `points`, `state` ("found", "missed", "common", "rare"), `roundWord`, `mine`, `unique` and
    // `cells` (per player, the points of that player's find, 0 for none).
    Q_PROPERTY(QVariantList groups READ Groups NOTIFY reviewChanged)
    // The columns of who found what, the player's own first; empty in a round played alone.
    Q_PROPERTY(QStringList players READ Players NOTIFY reviewChanged)
    Q_PROPERTY(bool hasMissedWords READ HasMissedWords NOTIFY reviewChanged)
    // Missed words are told apart as common and rare.
    Q_PROPERTY(bool missedSplit READ MissedSplit NOTIFY reviewChanged)

    Q_PROPERTY(Quibblix::I18n::TranslatedText* TabResult READ TabResult CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TabReview READ TabReview CONSTANT)
    // "{0} letters".
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LengthHeader READ LengthHeader CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Found READ Found CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Missed READ Missed CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Rare READ Rare CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Unique READ Unique CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* RoundWord READ RoundWord CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Points READ Points CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* NoWords READ NoWords CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ButtonPracticeMissedWords READ ButtonPracticeMissedWords CONSTANT)

public:
    RoundReviewModel();

    // letters: the round's letters in the order dealt.
    void Show(const Game::RoundReview& review, const QString& letters);
    void Clear();

    // The view's switch between the result and the review.
    Q_INVOKABLE void ShowReview(bool on);
    Q_INVOKABLE void ChooseWord(const QString& word);
    Q_INVOKABLE void PractiseMissedWords();

    bool ReviewShown() const { return reviewShown; }
    QVariantList Groups() const { return groups; }
    QStringList Players() const;
    bool HasMissedWords() const { return !review.MissedWords.isEmpty(); }
    bool MissedSplit() const;

    I18n::TranslatedText* TabResult() { return &tabResult; }
    I18n::TranslatedText* TabReview() { return &tabReview; }
    I18n::TranslatedText* LengthHeader() { return &lengthHeader; }
    I18n::TranslatedText* Found() { return &found; }
    I18n::TranslatedText* Missed() { return &missed; }
    I18n::TranslatedText* Rare() { return &rare; }
    I18n::TranslatedText* Unique() { return &unique; }
    I18n::TranslatedText* RoundWord() { return &roundWord; }
    I18n::TranslatedText* Points() { return &points; }
    I18n::TranslatedText* NoWords() { return &noWords; }
    I18n::TranslatedText* ButtonPracticeMissedWords() { return &buttonPracticeMissedWords; }

Q_SIGNALS:
    void reviewShownChanged();
    void reviewChanged();
    // The bare word, as the dictionary writes it.
    void wordChosen(const QString& word);
    // The round's letters in the order dealt, and the words nobody found, longest first.
    void practiceAsked(const QString& letters, const QStringList& words);

private:
    Game::RoundReview review;
    QString letters;
    QVariantList groups;
    bool reviewShown = false;
    I18n::TranslatedText tabResult;
    I18n::TranslatedText tabReview;
    I18n::TranslatedText lengthHeader;
    I18n::TranslatedText found;
    I18n::TranslatedText missed;
    I18n::TranslatedText rare;
    I18n::TranslatedText unique;
    I18n::TranslatedText roundWord;
    I18n::TranslatedText points;
    I18n::TranslatedText noWords;
    I18n::TranslatedText buttonPracticeMissedWords;
};

} // namespace Quibblix::GameScreen
