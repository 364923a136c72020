#include "common/Error.h"
#include "common/RandomWordProvider.h"
#include "common/TextLineReader.h"
#include "support/QStringPrinting.h"

#include <QFile>
#include <QSet>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QTextStream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

namespace {

class RandomWordProviderTest : public ::testing::Test {
protected:
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        // Writing the same name again replaces the content, since WriteOnly truncates. The QFile
        // destructor flushes and closes the file on return, before a provider reads it.
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QString WriteDictionary(const QStringList& lines, const QByteArray& lineEnd = "\n")
    {
        return WriteFile(u"dic.txt"_s, lines.join(QString::fromLatin1(lineEnd)).toUtf8() + lineEnd);
    }

    // Every word handed out until the batch is empty.
    static QStringList DrainBatch(RandomWordProvider& provider)
    {
        QStringList drawn;
        provider.LoadNewRandomWords();
        // The check for an empty batch must come before each draw, because GetRandomWord loads a
        // new batch when none is left and the loop would run on.
        while (!provider.Words().isEmpty())
            drawn.append(provider.GetRandomWord());
        return drawn;
    }

    // An empty result means that the load raised no error, and a StartsWith check on the message
    // then fails.
    static QString LoadError(RandomWordProvider& provider)
    {
        try {
            provider.LoadNewRandomWords();
        } catch (const Error& error) {
            return error.Message();
        }
        return {};
    }

    // gtest builds a new fixture for each test, so files do not carry over from one test to the
    // next.
    QTemporaryDir dir;
};

// Five suitable lines, each with a word naming its line.
const QStringList fiveLines = {u"HU,Magyar,5"_s,         u"ABCDEF,40,LINEA,LINEB"_s, u"ABCDEG,40,LINE2"_s,
                               u"ABCDEH,40,LINE3"_s,     u"ABCDEI,40,LINE4"_s,       u"ABCDEJ,40,LINE5"_s};

} // namespace

TEST_F(RandomWordProviderTest, FirstAndLastEntryLinesNeverReachTheBatch)
{
    RandomWordProvider provider(WriteDictionary(fiveLines), 6, 11, 30);
    QSet<QString> seen;
    // A single seed could miss the boundary lines by chance, so the words of 200 draws are pooled.
    for (quint32 seed = 0; seed < 200; ++seed) {
        provider.Seed(seed);
        const QStringList drawn = DrainBatch(provider);
        ASSERT_FALSE(drawn.isEmpty());
        // Collected in file order and handed out from the end: descending line order.
        EXPECT_TRUE(std::is_sorted(drawn.rbegin(), drawn.rend())) << drawn.join(u' ').toStdString();
        for (const QString& word : drawn)
            seen.insert(word);
    }
    // This is a subset test: it fails on LINEA, LINEB or LINE5 but does not demand that all three
    // middle lines turn up.
    const QSet<QString> middleLines = {u"LINE2"_s, u"LINE3"_s, u"LINE4"_s};
    EXPECT_TRUE(middleLines.contains(seen)) << QStringList(seen.begin(), seen.end()).join(u' ').toStdString();
    EXPECT_EQ(provider.Language(), Languages::Magyar);
}

