#pragma once

#include "common/TextForm.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <random>
#include <utility>

namespace Quibblix::Common {

// Shared random numbers, comma-separated value lists and bit helpers of the game model.
class CommonHelper {
public:
    // The one generator of the process. It is used from the main thread only.
    static std::mt19937& Random();
    // Restarts the shared generator, so that tests can repeat a draw.
    static void Seed(quint32 seed);

    // Uniform in [minInclusive, maxExclusive); an empty range gives the minimum without drawing.
    static int GetRandomInt(int minInclusive, int maxExclusive);
    // min + (max - min) * a uniform double in [0, 1) taken to single precision; min when max < min.
    static float GetRandomFloat(float min, float max);

    template <typename List>
    static void Swap(List& list, qsizetype indexA, qsizetype indexB)
    {
        using std::swap;
        swap(list[indexA], list[indexB]);
    }

    template <typename List>
    static QString ToStringList(const List& list, const QString& separator = QStringLiteral(", "),
                                qsizetype startIndex = 0, qsizetype maxItems = std::numeric_limits<int>::max(),
                                const QString& moreItemSign = QStringLiteral("..."))
    {
        const auto count = static_cast<qsizetype>(std::size(list));
        // A start before the list is its first element; a negative count shows none of them.
        startIndex = std::max<qsizetype>(startIndex, 0);
        if (count == 0 || maxItems == 0 || startIndex >= count)
            return QString();
        QString result;
        if (startIndex > 0)
            result += moreItemSign;
        const qsizetype end = std::clamp<qsizetype>(maxItems, 0, count - startIndex) + startIndex;
        for (qsizetype i = startIndex; i < end; ++i) {
            if (i > startIndex)
                result += separator;
            result += TextForm(*(std::begin(list) + i));
        }
        if (end != count)
            result += moreItemSign;
        return result;
    }

    static int Clamp(int i, int min, int max);
    static float Clamp01(float f);

    // Position of the first character of the first element of the separated list equal to the text
    // of the value; whole elements only, so a prefix or a suffix of a longer element never matches.
    static int IndexOfValue(const QString& s, const QString& valueToFind, QChar separator = u',');
    template <typename T>
    static int IndexOfValue(const QString& s, const T& valueToFind, QChar separator = u',')
    {
        return IndexOfValue(s, TextForm(valueToFind), separator);
    }

    static QString AppendWithValue(const QString& commaSepList, const QString& value);
    template <typename T>
    static QString AppendWithValue(const QString& commaSepList, const T& value)
    {
        return AppendWithValue(commaSepList, TextForm(value));
    }

    // Removes the first equal element only, and repairs the commas around it.
    static QString RemoveValue(const QString& commaSepList, const QString& value);
    template <typename T>
    static QString RemoveValue(const QString& commaSepList, const T& value)
    {
        return RemoveValue(commaSepList, TextForm(value));
    }

    static int GetWithBitSet(int oldValue, int bit, bool value);
    static bool GetBit(int intValue, int bit);
};

} // namespace Quibblix::Common
