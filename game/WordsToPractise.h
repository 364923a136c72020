#pragma once

#include "game/ISubWordSource.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Quibblix::Game {

// A practice round on the letters of a round already played, where only some of its words count:
// the words a player missed, to be learnt.
struct WordsToPractise {
    // The letters to deal, upper case: those of the round with the extra letter the player brought.
    QString Letters;
    // Bare and upper case, each once, in the order given; every one a word of the dictionary made
    // of Letters, so that each can be found and the progress can reach all of them.
    QStringList Words;

    // lettersInOriginalOrder: the round's letters as dealt, with the player's extra letter or
    // multiplier after them (a multiplier is no letter and is dropped). Words are taken decorated
    // or bare. Nothing when the letters cannot be dealt or none of the words can be found in them.
    static std::optional<WordsToPractise> From(const QString& lettersInOriginalOrder, const QStringList& words,
                                               const ISubWordSource& dictionary);
};

} // namespace Quibblix::Game