TEST_F(RandomWordProviderTest, SameSeedRepeatsTheDraw)
{
    QStringList lines = {u"EN,English,400"_s};
    // Padding to three digits keeps the keys at six letters, KEY001 to KEY400, as the limits 6 to
    // 6 demand. KEY1 would be too short.
    for (int i = 1; i <= 400; ++i)
        lines.append(u"KEY%1,50,WORD%1"_s.arg(i, 3, 10, QChar(u'0')));
    RandomWordProvider first(WriteDictionary(lines), 6, 6, 30);
    RandomWordProvider second(WriteDictionary(lines), 6, 6, 30);
    first.Seed(7);
    second.Seed(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(first.GetRandomWord(), second.GetRandomWord());
    EXPECT_EQ(first.Language(), Languages::English);
}

TEST_F(RandomWordProviderTest, ABatchHoldsAtMostAThousandWordsOfSuitableLinesOnly)
{
    // Every third line is too short, too long or has too few sub-words.
    QStringList lines = {u"DE,Deutsch,12000"_s};
    for (int i = 1; i <= 12000; ++i) {
        // Five digits make text order equal to line order, W00002 before W00010, so the sort check
        // at the end proves that the batch is in file order.
        const QString number = u"%1"_s.arg(i, 5, 10, QChar(u'0'));
        // Even numbers give suitable lines, with six or eleven letters and exactly 30 sub-words.
        // Odd numbers miss one limit each: five letters, twelve letters or 29 sub-words.
        switch (i % 6) {
        case 1: lines.append(u"ABCDE,99,SHORT"_s); break;
        case 3: lines.append(u"ABCDEFGHIJKL,99,LONG"_s); break;
        case 5: lines.append(u"ABCDEF,29,FEW"_s); break;
        case 0: lines.append(u"ABCDEFGHIJK,30,W"_s + number); break;
        default: lines.append(u"ABCDEF,30,W"_s + number); break;
        }
    }
    RandomWordProvider provider(WriteDictionary(lines), 6, 11, 30);
    provider.Seed(3);
    provider.LoadNewRandomWords();
    // Targets near the end of the file may run out of lines, so a batch can fall a little short.
    ASSERT_LE(provider.Words().size(), RandomWordProvider::NUMBER_OF_WORDS_TO_LOAD);
    ASSERT_GE(provider.Words().size(), RandomWordProvider::NUMBER_OF_WORDS_TO_LOAD - 10);
    for (const QString& word : provider.Words())
        EXPECT_TRUE(word.startsWith(u'W')) << word.toStdString();
    EXPECT_TRUE(std::is_sorted(provider.Words().begin(), provider.Words().end()));
}

TEST_F(RandomWordProviderTest, AWordFoundOnTheLastLineIsNotKept)
{
    // Only lines 2 and 5 are suitable, and line 5 is the last one.
    const QStringList lines = {u"HU,Magyar,5"_s,     u"ABCDEF,1,NO"_s, u"ABCDEG,40,SECOND"_s,
                               u"ABCDEH,1,NO"_s,     u"ABCDEI,1,NO"_s, u"ABCDEJ,40,LAST"_s};
    RandomWordProvider provider(WriteDictionary(lines), 6, 11, 30);
    for (quint32 seed = 0; seed < 50; ++seed) {
        provider.Seed(seed);
        EXPECT_EQ(DrainBatch(provider), QStringList{u"SECOND"_s});
    }
}

TEST_F(RandomWordProviderTest, NoSuitableWordRaisesTheNoWordError)
{
    // In the first two files the only suitable entry is on a boundary line, and the third
    // announces one entry but has none. All of them count as a dictionary without a word, not as a
    // broken file.
    const QString onlyLastLine = WriteFile(u"last.txt"_s, "ES,Espanol,3\nABCDEF,1,NO\nABCDEG,1,NO\nABCDEH,40,LAST\n");
    const QString onlyFirstLine = WriteFile(u"first.txt"_s, "ES,Espanol,2\nABCDEF,40,FIRST\nABCDEG,1,NO\n");
    const QString metaLineOnly = WriteFile(u"meta.txt"_s, "ES,Espanol,1\n");
    for (const QString& path : {onlyLastLine, onlyFirstLine, metaLineOnly}) {
        RandomWordProvider provider(path, 6, 11, 30);
        try {
            provider.GetRandomWord();
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"ERROR-3990"_s) << path.toStdString();
        }
    }
}

