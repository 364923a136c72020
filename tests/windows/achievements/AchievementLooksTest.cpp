/*
 * Checks how an achievement record turns into what its card shows: title and description, icon,
 * badge colours, medals and marked mission words. The functions under test are called directly
 * with hand-made values, with no window or server involved. The fixture sets the current language
 * to English before each test, because the expected titles and descriptions are English text.
 */
#include "common/SpecialChars.h"
#include "i18n/Trans.h"
#include "windows/achievements/AchievementLooks.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

namespace Looks = Windows::Achievements::AchievementLooks;
using Common::AchievementTransKeys;
using Common::Achievements::AchievementProgressForUI;

// Fills the record's numbered slots. All the parameters are qint32, so swapped arguments still
// compile; slots 4 to 6 are left as constructed.
AchievementProgressForUI Record(qint32 key, qint32 level, qint32 max, qint32 value, qint32 custom = 0)
{
    AchievementProgressForUI record;
    record.SetInt(0, key);
    record.SetInt(1, level);
    record.SetInt(2, max);
    record.SetInt(3, value);
    record.SetInt(7, custom);
    return record;
}

class AchievementLooksTest : public ::testing::Test {
protected:
    void SetUp() override { I18n::Trans::SetCurrentLanguage(Common::Languages::English); }
};

TEST_F(AchievementLooksTest, TheTextNamesLevelTargetAndFigureAndUnknownKeysAskForAnUpdate)
{
    // Level 2 gives "Advanced" and the target 100 goes into the description, while the value
    // reached, 40, appears in neither.
    const Looks::CardText fighter = Looks::TextOf(Record(int(AchievementTransKeys::FoundWordCount), 2, 100, 40));
    EXPECT_EQ(fighter.Title, u"Advanced Word Fighter"_s);
    EXPECT_EQ(fighter.Description, u"Who finds 100 words"_s);
    const Looks::CardText robot = Looks::TextOf(Record(int(AchievementTransKeys::PartyWonWithHighScoreCount), 1, 3, 0, 150));
    EXPECT_TRUE(robot.Description.contains(u"150+"_s)) << robot.Description.toStdString();
    // One key is a member of the enum and the other a bare number; both must end in the same
    // fallback title and an empty icon name.
    for (qint32 key : {int(AchievementTransKeys::FoundWordGroup), 99}) {
        const Looks::CardText unknown = Looks::TextOf(Record(key, 1, 1, 0));
        EXPECT_EQ(unknown.Title, u"Unknown"_s) << key;
        EXPECT_EQ(Looks::IconName(AchievementTransKeys(key)), QString());
    }
    // Level 12 has no rank word, so a marker takes its place and the rest of the title is still
    // built.
    EXPECT_EQ(Looks::TextOf(Record(int(AchievementTransKeys::FoundWordCount), 12, 1, 0)).Title, u"<missing> Word Fighter"_s);
}

TEST_F(AchievementLooksTest, EveryAchievementWithAnIconHasItsPicture)
{
    for (int key = 22; key <= 61; ++key) {
        const QString name = Looks::IconName(AchievementTransKeys(key));
        // Keys 34 to 51 have no icon; 22 to 33 and 52 to 61 must have one. The next check ties
        // name and glyph together, so an icon name without a glyph fails as well.
        EXPECT_EQ(name.isEmpty(), key > 33 && key < 52) << key;
        EXPECT_EQ(Looks::IconGlyph(name).isEmpty(), name.isEmpty()) << key;
    }
}

TEST_F(AchievementLooksTest, BadgesAndMedalsBeyondTheTablesShowTheirLastEntry)
{
    const QList<QColor>& colors = Looks::LevelBadgeColors();
    EXPECT_EQ(Looks::BadgeColor(3), colors[3]);
    // The size is the first index past the end, so this pins the boundary itself; 1000 and -1 show
    // the clamping far above and below the table.
    EXPECT_EQ(Looks::BadgeColor(colors.size()), colors.last());
    EXPECT_EQ(Looks::BadgeColor(1000), colors.last());
    EXPECT_EQ(Looks::BadgeColor(-1), colors.first());
    EXPECT_EQ(Looks::LevelTextColor(Qt::white), QColor(Qt::black));
    EXPECT_EQ(Looks::LevelTextColor(QColor(0x1F, 0x1F, 0x2E)), QColor(Qt::white));

    const QChar medal = Common::SpecialChars::AchievementChar;
    EXPECT_EQ(Looks::MedalText(0), QString());
    EXPECT_EQ(Looks::MedalText(3), QString(3, medal));
    // The row of medals stops at 9, and zero or less gives an empty text.
    EXPECT_EQ(Looks::MedalText(10), QString(9, medal));
    EXPECT_EQ(Looks::MedalText(-2), QString());
}

TEST_F(AchievementLooksTest, FoundWordsAreMarkedByTheirBitsAndNothingPastTheSixtyFourth)
{
    using W = Looks::MissionWord;
    // Bit 0 belongs to the first word: 0b101 has bits 0 and 2 set, which marks apple and plum and
    // leaves pear.
    EXPECT_EQ(Looks::MarkedWords(u"apple,pear,plum"_s, 0b101),
              (QList<W>{{u"apple"_s, true}, {u"pear"_s, false}, {u"plum"_s, true}}));
    // Every bit is set here, yet empty text must give an empty list and not one empty word marked
    // as found.
    EXPECT_EQ(Looks::MarkedWords(QString(), -1), QList<W>());

    QStringList many;
    for (int i = 0; i < 70; ++i)
        many.append(u"W%1"_s.arg(i));
    // -1 sets all 64 bits, so words 0 to 63 are found. Words 64 to 69 have no bit of their own and
    // must stay unmarked; in C++ a 64-bit shift by 64 or more is undefined, so the index has to be
    // checked before shifting.
    const QList<W> marked = Looks::MarkedWords(many.join(u','), -1);
    ASSERT_EQ(marked.size(), 70);
    EXPECT_TRUE(marked[63].Found) << "the sign bit is the 64th word's";
    for (int i = 64; i < 70; ++i)
        EXPECT_FALSE(marked[i].Found) << i;
    // Text from the server stays text: a word that reads like a tag is a word.
    EXPECT_EQ(Looks::MarkedWords(u"<s>,<#FF0000>"_s, 1).first().Word, u"<s>"_s);
}

} // namespace
} // namespace Quibblix::Test
