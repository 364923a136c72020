/*
 * Holds the round's counts and the fading points of the last word for the view. Follow sets the
 * counts, WordAccepted starts the points' countdown and Update runs it down.
 */
#include "game/screen/RoundProgress.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

RoundProgress::RoundProgress(const QStringList& wordsTranslations, const QStringList& scoreTranslations)
    : Element(u"RoundProgress"_s), wordsText(wordsTranslations, this), scoreText(scoreTranslations, this)
{
    wordsText.setObjectName(u"ProgressWords"_s);
    scoreText.setObjectName(u"ProgressScore"_s);
    wordsText.SetStringFormatParameters({0, 0});
    scoreText.SetStringFormatParameters({0, 0});
    SetVisible(false);
}

void RoundProgress::Follow(int foundCount, int possibleCount, int scoreSum, int possibleScoreSum)
{
    // Unchanged counts neither format the texts again nor signal.
    if (foundCount == found && possibleCount == possible && scoreSum == score && possibleScoreSum == possibleScore)
        return;
    found = foundCount;
    possible = possibleCount;
    score = scoreSum;
    possibleScore = possibleScoreSum;
    wordsText.SetStringFormatParameters({found, possible});
    scoreText.SetStringFormatParameters({score, possibleScore});
    Q_EMIT countsChanged();
}

void RoundProgress::WordAccepted(int points)
{
    // A new word restarts the full time, replacing points still on show.
    pointsText = u"+"_s + QString::number(points);
    pointsLeftSec = POINTS_SHOWN_SEC;
    Q_EMIT pointsChanged();
}

void RoundProgress::Update(float dt)
{
    if (pointsLeftSec <= 0)
        return;
    // The signal also goes out on the frame that reaches 0, which is how the view learns to hide
    // the points. With 0.25 s left of the 0.5 s fade, the opacity is 0.5.
    pointsLeftSec = qMax(0.0f, pointsLeftSec - dt);
    Q_EMIT pointsChanged();
}

} // namespace Quibblix::GameScreen
