/*
 * Orders and finds words with accents and letter case folded away. Both the sort order and the
 * search rest on the same folded comparison, so a list must be sorted with SortsBefore for
 * FindPosition to work on it.
 */
#include "windows/unknownwords/StringOrderingHelper.h"

#include <algorithm>

namespace Quibblix::Windows::UnknownWords {

QChar StringOrderingHelper::Fold(QChar c)
{
    switch (c.unicode()) {
    case u'É': case u'é': return u'e';
    case u'Á': case u'Ä': case u'á': case u'ä': return u'a';
    case u'ß': return u's';
    case u'Ű': case u'Ú': case u'Ü': case u'ű': case u'ú': case u'ü': return u'u';
    case u'Ő': case u'Ö': case u'Ó': case u'ő': case u'ö': case u'ó': return u'o';
    case u'Í': case u'í': return u'i';
    case u'Ñ': case u'ñ': return u'n';
    case u'¿': return u'?';
    case u'¡': return u'!';
    default: break;
    }
    // Accented capitals were handled above, so plain A to Z remain: K, 75, becomes 75 - 65 + 97 =
    // 107, k.
    if (c >= u'A' && c <= u'Z')
        return QChar(c.unicode() - u'A' + u'a');
    return c;
}

int StringOrderingHelper::Comparer(const QString* a, const QString* b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    const qsizetype common = std::min(a->size(), b->size());
    for (qsizetype i = 0; i < common; ++i) {
        const int difference = int(Fold(a->at(i)).unicode()) - int(Fold(b->at(i)).unicode());
        if (difference != 0)
            return difference;
    }
    // "ker" and "kerek" agree over the first three characters, so the shorter one comes first.
    return a->size() < b->size() ? -1 : (a->size() > b->size() ? 1 : 0);
}

bool StringOrderingHelper::SortsBefore(const QString& a, const QString& b)
{
    const int folded = Comparer(&a, &b);
    // KER and KÉR fold alike; E, 69, is below É, 201, so KER stands first.
    return folded != 0 ? folded < 0 : a < b;
}

qsizetype StringOrderingHelper::FindPosition(const QStringList& sorted, const QString& s)
{
    if (sorted.isEmpty())
        return -1;
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), s,
                                        [](const QString& word, const QString& sought) { return Comparer(&word, &sought) < 0; });
    // A word past the end of three entries gives 3, which is cut to 2.
    return std::min(qsizetype(found - sorted.begin()), sorted.size() - 1);
}

} // namespace Quibblix::Windows::UnknownWords
