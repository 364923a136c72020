/*
 * Gives typed names to the numbered slots of a ValueList that describes one achievement. The
 * getters read and convert their slot on each call, and the class adds no data of its own, which
 * is why its wire table lists no members beyond the base. The slot numbers are thus the format:
 * renumbering one makes it read another field.
 */
#pragma once

#include "common/AchievementTransKeys.h"
#include "net/wire/CommonWireTables.h"

namespace Quibblix::Common::Achievements {

enum class ShowOnTabIndices : qint32 { Done = 0, Current = 1, Future = 2 };

using Common::AchievementTransKeys;

// One achievement as the achievements window shows it; everything lives in the slots.
class AchievementProgressForUI : public ValueList {
public:
    AchievementTransKeys TransKey() const { return AchievementTransKeys(GetInt(0)); }
    qint32 Level() const { return GetInt(1); }
    qint32 ProgressMaxValue() const { return GetInt(2); }
    qint32 ProgressValue() const { return GetInt(3); }
    bool Clickable() const { return GetBool(4); }
    // A plain cast: a number outside 0 to 2 comes through unchanged.
    ShowOnTabIndices ShowOnTabIndex() const { return ShowOnTabIndices(GetInt(5)); }
    bool CanRemoveOthersOnTab() const { return GetBool(6); }
    qint32 CustomValue1() const { return GetInt(7); }

    // Progress beyond the maximum still counts as completed, and so does 0 of 0.
    bool IsCompleted() const { return ProgressValue() >= ProgressMaxValue(); }
    // At level 3 this gives 3 medals when the flag is set and 1 when it is not.
    int NumberOfMedalsOnUI() const { return CanRemoveOthersOnTab() ? Level() : 1; }
};

} // namespace Quibblix::Common::Achievements

namespace Quibblix::Wire {

template <>
struct WireTable<Common::Achievements::AchievementProgressForUI> {
    using Base = Common::ValueList;
    static constexpr std::tuple<> Members{};
};

} // namespace Quibblix::Wire
