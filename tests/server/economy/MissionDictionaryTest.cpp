/*
 * Looks up every mission word of each language in the dictionary built for that language. The
 * dictionary file is read from disk, so the dictionaries must be built before the test runs;
 * otherwise it stops at the open check.
 */
#include "common/AnagramDictionary.h"
#include "server/economy/MissionWords.h"

#include "support/TestPaths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Quibblix::Server::Economy;
using namespace Qt::StringLiterals;
using Quibblix::Common::AnagramDictionary;

class MissionDictionary : public ::testing::TestWithParam<Languages> {};

// A mission word the game's dictionary lacks could never be found, and its mission never completed.
TEST_P(MissionDictionary, EveryMissionWordIsADictionaryWord)
{
    QFile file(Quibblix::Test::DictionaryPath(u"dic."_s + Quibblix::Common::LanguageIsoCode(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the dictionaries first";
    const AnagramDictionary dictionary(QString::fromUtf8(file.readAll()), false);
    for (const auto mission : MissionWords::Missions()) {
        for (const QString& word : MissionWords::WordsOf(mission, GetParam()))
            EXPECT_TRUE(dictionary.Contains(word)) << qPrintable(word);
    }
}

// Runs the test once per language. The first argument is only a prefix for the test names, not the
// enum; a new language needs its own value here to be covered.
INSTANTIATE_TEST_SUITE_P(Languages, MissionDictionary,
                         ::testing::Values(Languages::Magyar, Languages::English, Languages::Deutsch,
                                           Languages::Espanol));
