#pragma once

#include <QString>
#include <QStringList>

namespace Quibblix::Game {

// What word entry asks of the game screen that owns it.
class IWordEntryOwner {
public:
    virtual ~IWordEntryOwner() = default;
    virtual bool IsRoundPlaying() const = 0;
    // The player's recorded words of the round.
    virtual const QStringList& MyFoundWords() const = 0;
    // A new valid word: online it is sent to the server, offline it is recorded and scored.
    virtual void AddFoundWord() = 0;
    // Offers a word that the dictionary lacks to the unknown-words list, in the current language.
    virtual void AddUnknownWord(const QString& word) = 0;
    // The player's watched words, comma-separated.
    virtual QString WatchedWords() const = 0;
    virtual void ReArrangeButtonLetterPositions() = 0;
    // Enter typed while there is no word to enter: the round-ended window's Continue, when that is
    // shown and enabled.
    virtual void EnterWithoutWord() = 0;
};

} // namespace Quibblix::Game
