/*
 * Turns a list of words into the text of a dictionary file. GroupByKey collects the words that
 * share an AnagramKeyOf key into sorted entries, and FormatDictionaryFile writes entries in the
 * order it is given them. Grouping leaves the sub-word counts at 0, so other values have to be set
 * between the two calls.
 */
#include "tools/dicgen/DictionaryEntries.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

QString AnagramKeyOf(const QString& word)
{
    QString key = word;
    // POT and TOP both become OPT and so share an entry. Case is not folded, so "Top" gets a
    // different key.
    std::sort(key.begin(), key.end(), [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    return key;
}

QList<DictionaryEntry> GroupByKey(const QStringList& words)
{
    QHash<QString, QStringList> byKey;
    for (const QString& word : words)
        byKey[AnagramKeyOf(word)].append(word);
    QList<DictionaryEntry> entries;
    entries.reserve(byKey.size());
    for (auto it = byKey.begin(); it != byKey.end(); ++it) {
        QStringList& entryWords = it.value();
        // QString's operator< compares code units, the order the keys use too.
        std::sort(entryWords.begin(), entryWords.end());
        // std::unique drops only neighbouring repeats, so it relies on the sort just before it.
        entryWords.erase(std::unique(entryWords.begin(), entryWords.end()), entryWords.end());
        entries.append({it.key(), 0, entryWords});
    }
    // A QHash iterates in no dependable order; without this sort the same words could give
    // differently ordered files.
    std::sort(entries.begin(), entries.end(),
              [](const DictionaryEntry& a, const DictionaryEntry& b) { return a.Key < b.Key; });
    return entries;
}

QByteArray FormatDictionaryFile(Common::Languages language, const QList<DictionaryEntry>& entries)
{
    QString text = u"%1,%2,%3\n"_s.arg(Common::LanguageIsoCode(language), Common::LanguageName(language))
                       .arg(entries.size());
    for (const DictionaryEntry& entry : entries) {
        text += entry.Key;
        text += u',';
        text += QString::number(entry.SubWordCount);
        for (const QString& word : entry.Words) {
            text += u',';
            text += word;
        }
        text += u'\n';
    }
    return text.toUtf8();
}

} // namespace Quibblix::DicGen
