/*
 * Checks the browser of dictionary words from the bottom up: the comparison that folds accents and
 * case, the position search in a sorted list, the background sort, and then the window that shows
 * the result. One distinction runs through it: the folded comparison treats KER and KÉR as equal,
 * while sorting and choosing still tell them apart. The sorter hands its words and their language
 * to a callback, and the window tests wait for the sorted list before they type.
 */
#include "app/root/Session.h"
#include "common/AnagramDictionary.h"
#include "support/ErrorOf.h"
#include "support/SceneFixture.h"
#include "windows/unknownwords/StringOrderingHelper.h"
#include "windows/unknownwords/WordListSorter.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::UnknownWords {
namespace {

// The comparison is judged by its direction, not its size: 7 becomes 1 - 0 = 1 and -3 becomes 0 -
// 1 = -1.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(StringOrderingHelperTest, AccentsAndCaseFoldAndAPrefixComesFirst)
{
    struct Case {
        QString a, b;
        int expected;
    };
    // KÉR folds to KER, a prefix of KERT, so KERT comes after it; ÖKÖR and OKOS agree up to the
    // last letter, where R stands before S. A sharp s folds to one S, not two.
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
    // Twins are equal when folded, and std::sort does not promise to keep the input order of
    // equals. KÉR is put in ahead of KER, so the result shows that SortsBefore settles the tie by
    // itself.
    std::sort(words.begin(), words.end(), &StringOrderingHelper::SortsBefore);
    EXPECT_EQ(words, (QStringList{u"ALMA"_s, u"KER"_s, u"KÉR"_s, u"KÉRÉS"_s, u"KERT"_s, u"ZENE"_s}));

    // Typed with or without the accent, the search starts at the first twin, and both twins are in view.
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"KÉR"_s), 1);
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"KER"_s), 1);
    EXPECT_EQ(words.mid(1, 2).indexOf(u"KÉR"_s), 1) << "the exact word is the one chosen, not its twin";
    // KERE comes after both twins and before KÉRÉS, which folds to KERES, hence index 3. ZZZ would
    // belong at index 6, which is brought back to 5, and an empty list gives -1.
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"KERE"_s), 3) << "where it would stand";
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"A"_s), 0);
    EXPECT_EQ(StringOrderingHelper::FindPosition(words, u"ZZZ"_s), 5) << "past the last word: the last";
    EXPECT_EQ(StringOrderingHelper::FindPosition({}, u"A"_s), -1);
}

// The sort of the browser's list runs once at a time and waits for a dictionary still loading
// instead of asking it (which raises "ERROR-2711").
TEST(WordListSorterTest, OneBuildAtATimeAfterTheDictionaryHasLoaded)
{
    // The loader blocks on this promise, so the test decides when the dictionary is ready. The
    // future is shared because the loader keeps its own copy.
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
    // One callback for two calls of Start: the refused one was dropped, not queued.
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(sorter.IsRunning());
    EXPECT_EQ(built, (QStringList{u"ALMA"_s, u"KER"_s, u"KÉR"_s, u"KERT"_s, u"ZENE"_s}));
    EXPECT_EQ(language, Common::Languages::Magyar);
    EXPECT_TRUE(sorter.Start(dictionary, done)) << "a new build once the last has ended";
    // The callback writes to locals of this test, so the second build has to end before they go
    // out of scope.
    ASSERT_TRUE(QTest::qWaitFor([&] { return builds == 2; }, 5000));
}

// The window in the real scene on a small dictionary: KER and its twin KÉR, KERT, and 144 words
// of W and two letters.
class UnknownWordsWindowTest : public Quibblix::Test::SceneTest {
protected:
    Quibblix::Test::SceneFixture::Setup Setup() const override
    {
        Quibblix::Test::SceneFixture::Setup setup;
        setup.Device.PackagedFolder = Quibblix::Test::FixturePath(u"windows"_s);
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = u"windows"_s;
        return setup;
    }
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(fixture->WaitForDictionary());
        scene->LoginWindow().Hide();
        window().Show(&scene->LoginWindow());
        // Drawing a frame on each check keeps the scene moving until the sorted list shows; the
        // tests can then type at once.
        ASSERT_TRUE(Quibblix::Test::WaitUntil([&] {
            Frame();
            return window().DictionaryWordMultiList()->Visible();
        }, "the sorted list"));
    }
    UnknownWordsWindow& window() { return scene->UnknownWordsWindow(); }
};

