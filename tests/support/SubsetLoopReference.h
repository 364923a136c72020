#pragma once

#include "common/AnagramDictionary.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace Quibblix::Test {

// The sub-word search as first designed: every proper subset of the key's letter positions is
// looked up in a hash map. Kept out of the game to check the fast search against it and to
// measure how much faster that search is.
class SubsetLoopReference {
public:
    explicit SubsetLoopReference(const Common::AnagramDictionary& dictionary) : dictionary(dictionary)
    {
        for (int i = 0; i < dictionary.EntryCount(); ++i)
            dic.insert(dictionary.KeyAt(i), dictionary.ValueAt(i).Words);
    }

    QStringList GetSubWordsOf(const QString& letters) const
    {
        QStringList result;
        if (letters.isEmpty())
            return result;
        const QString key = dictionary.GetKeyFor(letters);
        const qsizetype n = key.size();
        if (n > 30)
            throw std::invalid_argument("the subset loop is for at most 30 letters");
        if (const auto full = dic.constFind(key); full != dic.cend())
            result += *full;
        QSet<QString> seen;
        QString sb;
        sb.reserve(30);
        for (quint64 mask = 0; mask < (quint64(1) << n) - 1; ++mask) {
            sb.clear();
            for (qsizetype bit = 0; bit < n; ++bit) {
                if (mask & (quint64(1) << bit))
                    sb.append(key[bit]);
            }
            if (sb.size() < 2 || seen.contains(sb))
                continue;
            if (const auto entry = dic.constFind(sb); entry != dic.cend()) {
                seen.insert(sb);
                result += *entry;
            }
        }
        std::sort(result.begin(), result.end(), [this](const QString& a, const QString& b) {
            return dictionary.CompareTwoWordsByLengthAndOrdinal(a, b) < 0;
        });
        return result;
    }

private:
    const Common::AnagramDictionary& dictionary;
    QHash<QString, QStringList> dic;
};

} // namespace Quibblix::Test
