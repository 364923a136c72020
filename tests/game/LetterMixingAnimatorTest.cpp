/*
 * Checks the slide in which letters trade places: StartAnimation picks targets and casts a
 * frame-rate vote, Animate moves the letters by the seconds passed, and reaching the end withdraws
 * the vote. The fixture lays the letters out on a line, and the tests compare their positions
 * before and after. The tests without the fixture take the static helpers alone: shrinking the
 * groups, numbering their members and rotating the places inside a group.
 */
#include "common/CommonHelper.h"
#include "game/LetterMixingAnimator.h"
#include "support/RecordedVotes.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Quibblix::Game;
using Quibblix::Test::RecordedVotes;

namespace {

class LetterMixingAnimatorTest : public testing::Test {
protected:
    RecordedVotes votes;
    // The animator is given the address of votes, so votes must stay declared before it: members
    // are built in this order and destroyed in reverse.
    LetterMixingAnimator animator{&votes};
    LetterFolder folder;

    void Place(int count)
    {
        folder.SetButtonCount(count);
        // Each letter gets its own x, which lets SamePlaces sort by x alone.
        for (int i = 0; i < count; ++i)
            folder.At(i).Position = QVector3D(100.0f * static_cast<float>(i), 0.0f, 0.0f);
    }
    std::vector<QVector3D> Positions() const
    {
        std::vector<QVector3D> positions;
        for (const auto& button : folder)
            positions.push_back(button->Position);
        return positions;
    }
    int MovedCount(const std::vector<QVector3D>& before) const
    {
        int moved = 0;
        for (int i = 0; i < folder.Count(); ++i)
            moved += folder.At(i).Position != before[static_cast<size_t>(i)];
        return moved;
    }
};

bool SamePlaces(std::vector<QVector3D> a, std::vector<QVector3D> b)
{
    const auto byX = [](const QVector3D& p, const QVector3D& q) { return p.x() < q.x(); };
    std::sort(a.begin(), a.end(), byX);
    std::sort(b.begin(), b.end(), byX);
    return a == b;
}

} // namespace

TEST_F(LetterMixingAnimatorTest, EveryLetterSlidesAtConstantSpeedToItsNewPlace)
{
    Quibblix::Common::CommonHelper::Seed(5);
    Place(8);
    const auto before = Positions();
    animator.StartAnimation(folder);
    ASSERT_TRUE(animator.IsAnimating());
    EXPECT_TRUE(animator.Active());
    EXPECT_EQ(votes.Votes.at(&animator).first, IFrameRateVotes::Rate::Max);
    EXPECT_FLOAT_EQ(votes.Votes.at(&animator).second, animator.AnimationLengthSec);
    const auto targets = animator.TargetPos();

    // Half a second covers a quarter of the way, so the length is 2 s. The next step brings the
    // total to 1.5 s, still sliding, and the last one to exactly 2 s.
    animator.Animate(0.5f);
    for (int i = 0; i < 8; ++i) {
        const QVector3D expected = before[i] + 0.25f * (targets[i] - before[i]);
        EXPECT_NEAR(folder.At(i).Position.x(), expected.x(), 0.01f) << i;
    }
    animator.Animate(1.0f);
    EXPECT_TRUE(animator.IsAnimating());
    animator.Animate(0.5f);
    EXPECT_FALSE(animator.IsAnimating());
    EXPECT_FALSE(animator.Active());
    EXPECT_TRUE(votes.Votes.empty());

    EXPECT_EQ(Positions(), targets);
    EXPECT_EQ(MovedCount(before), 6) << "two groups of three rotate, two letters stay";
    EXPECT_TRUE(SamePlaces(Positions(), before)) << "the letters swap places; no place is lost or doubled";
}

TEST_F(LetterMixingAnimatorTest, FewLettersShrinkTheGroups)
{
    struct Case {
        int letters;
        int moved;
    };
    for (const Case c : {Case{5, 3}, Case{2, 2}, Case{3, 3}}) {
        Quibblix::Common::CommonHelper::Seed(9);
        Place(c.letters);
        const auto before = Positions();
        animator.StartAnimation(folder);
        animator.Animate(animator.AnimationLengthSec);
        EXPECT_EQ(MovedCount(before), c.moved) << c.letters;
        EXPECT_TRUE(SamePlaces(Positions(), before)) << c.letters;
    }
}

TEST_F(LetterMixingAnimatorTest, ANewMixDuringASlideFinishesItFirst)
{
    Quibblix::Common::CommonHelper::Seed(2);
    Place(6);
    const auto before = Positions();
    animator.StartAnimation(folder);
    const auto firstTargets = animator.TargetPos();
    animator.Animate(0.3f);
    animator.StartAnimation(folder);
    // The second start begins from the finished first targets, not from where the letters were at
    // 0.3 s; otherwise in-between points would become places and original ones would be lost.
    EXPECT_EQ(animator.StartPos(), firstTargets);
    animator.Animate(5.0f);
    EXPECT_TRUE(SamePlaces(Positions(), before));
}

TEST_F(LetterMixingAnimatorTest, ALoneLetterDoesNotMove)
{
    Place(1);
    animator.StartAnimation(folder);
    EXPECT_FALSE(animator.IsAnimating());
    EXPECT_FALSE(animator.Active());
    EXPECT_TRUE(votes.Votes.empty());
}

TEST(LetterMixingParameters, ShrinkUntilTheGroupsFit)
{
    struct Case {
        int groups, size, letters;
        int expectedGroups, expectedSize;
    };
    // The row 3, 4, 7 ends at 2 groups of 3, not 1 group of 4, so the size can shrink before the
    // groups are down to one. The row 2, 2, 1 stops at a size of 2 although there is one letter;
    // for a single place GetTargetPosList returns no value.
    const Case cases[] = {
        {2, 3, 8, 2, 3}, {2, 3, 5, 1, 3}, {2, 3, 2, 1, 2}, {3, 4, 7, 2, 3}, {3, 4, 5, 1, 3}, {2, 2, 1, 1, 2},
    };
    for (const Case& c : cases) {
        int groups = c.groups;
        int size = c.size;
        LetterMixingAnimator::DecreaseParametersIfNeeded(groups, size, c.letters);
        EXPECT_EQ(groups, c.expectedGroups) << c.letters;
        EXPECT_EQ(size, c.expectedSize) << c.letters;
    }
    EXPECT_FALSE(LetterMixingAnimator::GetTargetPosList({QVector3D()}, 2, 3).has_value());
}

TEST(LetterMixingParameters, EachGroupRotatesItsPlacesByOne)
{
    EXPECT_EQ(LetterMixingAnimator::GetListWithSubgroupIndices(2, 3, 8), (std::vector<int>{0, 0, 0, 1, 1, 1, -1, -1}));
    // Group 0 at 1, 4, 6; group 1 at 0 and 5; a lone group 2 at 3.
    const std::vector<int> groups{1, 0, -1, 2, 0, 1, 0};
    // Entry i names the previous member of the same group, and the first member takes the last:
    // group 0 turns 1, 4, 6 into 6, 1, 4. A lone member and a -1, which belongs to no group, keep
    // their own index.
    EXPECT_EQ(LetterMixingAnimator::GetLetterSwapIndicesList(groups), (std::vector<int>{5, 6, 2, 3, 1, 0, 4}));
}
