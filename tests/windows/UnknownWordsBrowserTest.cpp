#include "common/AnagramDictionary.h"
#include "windows/unknownwords/StringOrderingHelper.h"
#include "windows/unknownwords/WordListSorter.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::UnknownWords {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(StringOrderingHelperTest, AccentsAndCaseFoldAndAPrefixComesFirst)
{
    struct Case {
        QString a, b;
        int expected;
    };
    const Case cases[] = {
        {u"KÉR"_s, u"KER"_s, 0},   {u"kér"_s, u"KER"_s, 0},   {u"ÁRVÍZTŰRŐ"_s, u"arvizturo"_s, 0},
        {u"STRAßE"_s, u"STRASE"_s, 0}, {u"AÑO"_s, u"ANO"_s, 0}, {u"¿QUÉ"_s, u"?que"_s, 0},
        {u"KE"_s, u"KER"_s, -1},   {u"KERT"_s, u"KÉR"_s, 1},  {u"ÖKÖR"_s, u"OKOS"_s, -1},
        {u"ZEBRA"_s, u"ÁLOM"_s, 1}, {u""_s, u"A"_s, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(StringOrderingHelper::Comparer(&c.a, &c.b)), c.expected) << c.a.toStdString() << " " << c.b.toStdString();
        EXPECT_EQ(Sign(StringOrderingHelper::Comparer(&c.b, &c.a)), -c.expected) << c.b.toStdString() << " " << c.a.toStdString();
    }
    const QString word = u"A"_s;
    EXPECT_LT(StringOrderingHelper::Comparer(nullptr, &word), 0);
    EXPECT_GT(StringOrderingHelper::Comparer(&word, nullptr), 0);
    EXPECT_EQ(StringOrderingHelper::Comparer(nullptr, nullptr), 0);
}

TEST(StringOrderingHelperTest, TwinsHaveAPlaceEachAndTheSearchLandsOnTheFirstTwin)
{
    QStringList words = {u"KERT"_s, u"KÉR"_s, u"ALMA"_s, u"KER"_s, u"ZENE"_s, u"KÉRÉS"_s};
    std::sort(words.begin(), words.end(), &StringOrderingHelper::SortsBefore);
    EXPECT_EQ(words, (QStringList{u"ALMA"_s, u"KER"_s, u"KÉR"_s, u"KÉRÉS"_s, u"KERT"_s, u"ZENE"_s}));

    // Typed with or without the accent, the search starts at the first twin, and both twins are in view.
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"KÉR"_s), 1);
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"KER"_s), 1);
    EXPECT_EQ(words.mid(1, 2).indexOf(u"KÉR"_s), 1) << "the exact word is the one chosen, not its twin";
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"KERE"_s), 3) << "where it would stand";
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"A"_s), 0);
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"ZZZ"_s), 5) << "past the last word: the last";
    EXPECT_EQ(StringOrderingHelper::FindPosition({}, u"A"_s), -1);
}

// The sort of the browser's list runs once at a time and waits for a dictionary still loading
// instead of asking it (which raises "ERROR-2711").
TEST(WordListSorterTest, OneBuildAtATimeAfterTheDictionaryHasLoaded)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Common::AnagramDictionary dictionary(
        [released] {
            released.wait();
            return u"HU,Magyar,5\nEKR,2,KER\nKRÉ,1,KÉR\nEKRT,1,KERT\nAALM,0,ALMA\nEENZ,0,ZENE\n"_s;
        },
        true);
    ASSERT_TRUE(dictionary.IsBusy());

    WordListSorter sorter;
    int builds = 0;
    QStringList built;
    std::optional<Common::Languages> language;
    const auto done = [&](QStringList words, std::optional<Common::Languages> of) {
        ++builds;
        built = std::move(words);
        language = of;
    };
    EXPECT_TRUE(sorter.Start(dictionary, done));
    EXPECT_FALSE(sorter.Start(dictionary, done)) << "a second build of the same list";
    QTest::qWait(50);
    EXPECT_EQ(builds, 0) << "waits for the dictionary";
    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return builds > 0; }, 5000));
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(sorter.IsRunning());
    EXPECT_EQ(built, (QStringList{u"ALMA"_s, u"KER"_s, u"KÉR"_s, u"KERT"_s, u"ZENE"_s}));
    EXPECT_EQ(language, Common::Languages::Magyar);
    EXPECT_TRUE(sorter.Start(dictionary, done)) << "a new build once the last has ended";
    ASSERT_TRUE(QTest::qWaitFor([&] { return builds == 2; }, 5000));
}

} // namespace
} // namespace Quibblix::UnknownWords
