/*
 * Reads and writes numbered slots in which a missing slot counts as zero: a read outside the list
 * gives 0, while a write grows the list first. The int and bool accessors go through the 64-bit
 * ones.
 */
#include "common/ValueList.h"

#include <stdexcept>

namespace Quibblix::Common {

qint64 ValueList::GetLong(qsizetype index) const
{
    return index >= 0 && index < Values.size() ? Values[index] : 0;
}

qint32 ValueList::GetInt(qsizetype index) const { return static_cast<qint32>(GetLong(index)); }

bool ValueList::GetBool(qsizetype index) const { return GetLong(index) != 0; }

void ValueList::SetLong(qsizetype index, qint64 value)
{
    EnsureListLengthForIndex(index);
    Values[index] = value;
}

void ValueList::SetInt(qsizetype index, qint32 value) { SetLong(index, value); }

void ValueList::EnsureListLengthForIndex(qsizetype lastIndex)
{
    if (lastIndex < 0)
        throw std::out_of_range("negative slot index");
    if (Values.size() <= lastIndex)
        Values.resize(lastIndex + 1, 0);
}

void ValueList::RemoveLastZeroItemsFromValues()
{
    // The scan runs from the end to the last nonzero slot: {5, 0, 7, 0, 0} stops at i = 2 and
    // becomes {5, 0, 7}.
    for (qsizetype i = Values.size() - 1; i >= 0; --i) {
        if (Values[i] != 0) {
            Values.resize(i + 1);
            return;
        }
    }
}

void ValueList::OnSerializing()
{
    RemoveLastZeroItemsFromValues();
    ValuesArray = Values;
}

void ValueList::OnDeSerializing() { Values = ValuesArray; }

} // namespace Quibblix::Common
