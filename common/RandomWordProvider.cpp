/*
 * Draws random words from a comma-separated dictionary file and hands them out from a batch in
 * memory. A load reads the meta line for the language and the number of entry lines, then makes
 * one forward pass: it draws sorted target lines, seeks to each and takes the next suitable entry
 * after it. One reader and one line counter run through these steps, so their order matters. The
 * counter also goes into the text of a load error.
 */
#include "common/RandomWordProvider.h"

#include "common/Error.h"
#include "common/TextLineReader.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

RandomWordProvider::RandomWordProvider(QString sourceFilename, int wordMinLength, int wordMaxLength,
                                       int wordMinSubWordCount)
    : sourceFilename(std::move(sourceFilename)), wordMinLength(wordMinLength), wordMaxLength(wordMaxLength),
      wordMinSubWordCount(wordMinSubWordCount), rnd(std::random_device{}())
{
}

QString RandomWordProvider::GetRandomWord()
{
    if (words.isEmpty())
        LoadNewRandomWords();
    if (words.isEmpty())
        throw Error(u"ERROR-3990"_s);
    // A fresh batch lies in file order, because its targets ascend, so its words leave from the
    // far end of the file towards the start.
    return words.takeLast();
}

int RandomWordProvider::RandomIndex(qsizetype count)
{
    // Both bounds are inclusive, hence the - 1; count must be at least 1.
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(rnd);
}

void RandomWordProvider::ReAddWordOnlySeenByBots(const QString& word)
{
    words.append(word);
    // The last place itself is excluded, so the word is not the very next one handed out again.
    const qsizetype last = words.size() - 1;
    // With two words left, the new one sits at index 2 and swaps with index 0 or 1. In an empty
    // batch it stays alone at index 0.
    const int index = last > 0 ? RandomIndex(last) : 0;
    words.swapItemsAt(index, last);
}

void RandomWordProvider::LoadNewRandomWords()
{
    int lineNumber = -1;
    // The file closes when it goes out of scope, whichever way this function is left.
    QFile file(sourceFilename);
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw Error(u"cannot open %1: %2"_s.arg(sourceFilename, file.errorString()));
        // UTF-8 unless the file starts with a byte-order mark of another encoding.
        QTextStream stream(&file);
        stream.setAutoDetectUnicode(true);
        TextLineReader reader(stream);
        const MetaInfo meta = LoadMetaInfoFromLine(reader, lineNumber);
        language = meta.Language;
        ReCollectNRandomWordsFrom(reader, lineNumber, meta.LineCount, NUMBER_OF_WORDS_TO_LOAD, wordMinLength,
                                  wordMaxLength, wordMinSubWordCount);
        // The reader reports no errors of its own, so without this check a failed read could pass
        // for the end of the file.
        if (file.error() != QFileDevice::NoError)
            throw Error(u"cannot read %1: %2"_s.arg(sourceFilename, file.errorString()));
    } catch (const std::exception& failure) {
        // A half-collected batch is dropped, so that a failed load never hands out its words silently.
        words.clear();
        throw Error(u"Error at Line #%1: %2"_s.arg(lineNumber).arg(QString::fromUtf8(failure.what())));
    }
}

RandomWordProvider::MetaInfo RandomWordProvider::LoadMetaInfoFromLine(TextLineReader& reader, int& lineNumber)
{
    QString line;
    reader.ReadLine(line);
    ++lineNumber;
    const QList<QStringView> fields = QStringView(line).split(u',');
    // An empty file fails here too, since its empty line gives fewer than three fields.
    if (fields.size() < 3)
        throw Error(u"the meta line has no entry line count"_s);
    const std::optional<Languages> parsedLanguage = ParseLanguageName(fields[1]);
    if (!parsedLanguage)
        throw Error(u"unknown language name \"%1\""_s.arg(fields[1]));
    bool ok = false;
    const int lineCount = fields[2].toInt(&ok);
    if (!ok)
        throw Error(u"the entry line count \"%1\" is not an integer"_s.arg(fields[2]));
    if (lineCount < 1)
        throw Error(u"the entry line count %1 is below 1"_s.arg(lineCount));
    return {*parsedLanguage, lineCount};
}

void RandomWordProvider::ReCollectNRandomWordsFrom(TextLineReader& reader, int& lineNumber, int lineCount,
                                                   int numberToCollect, int minLength, int maxLength,
                                                   int minSubWordCount)
{
    words.clear();
    words.reserve(numberToCollect);
    // The reader cannot go back, so the targets must ascend.
    const QList<int> targets = GenerateRandomNumbersSorted(numberToCollect, 1, lineCount);
    for (const int target : targets) {
        SeekToLine(target, reader, lineNumber);
        if (reader.AtEnd())
            return;
        // The result is empty only when the lines ran out, so the check below also guards the
        // dereference.
        std::optional<QString> word = FindNextSuitableWord(minLength, maxLength, minSubWordCount, reader, lineNumber);
        // A word from the very last line is not kept: the file ran out while it was being found.
        if (reader.AtEnd())
            return;
        words.append(std::move(*word));
        if (words.size() >= numberToCollect)
            return;
    }
}

QList<int> RandomWordProvider::GenerateRandomNumbersSorted(int count, int min, int max)
{
    QList<int> numbers;
    numbers.reserve(count);
    // The distribution includes its upper bound, so max - 1 keeps max out. For min 1 and max 1 the
    // inner std::max gives the range 1 to 1 instead of 1 to 0.
    std::uniform_int_distribution<int> distribution(min, std::max(min, max - 1));
    for (int i = 0; i < count; ++i)
        numbers.append(distribution(rnd));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void RandomWordProvider::SeekToLine(int targetLine, TextLineReader& reader, int& currentLine)
{
    QString line;
    do {
        if (!reader.ReadLine(line))
            return;
        ++currentLine;
    } while (currentLine < targetLine);
}

std::optional<QString> RandomWordProvider::FindNextSuitableWord(int minLength, int maxLength, int minSubWordCount,
                                                                TextLineReader& reader, int& lineNumber)
{
    QString line;
    while (reader.ReadLine(line)) {
        ++lineNumber;
        const QList<QStringView> fields = QStringView(line).split(u',');
        if (fields.size() < 2)
            throw Error(u"the entry has no sub-word count"_s);
        bool ok = false;
        const int subWordCount = fields[1].toInt(&ok);
        if (!ok)
            throw Error(u"the sub-word count \"%1\" is not an integer"_s.arg(fields[1]));
        const qsizetype keyLength = fields[0].size();
        // The limits are inclusive and apply to the key in the first field, not to the word
        // returned.
        if (keyLength < minLength || keyLength > maxLength || subWordCount < minSubWordCount)
            continue;
        QList<QStringView> candidates;
        for (qsizetype i = 2; i < fields.size(); ++i) {
            if (!fields[i].isEmpty())
                candidates.append(fields[i]);
        }
        if (candidates.isEmpty())
            throw Error(u"the entry %1 has no words"_s.arg(fields[0]));
        // The fields are views into line, which dies on return, so the pick is copied out.
        return candidates[RandomIndex(candidates.size())].toString();
    }
    return std::nullopt;
}

} // namespace Quibblix::Common