TEST_F(RandomWordProviderTest, LengthAndSubWordLimitsAreInclusive)
{
    struct Case {
        const char* entry;
        bool suitable;
    };
    // The last case tells letters from bytes: ÁÉÍÓÖŐ has six letters but twelve bytes in UTF-8, so
    // a length taken in bytes would exceed 11.
    const Case cases[] = {
        {"ABCDEF,30,MIN", true},   {"ABCDEFGHIJK,30,MAX", true}, {"ABCDE,30,SHORT", false},
        {"ABCDEFGHIJKL,30,LONG", false}, {"ABCDEF,29,FEW", false},   {"ÁÉÍÓÖŐ,30,ÁÉÍÓÖŐ", true},
    };
    for (const Case& c : cases) {
        const QByteArray content = "HU,Magyar,3\nX,0\n" + QByteArray(c.entry) + "\nX,0\n";
        RandomWordProvider provider(WriteFile(u"limits.txt"_s, content), 6, 11, 30);
        provider.LoadNewRandomWords();
        // Loading without finding a word leaves the batch empty and raises nothing; the no-word
        // error comes from GetRandomWord.
        EXPECT_EQ(provider.Words().size(), c.suitable ? 1 : 0) << c.entry;
    }
}

TEST_F(RandomWordProviderTest, AllWordsOfAnEntryAreDrawn)
{
    const QByteArray content = "EN,English,3\nX,0\nAEIRST,40,SATIRE,STRIAE,TERAIS\nX,0\n";
    RandomWordProvider provider(WriteFile(u"words.txt"_s, content), 6, 11, 30);
    provider.Seed(1);
    QSet<QString> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(provider.GetRandomWord());
    EXPECT_EQ(drawn, (QSet<QString>{u"SATIRE"_s, u"STRIAE"_s, u"TERAIS"_s}));
}

TEST_F(RandomWordProviderTest, ReAddedWordComesBackAtAnEarlierPlace)
{
    // No file exists at this path. It is not needed, because the re-added word keeps the batch
    // from being empty and so no draw has to load.
    RandomWordProvider provider(dir.filePath(u"never-read.txt"_s), 6, 11, 30);
    provider.ReAddWordOnlySeenByBots(u"ALONE"_s);
    EXPECT_EQ(provider.GetRandomWord(), u"ALONE"_s);

    QSet<qsizetype> places;
    for (quint32 seed = 0; seed < 100; ++seed) {
        provider.Seed(seed);
        for (const QString& word : {u"A"_s, u"B"_s, u"C"_s})
            provider.ReAddWordOnlySeenByBots(word);
        while (provider.Words().size() > 3)
            provider.GetRandomWord();
        // Now the batch holds three words; the re-added one swaps with one of them.
        const QStringList before = provider.Words();
        provider.ReAddWordOnlySeenByBots(u"BOT"_s);
        // The new word takes a random place and the word from there moves to the end, where the
        // next draw finds it. With x, y, z and place 1 the batch becomes x, BOT, z, y and the next
        // draw gives y.
        const qsizetype place = provider.Words().indexOf(u"BOT"_s);
        ASSERT_GE(place, 0);
        ASSERT_LT(place, 3);
        places.insert(place);
        EXPECT_EQ(provider.GetRandomWord(), before[place]);
        while (!provider.Words().isEmpty())
            provider.GetRandomWord();
    }
    EXPECT_EQ(places, (QSet<qsizetype>{0, 1, 2}));
}

TEST_F(RandomWordProviderTest, BadFilesReportTheLineReached)
{
    struct Case {
        const char* content;
        const char* messageStart;
    };
    const Case cases[] = {
        {"HU,Magyar\nABCDEF,40,W\n", "Error at Line #0: "},
        {"", "Error at Line #0: "},
        {"HU,Hungarian,3\nABCDEF,40,W\n", "Error at Line #0: "},
        {"HU,Magyar,three\nABCDEF,40,W\n", "Error at Line #0: "},
        {"HU,Magyar,0\n", "Error at Line #0: "},
        {"HU,Magyar,4\nX,0\nABCDEF,40\nX,0\nX,0\n", "Error at Line #2: "},
        {"HU,Magyar,4\nX,0\nABCDEF,forty,W\nX,0\nX,0\n", "Error at Line #2: "},
        {"HU,Magyar,4\nX,0\nX\nX,0\nX,0\n", "Error at Line #2: "},
    };
    for (const Case& c : cases) {
        RandomWordProvider provider(WriteFile(u"bad.txt"_s, c.content), 6, 11, 30);
        EXPECT_THAT(LoadError(provider).toStdString(), ::testing::StartsWith(c.messageStart)) << c.content;
        EXPECT_TRUE(provider.Words().isEmpty());
    }

    RandomWordProvider missing(dir.filePath(u"missing.txt"_s), 6, 11, 30);
    EXPECT_THAT(LoadError(missing).toStdString(), ::testing::StartsWith("Error at Line #-1: "));
    RandomWordProvider folder(dir.path(), 6, 11, 30);
    EXPECT_THAT(LoadError(folder).toStdString(), ::testing::StartsWith("Error at Line #-1: "));
}