TEST_F(UnknownWordsWindowTest, TheSearchFoldsAccentsChoosesOnlyTheWordItselfAndShowsAHundredRowsAtMost)
{
    struct Case {
        QString typed;
        QString firstRow;
        QString chosen;
        int rows;
        bool submitShown, submitPressable, reportShown;
    };
    // Rows start at the found position and are cut at 100: W alone has 144 words from WAA on. KÉR
    // puts its twin KER in the first row but chooses KÉR itself, and ZZZ, past the end, shows the
    // last word alone. The submit button appears for text the dictionary lacks, but with one
    // letter or none typed it can't be pressed.
    const Case cases[] = {
        {u"kér"_s, u"KER"_s, u"KÉR"_s, 100, false, true, true},
        {u"ker"_s, u"KER"_s, u"KER"_s, 100, false, true, true},
        {u"KERE"_s, u"KERT"_s, {}, 100, true, true, false},
        {u"w"_s, u"WAA"_s, {}, 100, true, false, false},
        {u"zzz"_s, u"WLL"_s, {}, 1, true, true, false},
        {u""_s, u"ACT"_s, {}, 100, true, false, false},
    };
    Ui::ListElement& browser = *window().DictionaryWordMultiList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        window().SearchWordInputField()->SetText(c.typed);
        EXPECT_EQ(window().SearchWordInputField()->Text(), c.typed.toUpper());
        ASSERT_FALSE(browser.Items().isEmpty());
        EXPECT_EQ(browser.Items().first(), c.firstRow);
        EXPECT_EQ(browser.Items().size(), c.rows);
        EXPECT_EQ(browser.CurrentIndex() >= 0 ? browser.Items().at(browser.CurrentIndex()) : QString(), c.chosen);
        EXPECT_EQ(window().ButtonNewWordSubmit()->Visible(), c.submitShown);
        EXPECT_EQ(window().ButtonNewWordSubmit()->Interactable(), c.submitPressable);
        EXPECT_EQ(window().ButtonReportUnwantedWord()->Visible(), c.reportShown);
    }
    window().SearchWordInputField()->SetText(u"kér"_s);
    Frames(0.2);
    Screenshot(u"unknown-words-twins"_s);
}

TEST_F(UnknownWordsWindowTest, RefusedWordsAreListedOnceAndATrustedSubmitterTicksAllButIDontCare)
{
    // A difference in case makes no second entry, and the German word stays out of the list
    // because the window shows the English ones.
    window().AddUnknownWord(Common::Languages::English, u"qqx"_s);
    window().AddUnknownWord(Common::Languages::English, u"QQX"_s);
    window().AddUnknownWord(Common::Languages::Deutsch, u"qqy"_s);
    window().Show(&scene->LoginWindow());
    EXPECT_EQ(window().RecentWordMultiList()->Items(), QStringList{u"QQX"_s});

    SubmitUnknownWordPopupWindow& popup = window().SubmitPopupWindow();
    // Called directly, before a word is chosen from the list, both ways to open the popup raise an
    // error. Choosing a row below opens it with that row's word.
    EXPECT_EQ(Quibblix::Test::ErrorOf([&] { popup.Show(&window()); }), u"ERROR-1067"_s);
    EXPECT_EQ(Quibblix::Test::ErrorOf([&] { popup.ShowPopup(&window()); }), u"ERROR-1068"_s);

    window().RecentWordMultiList()->Choose(0);
    ASSERT_TRUE(popup.Visible());
    EXPECT_EQ(popup.Word(), u"QQX"_s);
    popup.ToggleTrustedUnknownWordSubmitter().Toggle(true);
    EXPECT_FALSE(popup.ToggleTrustedUnknownWordSubmitter().Checked()) << "only for a trusted submitter";
    EXPECT_FALSE(popup.ConfirmationsComplete());
    popup.Close();

    Common::UserProfile trusted = Root::Session::UserProfile();
    trusted.SetTrustedUnknownWordSubmitter(true);
    Root::Session::RefreshFrom(trusted);
    // The popup is opened again once the session has the changed profile, and this time the one
    // toggle ticks the others.
    window().RecentWordMultiList()->Choose(0);
    popup.ToggleTrustedUnknownWordSubmitter().Toggle(true);
    for (const Ui::ToggleElement* toggle : popup.Toggles()) {
        const bool english = toggle->objectName().contains(u"EN"_s);
        EXPECT_EQ(toggle->Visible(), english) << toggle->objectName().toStdString();
        if (english) {
            EXPECT_EQ(toggle->Checked(), toggle != &popup.ToggleIDontCare()) << toggle->objectName().toStdString();
        }
    }
    EXPECT_TRUE(popup.ConfirmationsComplete());
    popup.ToggleIDontCare().Toggle(true);
    EXPECT_FALSE(popup.ConfirmationsComplete()) << "I don't care must stay off";
}

} // namespace
} // namespace Quibblix::Windows::UnknownWords
