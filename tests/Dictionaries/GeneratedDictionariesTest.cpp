#include "common/AnagramDictionary.h"
#include "common/Languages.h"

#include "support/TestPaths.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::Test;
using namespace Qt::StringLiterals;

namespace {

QString ReadResource(const QString& name)
{
    QFile file(DictionaryPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool AllUpper(QStringView word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
}

class GeneratedDictionary : public ::testing::TestWithParam<Languages> {};

TEST_P(GeneratedDictionary, LoadsWithUpperCaseWordsAndTrueSubWordCounts)
{
    const Languages language = GetParam();
    const QString iso = LanguageIsoCode(language);
    const QString content = ReadResource(u"dic."_s + iso);
    ASSERT_FALSE(content.isEmpty()) << "dic." << iso.toStdString() << " is missing: build the project first";

    const AnagramDictionary dictionary(content, false);
    EXPECT_EQ(dictionary.LanguageIsoCode(), iso);
    EXPECT_EQ(dictionary.Language(), language);

    const QStringList lines = content.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.front(), u"%1,%2,%3"_s.arg(iso, LanguageName(language)).arg(lines.size() - 1));
    qsizetype words = 0;
    QString previousKey;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        ASSERT_GE(fields.size(), 3) << lines[i].toStdString();
        ASSERT_LT(previousKey, fields[0]) << "keys out of order at line " << i;
        previousKey = fields[0];
        for (qsizetype w = 2; w < fields.size(); ++w) {
            ASSERT_TRUE(AllUpper(fields[w])) << fields[w].toStdString();
            ASSERT_GE(fields[w].size(), 2) << fields[w].toStdString();
            ++words;
        }
    }
    EXPECT_GT(words, 30000);

    // An even spread over the file, so short and long keys are both checked.
    const qsizetype step = std::max<qsizetype>(1, (lines.size() - 1) / 300);
    for (qsizetype i = 1; i < lines.size(); i += step) {
        const QStringList fields = lines[i].split(u',');
        EXPECT_EQ(fields[1].toInt(), dictionary.GetSubWordsOf(fields[0]).size()) << fields[0].toStdString();
        EXPECT_TRUE(dictionary.Contains(fields[2])) << fields[2].toStdString();
    }
}

TEST_P(GeneratedDictionary, HasAnOffensiveWordListInTheSameLetters)
{
    const QString content = ReadResource(u"nasty."_s + LanguageIsoCode(GetParam()));
    const QStringList words = content.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_GE(words.size(), 30);
    for (const QString& word : words)
        EXPECT_TRUE(AllUpper(word)) << word.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneratedDictionary,
                         ::testing::Values(Languages::Magyar, Languages::English, Languages::Deutsch, Languages::Espanol),
                         [](const auto& info) { return LanguageIsoCode(info.param).toStdString(); });

} // namespace
