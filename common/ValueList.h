#pragma once

#include <QList>
#include <QtGlobal>

namespace Quibblix::Common {

// Base of the wire records: their numbers live in numbered 64-bit slots whose meaning each derived
// record fixes. A slot past the end reads as zero, so records stay short and readers never grow them.
class ValueList {
public:
    // The working slots, index = slot number.
    QList<qint64> Values;
    // The wire copy of Values: filled only while encoding, read only while decoding.
    QList<qint64> ValuesArray;

    qint64 GetLong(qsizetype index) const;
    // The low 32 bits of the slot.
    qint32 GetInt(qsizetype index) const;
    bool GetBool(qsizetype index) const;

    // Writing grows the list with zeros up to the index first. A negative index raises std::out_of_range.
    void SetLong(qsizetype index, qint64 value);
    void SetInt(qsizetype index, qint32 value);

    void EnsureListLengthForIndex(qsizetype lastIndex);

    // Drops the trailing zero slots but keeps an all-zero list whole, so an all-zero record still
    // sends its slots. Changes the live list: invisible to readers since missing slots read as zero.
    void RemoveLastZeroItemsFromValues();

    // Encoding hook: trim, then fill the wire copy.
    void OnSerializing();
    // Runs after decoding: the working slots are rebuilt from the wire copy.
    void OnDeSerializing();
};

} // namespace Quibblix::Common
