#pragma once

#include "game/ILetterHighlighter.h"
#include "game/ISubWordSource.h"

#include <QString>
#include <QStringList>

namespace Quibblix::Game {

// Helps the player learn the words they watch: once a few words of a round have been entered,
// a watched word that the letters allow lights up; if it is still not entered after a few more,
// the highlight moves on to the next one.
class WordWatcher {
public:
    static constexpr int CHECKS_BEFORE_FIRST_HIGHLIGHT = 3;
    static constexpr int CHECKS_BEFORE_NEXT_HIGHLIGHT = 5;

    WordWatcher(ILetterHighlighter& gameController, const ISubWordSource& currentDictionary);

    // watchedWords: comma-separated, as the profile keeps them.
    void Init(const QString& allLettersInCurrentRound, const QString& watchedWords);
    // Every entered word, whatever its verdict.
    void Check(const QString& word);
    void HighlightFirstWatchedWord();

    const QStringList& WatchedWordsWhichArePossibleNow() const { return watchedWordsWhichArePossibleNow; }
    const QString& HighlightedWatchedWord() const { return highlightedWatchedWord; }
    int CheckCounter() const { return checkCounter; }

private:
    ILetterHighlighter& gameController;
    const ISubWordSource& currentDictionary;
    QStringList watchedWordsWhichArePossibleNow;
    int checkCounter = 0;
    QString highlightedWatchedWord;
};

} // namespace Quibblix::Game
