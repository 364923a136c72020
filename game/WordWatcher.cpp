/*
 * Reduces the watched words to those the round's letters allow, then counts the entered words to
 * decide when one lights up. Init fills the list and restarts the count, and Check drops entered
 * words from it. The first word of the list is the one highlighted, so moving on means rotating
 * the list.
 */
#include "game/WordWatcher.h"

#include "common/Log.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

WordWatcher::WordWatcher(ILetterHighlighter& gameController, const ISubWordSource& currentDictionary)
    : gameController(gameController), currentDictionary(currentDictionary)
{
}

void WordWatcher::Init(const QString& allLettersInCurrentRound, const QString& watchedWords)
{
    watchedWordsWhichArePossibleNow.clear();
    if (allLettersInCurrentRound.isEmpty() || watchedWords.isEmpty())
        return;
    const QStringList watched = watchedWords.split(u',');
    const QStringList subWords = currentDictionary.GetSubWordsOf(allLettersInCurrentRound);
    if (subWords.isEmpty())
        return;
    for (const QString& subWord : subWords) {
        // The comparison is exact, so case and blanks count; the result keeps the dictionary's
        // order, not that of the watched words.
        for (const QString& piece : watched) {
            if (piece == subWord)
                watchedWordsWhichArePossibleNow.append(subWord);
        }
    }
    checkCounter = 0;
    highlightedWatchedWord.clear();
    Common::Log::Info(u"WordWatcher.Init() watchedWordsWhichArePossibleNow='%1'"_s.arg(
        watchedWordsWhichArePossibleNow.join(u", "_s)));
}

void WordWatcher::Check(const QString& word)
{
    ++checkCounter;
    watchedWordsWhichArePossibleNow.removeOne(word);
    if (watchedWordsWhichArePossibleNow.isEmpty() || word.isEmpty())
        return;
    if (word == highlightedWatchedWord) {
        watchedWordsWhichArePossibleNow.removeOne(word);
        highlightedWatchedWord.clear();
        gameController.HighlightButtonLetters(QString());
        checkCounter = 0;
        return;
    }
    if (highlightedWatchedWord.isEmpty()) {
        // After Init the third call is the first that can highlight, as the counter goes up before
        // this test.
        if (checkCounter >= CHECKS_BEFORE_FIRST_HIGHLIGHT)
            HighlightFirstWatchedWord();
        return;
    }
    if (watchedWordsWhichArePossibleNow.size() >= 2 && checkCounter >= CHECKS_BEFORE_NEXT_HIGHLIGHT) {
        // With A lit, A, B, C becomes B, C, A and B lights up; a single word has no successor and
        // stays lit.
        watchedWordsWhichArePossibleNow.removeOne(highlightedWatchedWord);
        watchedWordsWhichArePossibleNow.append(highlightedWatchedWord);
        HighlightFirstWatchedWord();
    }
}

void WordWatcher::HighlightFirstWatchedWord()
{
    // Restarting here gives each highlight five checks of its own before it moves on.
    checkCounter = 0;
    highlightedWatchedWord.clear();
    if (watchedWordsWhichArePossibleNow.isEmpty())
        return;
    highlightedWatchedWord = watchedWordsWhichArePossibleNow.first();
    gameController.HighlightButtonLetters(highlightedWatchedWord);
}

} // namespace Quibblix::Game
