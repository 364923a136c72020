/*
 * Slides some of a round's letters into each other's places. StartAnimation records where the
 * buttons stand and asks GetTargetPosList for their goals: group numbers are shuffled over the
 * positions and each group rotates by one. Animate then interpolates between the two lists until
 * the time is up, and StopAnimation puts the letters on their goals. The buttons are held by plain
 * pointers, so they must outlive the slide.
 */
#include "game/LetterMixingAnimator.h"

#include "common/CommonHelper.h"
#include "common/CommonMath.h"

#include <algorithm>

namespace Quibblix::Game {

namespace {

// Bounds the shrinking, which would otherwise never end at 1 group of 2 when there are fewer than
// 2 letters.
constexpr int MAX_DECREASE_STEPS = 100;
constexpr int MAX_GROUP_NUMBER = 998;

} // namespace

void LetterMixingAnimator::StartAnimation(LetterFolder& container)
{
    // Finishing the running slide puts its letters on their goals, so the new one starts from
    // proper places and not from points in between.
    if (isAnimating)
        StopAnimation();
    std::vector<ButtonLetter*> letters;
    for (const auto& button : container)
        letters.push_back(button.get());
    if (letters.size() < 2)
        return;
    std::vector<QVector3D> positions;
    for (const ButtonLetter* button : letters)
        positions.push_back(button->Position);
    auto targets = GetTargetPosList(positions, NumberOfSubGroups, SubGroupSize);
    if (!targets)
        return;

    letterRect = std::move(letters);
    startPos = std::move(positions);
    targetPos = std::move(*targets);
    isAnimating = true;
    elapsedSec = 0.0f;
    if (FPSController != nullptr)
        FPSController->AddFPSVote(this, IFrameRateVotes::Rate::Max, AnimationLengthSec);
    active = true;
}

void LetterMixingAnimator::StopAnimation()
{
    if (!isAnimating)
        return;
    PlaceAt(1.0f);
    isAnimating = false;
    if (FPSController != nullptr)
        FPSController->RemoveVotesOf(this);
    active = false;
}

void LetterMixingAnimator::Animate(float deltaTimeSec)
{
    if (!isAnimating)
        return;
    elapsedSec += deltaTimeSec;
    // Without a positive length the slide ends on its first frame, and nothing is divided by zero.
    const float x = AnimationLengthSec > 0.0f ? elapsedSec / AnimationLengthSec : 1.0f;
    if (x >= 1.0f)
        StopAnimation();
    else
        PlaceAt(Common::CommonHelper::Clamp01(x));
}

void LetterMixingAnimator::PlaceAt(float fraction)
{
    for (size_t i = 0; i < letterRect.size(); ++i)
        letterRect[i]->Position = startPos[i] + fraction * (targetPos[i] - startPos[i]);
}

std::optional<std::vector<QVector3D>> LetterMixingAnimator::GetTargetPosList(const std::vector<QVector3D>& positions,
                                                                             int numberOfSubGroups, int subGroupSize)
{
    const int n = static_cast<int>(positions.size());
    if (n <= 1)
        return std::nullopt;
    DecreaseParametersIfNeeded(numberOfSubGroups, subGroupSize, n);
    if (n < numberOfSubGroups * subGroupSize)
        return std::nullopt;
    std::vector<int> groups = GetListWithSubgroupIndices(numberOfSubGroups, subGroupSize, n);
    // Spreads the groups over random positions; unmixed, the first letters of the folder would be
    // the ones to move each time.
    Common::CommonMath::Mix(groups);
    const std::vector<int> swap = GetLetterSwapIndicesList(groups);
    std::vector<QVector3D> targets(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        targets[i] = positions[static_cast<size_t>(swap[i])];
    return targets;
}

void LetterMixingAnimator::DecreaseParametersIfNeeded(int& numberOfSubGroups, int& subGroupSize, int letterCount)
{
    for (int step = 0; step < MAX_DECREASE_STEPS && letterCount < numberOfSubGroups * subGroupSize; ++step) {
        // Groups and sizes shrink in turn: for 5 letters, 3 groups of 3 become 2 of 3, then 2 of
        // 2, which fits. With one group left, the size shrinks on these steps too.
        if (step % 2 == 0) {
            if (numberOfSubGroups > 1)
                --numberOfSubGroups;
            else if (subGroupSize > 2)
                --subGroupSize;
        } else if (subGroupSize > 2) {
            --subGroupSize;
        }
    }
}

std::vector<int> LetterMixingAnimator::GetListWithSubgroupIndices(int numberOfSubGroups, int subGroupSize,
                                                                  int totalLengthOfList)
{
    std::vector<int> groups(static_cast<size_t>(std::max(totalLengthOfList, 0)), -1);
    size_t i = 0;
    for (int group = 0; group < numberOfSubGroups; ++group) {
        for (int k = 0; k < subGroupSize && i < groups.size(); ++k)
            groups[i++] = group;
    }
    return groups;
}

std::vector<int> LetterMixingAnimator::GetLetterSwapIndicesList(const std::vector<int>& groups)
{
    std::vector<int> swap(groups.size());
    for (size_t i = 0; i < swap.size(); ++i)
        swap[i] = static_cast<int>(i);
    for (int q = 0; q <= MAX_GROUP_NUMBER; ++q) {
        const auto last = std::find(groups.rbegin(), groups.rend(), q);
        if (last == groups.rend())
            break;
        // Starting from the group's last position closes the circle. Groups 0, -1, 0, 1, 0, 1 give
        // 4, 1, 0, 5, 2, 3: a position left over keeps its own index.
        int prev = static_cast<int>(groups.rend() - last) - 1;
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i] == q) {
                swap[i] = prev;
                prev = static_cast<int>(i);
            }
        }
    }
    return swap;
}

} // namespace Quibblix::Game