TEST_F(RandomWordProviderTest, EncodingFollowsTheByteOrderMark)
{
    const QString text = u"HU,Magyar,3\nX,0\nÁÉÍÓÖŐ,40,ŐÖÓÍÉÁ\nX,0\n"_s;
    auto encode = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    // The first file has no mark, which checks that UTF-8 is assumed without one.
    const QByteArray files[] = {text.toUtf8(), encode(QStringConverter::Utf8), encode(QStringConverter::Utf16LE),
                                encode(QStringConverter::Utf16BE)};
    for (const QByteArray& content : files) {
        RandomWordProvider provider(WriteFile(u"bom.txt"_s, content), 6, 11, 30);
        EXPECT_EQ(provider.GetRandomWord(), u"ŐÖÓÍÉÁ"_s) << content.toHex().left(8).toStdString();
        EXPECT_EQ(provider.Language(), Languages::Magyar);
    }
}

TEST_F(RandomWordProviderTest, AnyLineEndIsAccepted)
{
    for (const QByteArray& lineEnd : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        RandomWordProvider provider(WriteDictionary(fiveLines, lineEnd), 6, 11, 30);
        provider.Seed(5);
        // These two words belong to seed 5, so a change in how a load uses its random numbers can
        // change them. The line end must not.
        EXPECT_EQ(DrainBatch(provider), (QStringList{u"LINE4"_s, u"LINE2"_s})) << lineEnd.toHex().toStdString();
    }
}

TEST_F(RandomWordProviderTest, SeekingAlwaysConsumesALine)
{
    QByteArray content = "HU,Magyar,4\nL1,0\nL2,0\nL3,0\nL4,0\n";
    QFile file(WriteFile(u"seek.txt"_s, content));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream stream(&file);
    TextLineReader reader(stream);
    int line = -1;
    RandomWordProvider::SeekToLine(2, reader, line);
    EXPECT_EQ(line, 2);
    // The reader cannot go back: target 1 has passed, yet one line is read and the position moves
    // from 2 to 3. Equal targets in a sorted list therefore lead to different lines while the file
    // lasts.
    RandomWordProvider::SeekToLine(1, reader, line);
    EXPECT_EQ(line, 3);
    RandomWordProvider::SeekToLine(3, reader, line);
    EXPECT_EQ(line, 4);
    EXPECT_TRUE(reader.AtEnd());
    // With nothing left to read, the position stays at 4, the last line read, and does not jump to
    // the target.
    RandomWordProvider::SeekToLine(9, reader, line);
    EXPECT_EQ(line, 4);
}

TEST_F(RandomWordProviderTest, TargetLinesAreSortedAndNeverTheMetaOrFirstBoundary)
{
    RandomWordProvider provider(dir.filePath(u"unused.txt"_s), 6, 11, 30);
    provider.Seed(11);
    // The upper bound is excluded, so 1 and 5 give the numbers 1 to 4. A thousand draws from four
    // values must repeat, and the repeats are kept.
    const QList<int> numbers = provider.GenerateRandomNumbersSorted(1000, 1, 5);
    ASSERT_EQ(numbers.size(), 1000);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 4);
    // Equal bounds leave no number between them, and the lower bound is then returned for each
    // draw.
    EXPECT_EQ(provider.GenerateRandomNumbersSorted(3, 1, 1), (QList<int>{1, 1, 1}));
}
