#pragma once

#include <QString>
#include <QStringList>

namespace Quibblix::Windows::UnknownWords {

// The order of the dictionary browser: accents and letter case fold, so that a word typed without
// its accents lands where the word stands.
class StringOrderingHelper {
public:
    // Character by character through the folding table, the first difference by character code,
    // a prefix before the longer word; a missing word before any word. Twins such as KER and KÉR
    // compare equal.
    static int Comparer(const QString* a, const QString* b);
    // The order the browser's list is sorted in: folded first, twins then by their own code units,
    // so that every word has one place.
    static bool SortsBefore(const QString& a, const QString& b);
    // The first place whose word does not fold before s (the first of its twins), at most the last
    // index; -1 for an empty list.
    static qsizetype FindPosition(const QStringList& sorted, const QString& s);
    static QChar Fold(QChar c);
};

} // namespace Quibblix::Windows::UnknownWords
