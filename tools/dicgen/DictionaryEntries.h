#pragma once

#include "common/Languages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Quibblix::DicGen {

// One line of a dictionary file: the anagram key, its sub-word count and the words it holds.
struct DictionaryEntry {
    QString Key;
    int SubWordCount = 0;
    QStringList Words;
};

// The key of a word: its UTF-16 code units in ascending order.
QString AnagramKeyOf(const QString& word);

// Groups words by key, dropping repeated words. Keys and the words of each key come in
// ascending code-unit order, so the same words always give the same file. Counts are 0.
QList<DictionaryEntry> GroupByKey(const QStringList& words);

// The dictionary file: the meta line ("HU,Magyar,<entry line count>"), then one line per entry
// ("KEY,<count>,WORD,WORD..."), every line ending in a line feed.
QByteArray FormatDictionaryFile(Common::Languages language, const QList<DictionaryEntry>& entries);

} // namespace Quibblix::DicGen
