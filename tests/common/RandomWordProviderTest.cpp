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
        while (!provider.Words().isEmpty())
            drawn.append(provider.GetRandomWord());
        return drawn;
    }

    static QString LoadError(RandomWordProvider& provider)
    {
        try {
            provider.LoadNewRandomWords();
        } catch (const Error& error) {
            return error.Message();
        }
        return {};
    }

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
    for (quint32 seed = 0; seed < 200; ++seed) {
        provider.Seed(seed);
        const QStringList drawn = DrainBatch(provider);
        ASSERT_FALSE(drawn.isEmpty());
        // Collected in file order and handed out from the end: descending line order.
        EXPECT_TRUE(std::is_sorted(drawn.rbegin(), drawn.rend())) << drawn.join(u' ').toStdString();
        for (const QString& word : drawn)
            seen.insert(word);
    }
    const QSet<QString> middleLines = {u"LINE2"_s, u"LINE3"_s, u"LINE4"_s};
    EXPECT_TRUE(middleLines.contains(seen)) << QStringList(seen.begin(), seen.end()).join(u' ').toStdString();
    EXPECT_EQ(provider.Language(), Languages::Magyar);
}
