/*
 * Sorts the entries passed in, numbers each of them by its place and hands back the leading part
 * as a view, with room for one extra row for the caller.
 */
#include "server/economy/Leaderboard.h"

#include <algorithm>

namespace Quibblix::Server::Economy {

LeaderboardView Leaderboard::Build(QList<TopUser> entries, const QString& callerName, qsizetype length,
                                   const std::optional<TopUser>& callerOutside)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TopUser& a, const TopUser& b) { return a.CompareTo(&b) < 0; });
    LeaderboardView view;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        entries[i].SetRankPosition(qint32(i + 1));
        if (i < length)
            view.Leaderboard.append(entries[i]);
        else if (entries[i].UserName == callerName)
            view.PlusOneItem = entries[i];
    }
    if (callerOutside) {
        view.PlusOneItem = callerOutside;
        // Counts the entries that sort strictly ahead: with 3 of them the caller gets rank 4, the
        // same number as the first entry that ties.
        view.PlusOneItem->SetRankPosition(qint32(
            1 + std::count_if(entries.begin(), entries.end(),
                              [&](const TopUser& entry) { return entry.CompareTo(&*callerOutside) < 0; })));
    }
    return view;
}

} // namespace Quibblix::Server::Economy
