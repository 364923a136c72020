/*
 * Edits a player's word list and hint balance in place. Add and Remove expect the word as
 * Normalize returns it: letters only, so that no comma can split an entry, and in upper case, so
 * that a word has one spelling in the list.
 */
#include "server/economy/WatchedWords.h"

#include "common/CommonHelper.h"

#include <algorithm>

namespace Quibblix::Server::Economy {

using Common::CommonHelper;

std::optional<QString> WatchedWords::Normalize(const QString& word)
{
    const QString upper = word.toUpper();
    if (upper.size() < MIN_LENGTH || upper.size() > MAX_LENGTH
        || !std::all_of(upper.begin(), upper.end(), [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    return upper;
}

ErrorCodes WatchedWords::Add(QString& watchedWords, qint32& hintCount, const QString& normalizedWord)
{
    // The words number one more than the commas, so 99 commas already mean a full list of 100.
    if (CommonHelper::IndexOfValue(watchedWords, normalizedWord) >= 0
        || (!watchedWords.isEmpty() && watchedWords.count(u',') + 1 >= MAX_COUNT))
        return ErrorCodes::InvalidOperation;
    // Checked before anything changes: "APPLE" costs 5, so 5 hints leave 0 and 4 are too few.
    if (hintCount < CostOf(normalizedWord))
        return ErrorCodes::NotEnoughHints;
    watchedWords = CommonHelper::AppendWithValue(watchedWords, normalizedWord);
    hintCount -= CostOf(normalizedWord);
    return ErrorCodes::OK;
}

ErrorCodes WatchedWords::Remove(QString& watchedWords, const QString& normalizedWord)
{
    if (CommonHelper::IndexOfValue(watchedWords, normalizedWord) < 0)
        return ErrorCodes::InvalidOperation;
    watchedWords = CommonHelper::RemoveValue(watchedWords, normalizedWord);
    return ErrorCodes::OK;
}

} // namespace Quibblix::Server::Economy
