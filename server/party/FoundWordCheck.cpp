/*
 * Judges a word that a player sends and scores it when it counts. Decode turns the decorated text
 * into a bare word plus the item it uses; CheckFoundWord then goes through its checks in order and
 * stops at the first refusal, so the dictionary sees only words that passed the earlier ones.
 * Nothing here keeps state: the player's item, words and used multiplier come in as arguments.
 */
#include "server/party/FoundWordCheck.h"

#include "common/AnagramDictionary.h"
#include "common/Party.h"
#include "common/WordScore.h"

#include <QHash>
#include <optional>

namespace Quibblix::Server {

namespace {

bool IsMultiplierDigit(QChar c) { return c >= u'2' && c <= u'9'; }

std::optional<DecoratedWord> Decode(const QString& decorated, const QString& extraItem)
{
    if (decorated.isEmpty() || decorated.size() > MAX_DECORATED_WORD_LENGTH)
        return std::nullopt;
    DecoratedWord word;
    QString body = decorated;
    // With the item 3, "CATS3" gives the bare word CATS and multiplier 3; "CATS4", or a digit
    // without such an item, is refused.
    if (body.back().isDigit()) {
        if (extraItem.size() != 1 || !IsMultiplierDigit(extraItem.front()) || body.back() != extraItem.front())
            return std::nullopt;
        word.Multiplier = body.back().digitValue();
        body.chop(1);
        if (body.isEmpty())
            return std::nullopt;
    }
    const bool hasExtraLetter = extraItem.size() == 1 && extraItem.front().isUpper();
    for (const QChar c : body) {
        if (c.isUpper())
            continue;
        // With the item A, "CaTS" passes and its bare word is CATS; a second lower-case letter, or
        // one other than a, is refused.
        if (!c.isLower() || word.UsesExtraLetter || !hasExtraLetter || c.toUpper() != extraItem.front())
            return std::nullopt;
        word.UsesExtraLetter = true;
    }
    word.Bare = body.toUpper();
    return word;
}

// The upper-case letters of the decorated word come from the round's letters, each at most as often.
bool IsMadeOfLetters(const QString& decorated, const QString& letters)
{
    QHash<QChar, int> left;
    for (const QChar c : letters)
        ++left[c];
    for (const QChar c : decorated) {
        // A letter the round lacks starts at 0 and falls to -1. Lower-case letters and the digit
        // are skipped, since Decode has already matched them to the player's item.
        if (c.isUpper() && --left[c] < 0)
            return false;
    }
    return true;
}

} // namespace

int ScoreOf(const DecoratedWord& word, bool isLongestWord)
{
    return Common::WordScore::Online(word.Bare.size(), word.Multiplier, isLongestWord);
}

WordCheck CheckFoundWord(const QString& decorated, const QString& letters, const QString& extraItem,
                         bool multiplierUsedThisRound, const QStringList& foundWords,
                         const Common::AnagramDictionary& dictionary)
{
    WordCheck check;
    const std::optional<DecoratedWord> word = Decode(decorated, extraItem);
    if (!word)
        return check;
    check.Word = *word;
    const auto refuse = [&](WordVerdict verdict) {
        check.Verdict = verdict;
        return check;
    };
    if (word->Multiplier > 1 && multiplierUsedThisRound)
        return refuse(WordVerdict::MultiplierUsed);
    if (word->Bare.size() < 2)
        return refuse(WordVerdict::TooShort);
    if (!IsMadeOfLetters(decorated, letters))
        return refuse(WordVerdict::NotFromLetters);
    if (!dictionary.Contains(word->Bare))
        return refuse(WordVerdict::NotInDictionary);
    if (Common::Party::IsWordIn(word->Bare, foundWords))
        return refuse(WordVerdict::AlreadyFound);
    // Length decides, and the extra letter counts: in a round of seven letters, six of them plus
    // the extra one also reach seven.
    check.IsLongestWord = word->Bare.size() >= letters.size();
    check.Score = ScoreOf(*word, check.IsLongestWord);
    check.Verdict = WordVerdict::Accepted;
    return check;
}

} // namespace Quibblix::Server
