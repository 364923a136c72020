#pragma once

#include "common/CommonHelper.h"
#include "common/Error.h"
#include "game/IWordDictionary.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

// A dictionary of a handful of words that answers like the real one: exact lookups, sub-words
// of at least two letters shorter first and then in letter order, random words by length and
// sub-word count.
class WordListDictionary : public Quibblix::Game::IWordDictionary {
public:
    QStringList Words;

    explicit WordListDictionary(QStringList words = {}) : Words(std::move(words)) {}

    bool Contains(const QString& word) const override { return Words.contains(word); }

    QStringList GetSubWordsOf(const QString& letters) const override
    {
        QStringList result;
        for (const QString& word : Words) {
            if (word.size() >= 2 && IsMadeOf(word, letters))
                result.append(word);
        }
        std::stable_sort(result.begin(), result.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        return result;
    }

    QString GetRandomWord(int minLength, int maxLength, int minSubWordCount) const override
    {
        QStringList candidates;
        for (const QString& word : Words) {
            if (word.size() >= minLength && word.size() <= maxLength && GetSubWordsOf(word).size() >= minSubWordCount)
                candidates.append(word);
        }
        if (candidates.isEmpty())
            throw Quibblix::Common::Error(QStringLiteral("ERROR-6249"));
        return candidates.at(Quibblix::Common::CommonHelper::GetRandomInt(0, static_cast<int>(candidates.size())));
    }

    static bool IsMadeOf(const QString& word, const QString& letters)
    {
        QHash<QChar, int> left;
        for (const QChar c : letters)
            ++left[c];
        for (const QChar c : word) {
            if (--left[c] < 0)
                return false;
        }
        return true;
    }
};

// The English practice dictionary of these tests: STRANGE is its only word long enough and rich
// enough for a practice round.
inline QStringList PracticeWords()
{
    using namespace Qt::StringLiterals;
    return {u"AS"_s,    u"AT"_s,    u"AN"_s,    u"TA"_s,    u"ANT"_s,   u"ART"_s,   u"ATE"_s,   u"EAR"_s,
            u"EAT"_s,   u"ERA"_s,   u"GAS"_s,   u"GET"_s,   u"NAG"_s,   u"NET"_s,   u"RAG"_s,   u"RAN"_s,
            u"RAT"_s,   u"SAG"_s,   u"SAT"_s,   u"SEA"_s,   u"SET"_s,   u"TAN"_s,   u"TAR"_s,   u"TEA"_s,
            u"TEN"_s,   u"ANTS"_s,  u"ARTS"_s,  u"EARN"_s,  u"EAST"_s,  u"EATS"_s,  u"GATE"_s,  u"GEAR"_s,
            u"NEAT"_s,  u"NEST"_s,  u"RANG"_s,  u"RANT"_s,  u"RATE"_s,  u"REST"_s,  u"SANE"_s,  u"SEAT"_s,
            u"STAR"_s,  u"TEAR"_s,  u"SNAG"_s,  u"STAG"_s,  u"GRANT"_s, u"GREAT"_s, u"GRATE"_s, u"STARE"_s,
            u"STERN"_s, u"STRANGE"_s};
}
