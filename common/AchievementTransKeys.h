#pragma once

#include <QtGlobal>

namespace Quibblix::Common {

// The kinds of achievement the server reports. Each value is also the translation key of the
// achievement's "title|description" text, so the numbers are fixed by the server and the client.
enum class AchievementTransKeys : qint32 {
    Unknown = 21,
    FoundWordCount = 22,
    FoundLongWordCount = 23,
    PartyLongestWordFoundCount = 24,
    MostPartyPerDay = 25,
    PartyWonWithHighScoreCount = 26,
    LuckyWheelCount = 27,
    StarCount = 28,
    DefeatStrongUserCount = 29,
    UsedHintCount = 30,
    MostConsecutivePartyDayCount = 31,
    PressedShareAppCount = 32,
    PressedRateAppCount = 33,
    FoundWordGroup = 50,
    Animal = 52,
    Job = 53,
    Body = 54,
    Number = 55,
    Chess = 56,
    Sport = 57,
    Vehicle = 58,
    Fruit = 59,
    Beach = 60,
    Weather = 61,
};

} // namespace Quibblix::Common
