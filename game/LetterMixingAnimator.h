#pragma once

#include "game/ButtonLetter.h"
#include "game/IFrameRateVotes.h"
#include "game/LetterFolder.h"

#include <QVector3D>
#include <optional>
#include <vector>

namespace Quibblix::Game {

// The Mix button's slide: a few groups of letters rotate their places, each letter moving at
// constant speed to where another one stood, so that the player sees the letters in a new order.
class LetterMixingAnimator {
public:
    // Not owned; none: the slide asks for no faster frame rate.
    explicit LetterMixingAnimator(IFrameRateVotes* fpsController = nullptr) : FPSController(fpsController) {}

    int NumberOfSubGroups = 2;
    int SubGroupSize = 3;
    float AnimationLengthSec = 2.0f;
    IFrameRateVotes* FPSController = nullptr;

    // The animator's object is active only while a slide runs.
    bool Active() const { return active; }
    bool IsAnimating() const { return isAnimating; }
    const std::vector<QVector3D>& StartPos() const { return startPos; }
    const std::vector<QVector3D>& TargetPos() const { return targetPos; }

    // A slide that is still running ends at once first. Does nothing for fewer than two buttons
    // or when the groups cannot fit.
    void StartAnimation(LetterFolder& container);
    void StopAnimation();
    // Every frame.
    void Animate(float deltaTimeSec);

    // Where each button goes, by index; none when nothing can move.
    static std::optional<std::vector<QVector3D>> GetTargetPosList(const std::vector<QVector3D>& positions,
                                                                  int numberOfSubGroups, int subGroupSize);
    // Fewer and smaller groups until they fit into letterCount letters, or until no step helps.
    static void DecreaseParametersIfNeeded(int& numberOfSubGroups, int& subGroupSize, int letterCount);
    // The group of each position: 0 subGroupSize times, then 1, ...; -1 for the positions left over.
    static std::vector<int> GetListWithSubgroupIndices(int numberOfSubGroups, int subGroupSize,
                                                       int totalLengthOfList);
    // The position whose place each position takes: every group rotates by one.
    static std::vector<int> GetLetterSwapIndicesList(const std::vector<int>& groups);

private:
    void PlaceAt(float fraction);

    bool active = false;
    bool isAnimating = false;
    std::vector<ButtonLetter*> letterRect;
    std::vector<QVector3D> startPos;
    std::vector<QVector3D> targetPos;
    float elapsedSec = 0.0f;
};

} // namespace Quibblix::Game
