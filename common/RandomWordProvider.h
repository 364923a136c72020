#pragma once

#include "common/Languages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <random>

namespace Quibblix::Common {

class TextLineReader;

// Hands out the letters of new rounds: long dictionary words with enough sub-words, read from a
// dictionary file in batches so that memory stays bounded whatever the size of the file.
class RandomWordProvider {
public:
    static constexpr int NUMBER_OF_WORDS_TO_LOAD = 1000;

    RandomWordProvider(QString sourceFilename, int wordMinLength, int wordMaxLength, int wordMinSubWordCount);

    // The next word of the batch; loads a new batch when it is empty. Raises "ERROR-3990" when the
    // file holds no suitable word, and "Error at Line #{0}: {1}" when the file cannot be read.
    QString GetRandomWord();

    // Puts a handed-out word back at a random earlier place in the batch.
    void ReAddWordOnlySeenByBots(const QString& word);

    void LoadNewRandomWords();

    Languages Language() const { return language; }

    // Seeds this provider's generator, so that tests can repeat a draw.
    void Seed(quint32 seed) { rnd.seed(seed); }

    // The steps of one batch load, public so that each can be tested on its own.
    struct MetaInfo {
        Languages Language;
        int LineCount;
    };
    static MetaInfo LoadMetaInfoFromLine(TextLineReader& reader, int& lineNumber);
    void ReCollectNRandomWordsFrom(TextLineReader& reader, int& lineNumber, int lineCount, int numberToCollect,
                                   int minLength, int maxLength, int minSubWordCount);
    // count numbers drawn uniformly from [min, max), duplicates allowed, in ascending order.
    QList<int> GenerateRandomNumbersSorted(int count, int min, int max);
    static void SeekToLine(int targetLine, TextLineReader& reader, int& currentLine);
    std::optional<QString> FindNextSuitableWord(int minLength, int maxLength, int minSubWordCount,
                                                TextLineReader& reader, int& lineNumber);

    const QStringList& Words() const { return words; }

private:
    int RandomIndex(qsizetype count);

    Languages language = Languages::Magyar;
    QStringList words;
    QString sourceFilename;
    int wordMinLength;
    int wordMaxLength;
    int wordMinSubWordCount;
    std::mt19937 rnd;
};

} // namespace Quibblix::Common
