/*
 * Draws random numbers from one shared generator, limits values, edits separated lists held in a
 * string, and handles bit masks. List removal builds on the element search, whose result is a
 * character position rather than an element number.
 */
#include "common/CommonHelper.h"

namespace Quibblix::Common {

std::mt19937& CommonHelper::Random()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void CommonHelper::Seed(quint32 seed) { Random().seed(seed); }

int CommonHelper::GetRandomInt(int minInclusive, int maxExclusive)
{
    // Returning early also keeps maxExclusive - 1 from falling below the minimum, which the
    // distribution does not allow.
    if (minInclusive >= maxExclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Random());
}

float CommonHelper::GetRandomFloat(float min, float max)
{
    if (max < min)
        return min;
    // A double just below 1 can round to 1.0f here, so max itself can, rarely, be the result.
    const auto unit = static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(Random()));
    return min + (max - min) * unit;
}

int CommonHelper::Clamp(int i, int min, int max)
{
    if (i < min)
        return min;
    if (i > max)
        return max;
    return i;
}

float CommonHelper::Clamp01(float f)
{
    // NaN fails both comparisons and is returned unchanged.
    if (f < 0)
        return 0;
    if (f > 1)
        return 1;
    return f;
}

int CommonHelper::IndexOfValue(const QString& s, const QString& valueToFind, QChar separator)
{
    if (s.isEmpty() || valueToFind.isEmpty())
        return -1;
    qsizetype start = 0;
    // Searching "12,2,3" for "2" rejects "12" at 0, moves start past the comma to 3 and returns 3.
    // After a trailing comma start equals the size, and the last, empty element cannot match.
    while (start <= s.size()) {
        qsizetype end = s.indexOf(separator, start);
        if (end < 0)
            end = s.size();
        if (QStringView(s).sliced(start, end - start) == valueToFind)
            return static_cast<int>(start);
        start = end + 1;
    }
    return -1;
}

QString CommonHelper::AppendWithValue(const QString& commaSepList, const QString& value)
{
    if (commaSepList.isEmpty())
        return value;
    if (commaSepList.endsWith(u','))
        return commaSepList + value;
    return commaSepList + u',' + value;
}

QString CommonHelper::RemoveValue(const QString& commaSepList, const QString& value)
{
    if (value.isEmpty() || commaSepList.isNull())
        return commaSepList;
    const int index = IndexOfValue(commaSepList, value);
    if (index < 0)
        return commaSepList;
    const QString before = commaSepList.left(index);
    QString after = commaSepList.mid(index + value.size());
    if (before.isEmpty() && after.startsWith(u','))
        return after.mid(1);
    if (before.endsWith(u',') && after.isEmpty())
        return before.chopped(1);
    // Both neighbours exist, so one of the two commas must go: "1,2,3" without "2" leaves "1," and
    // ",3", joined as "1,3".
    if (before.endsWith(u',') && after.startsWith(u','))
        after.remove(0, 1);
    return before + after;
}

// The bit argument is a mask, not a position: clearing 4 in 5 gives 1.
int CommonHelper::GetWithBitSet(int oldValue, int bit, bool value) { return value ? oldValue | bit : oldValue & ~bit; }

bool CommonHelper::GetBit(int intValue, int bit) { return (intValue & bit) != 0; }

} // namespace Quibblix::Common
