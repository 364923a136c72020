/*
 * Covers both ends of the nasty word list: reading entries from a JSON file and writing them as
 * normalised lines for a language.
 */
#include "tools/dicgen/NastyWordList.h"
#include "tools/dicgen/GenerationError.h"
#include "tools/dicgen/SourceWordLists.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

TEST(FormatNastyWordFile, NormalisesKeepsCapitalisedWordsAndDropsPhrases)
{
    // Culo adds no second line after culo, 2g1c goes for its digits, and the blanks around cabrón
    // do not count against it. The lines keep the order of the entries.
    const QStringList entries = {u"Coño"_s, u"Concha de tu madre"_s, u"culo"_s, u"Culo"_s, u"2g1c"_s, u" cabrón "_s};
    EXPECT_EQ(FormatNastyWordFile(Languages::Espanol, entries), u"COÑO\nCULO\nCABRON\n"_s.toUtf8());
    EXPECT_EQ(FormatNastyWordFile(Languages::Deutsch, {u"Scheiße"_s}), "SCHEISSE\n");
}

TEST(ReadJsonWordList, ReadsAnArrayOfStringsAndRejectsAnythingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // EXPECT rather than ASSERT, since a fatal assertion returns no value and would not compile in
    // a lambda that returns the path. The file is flushed and closed when the lambda ends.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    EXPECT_EQ(ReadJsonWordList(write(u"good.json"_s, R"(["barom", "bazmeg"])")), QStringList({u"barom"_s, u"bazmeg"_s}));
    EXPECT_THROW(ReadJsonWordList(write(u"object.json"_s, R"({"a": 1})")), GenerationError);
    EXPECT_THROW(ReadJsonWordList(write(u"number.json"_s, R"(["a", 1])")), GenerationError);
    EXPECT_THROW(ReadJsonWordList(dir.filePath(u"missing.json"_s)), GenerationError);
}
