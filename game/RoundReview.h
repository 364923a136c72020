#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Quibblix::Game {

// What a round held, for the player to learn from once it is over: every word found by anybody
// and every word of the letters that nobody found, grouped by length, longest first; and, in a
// party of several players, who found which word, the player's own column first.
class RoundReview {
public:
    enum class Kind {
        Found,
        // Missed, and the language has no list that tells common words from rare ones.
        Missed,
        MissedCommon,
        MissedRare,
    };

    struct Word {
        // As the dictionary writes it: upper case, no decoration.
        QString Bare;
        // Masked when offensive words are hidden.
        QString Shown;
        Kind State = Kind::Missed;
        // What the player's own find earned; for a word the player did not find, what it is worth
        // undecorated.
        int Points = 0;
        bool IsRoundWord = false;
        bool FoundByMe = false;
        // Found by exactly one player of several.
        bool Unique = false;
        // Per column of Players: what that player's find earned, 0 where the player did not find it.
        QList<int> PointsByPlayer;
    };

    struct Group {
        int Length = 0;
        // Found words first, then the common missed ones, then the rare ones; each part in
        // ordinal order.
        QList<Word> Words;
    };

    struct Input {
        // The recorded words of every user of the round (user name → words, decorated), as the
        // server or the offline game answers them.
        QMap<QString, QStringList> UserFoundWords;
        QString MyUserName;
        // The party's players in its order; a name with words but missing here still gets a column.
        QStringList PlayerNames;
        // The word whose letters were dealt.
        QString RoundWord;
        // Every word the dealt letters make, in the round's dictionary.
        QStringList SubWords;
        // The language's common words; none when the language has no such list.
        std::optional<QSet<QString>> CommonWords;
        // The points a recorded word earned in the round, by the round's rules.
        std::function<int(const QString& recordedWord)> Points;
        // A word as the found-words list shows it (offensive ones masked when the player asks).
        std::function<QString(const QString& word)> Shown;
    };

    static RoundReview Build(const Input& input);

    // The player first, then the others in the party's order.
    QStringList Players;
    QList<Group> Groups;
    // Longest first, as listed.
    QStringList MissedWords;
};

} // namespace Quibblix::Game
