#pragma once

#include <QString>
#include <QStringList>

namespace Quibblix::Common {
class AnagramDictionary;
}

namespace Quibblix::Server {

// Why a found word was refused, or that it counts.
enum class WordVerdict {
    Accepted,
    RoundNotPlaying,
    NotAlive,
    BadDecoration,
    MultiplierUsed,
    TooShort,
    NotFromLetters,
    NotInDictionary,
    AlreadyFound,
};

// A decorated word as a player sends it: upper-case letters of the round, at most one lower-case
// letter standing for the player's extra letter, and a trailing digit when the multiplier is used.
struct DecoratedWord {
    QString Bare;
    int Multiplier = 1;
    bool UsesExtraLetter = false;
};

struct WordCheck {
    WordVerdict Verdict = WordVerdict::BadDecoration;
    DecoratedWord Word;
    int Score = 0;
    // The word uses every letter of the round.
    bool IsLongestWord = false;
};

// Longer than any round's letters plus the extra item and a digit: refused before any other work.
inline constexpr int MAX_DECORATED_WORD_LENGTH = 64;

// The checks that depend only on the word, the round and the player: decorations against the
// player's item (extraItem: "", one upper-case letter or one digit), the letters, the dictionary
// and the player's words of the round (decorated, as they were accepted). The caller checks the
// party's state and the player's life first.
WordCheck CheckFoundWord(const QString& decorated, const QString& letters, const QString& extraItem,
                         bool multiplierUsedThisRound, const QStringList& foundWords,
                         const Common::AnagramDictionary& dictionary);

// Length squared times the multiplier; a word of every letter of the round counts double.
int ScoreOf(const DecoratedWord& word, bool isLongestWord);

} // namespace Quibblix::Server
