#pragma once

#include "net/wire/ErrorCodes.h"

#include <QString>
#include <optional>

namespace Quibblix::Server::Economy {

using Common::Responses::ErrorCodes;

// A player's watched words, the comma-separated text of the profile, and the hints they cost.
class WatchedWords {
public:
    static constexpr qsizetype MIN_LENGTH = 2;
    static constexpr qsizetype MAX_LENGTH = 24;
    // Keeps the profile, which travels with many answers, small.
    static constexpr qsizetype MAX_COUNT = 100;

    // The word in upper case when it is letters only and of a watchable length.
    static std::optional<QString> Normalize(const QString& word);

    // Watching costs one hint per letter. Refused: a word already watched or one too many
    // (InvalidOperation), too few hints (NotEnoughHints); a refusal changes nothing.
    static ErrorCodes Add(QString& watchedWords, qint32& hintCount, const QString& normalizedWord);
    // InvalidOperation when the word is not watched. The hints paid are not given back.
    static ErrorCodes Remove(QString& watchedWords, const QString& normalizedWord);

    static qint32 CostOf(const QString& normalizedWord) { return qint32(normalizedWord.size()); }
};

} // namespace Quibblix::Server::Economy
