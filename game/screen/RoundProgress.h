#pragma once

#include "i18n/TranslatedText.h"
#include "ui/elements/Element.h"

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::GameScreen {

// How far the player is in the round: words found of the words the letters allow, and score of
// the score they allow, with the points of the last accepted word shown briefly beside it. The
// screen works the counts out; this part only holds them for the view, in the current language.
class RoundProgress : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    // "Words: 3/45" and "Score: 57/1234".
    Q_PROPERTY(Quibblix::I18n::TranslatedText* wordsText READ WordsText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* scoreText READ ScoreText CONSTANT)
    // The share of the possible words found, 0 to 1.
    Q_PROPERTY(qreal wordsFraction READ WordsFraction NOTIFY countsChanged)
    // "+25": the points of the last accepted word, shown for POINTS_SHOWN_SEC, rising a little as
    // they fade over the last POINTS_FADE_SEC.
    Q_PROPERTY(QString pointsText READ PointsText NOTIFY pointsChanged)
    Q_PROPERTY(bool pointsVisible READ PointsVisible NOTIFY pointsChanged)
    Q_PROPERTY(qreal pointsOpacity READ PointsOpacity NOTIFY pointsChanged)
    // 0 where the points appear, 1 at the end of their rise.
    Q_PROPERTY(qreal pointsRise READ PointsRise NOTIFY pointsChanged)
public:
    static constexpr float POINTS_SHOWN_SEC = 1.2f;
    static constexpr float POINTS_FADE_SEC = 0.5f;

    RoundProgress(const QStringList& wordsTranslations, const QStringList& scoreTranslations);

    void Follow(int found, int possible, int score, int possibleScore);
    void WordAccepted(int points);
    // Every frame: the points fade by the frame loop's time, so that tests step them.
    void Update(float dt);

    I18n::TranslatedText* WordsText() { return &wordsText; }
    I18n::TranslatedText* ScoreText() { return &scoreText; }
    qreal WordsFraction() const { return possible > 0 ? qMin(1.0, qreal(found) / possible) : 0.0; }
    QString PointsText() const { return pointsText; }
    bool PointsVisible() const { return pointsLeftSec > 0; }
    qreal PointsOpacity() const { return qBound(0.0, qreal(pointsLeftSec / POINTS_FADE_SEC), 1.0); }
    qreal PointsRise() const { return 1.0 - PointsOpacity(); }
    int Found() const { return found; }
    int Possible() const { return possible; }
    int Score() const { return score; }
    int PossibleScore() const { return possibleScore; }

    Q_SIGNAL void countsChanged();
    Q_SIGNAL void pointsChanged();

private:
    I18n::TranslatedText wordsText;
    I18n::TranslatedText scoreText;
    QString pointsText;
    float pointsLeftSec = 0;
    int found = 0;
    int possible = 0;
    int score = 0;
    int possibleScore = 0;
};

} // namespace Quibblix::GameScreen
