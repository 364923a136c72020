#include "server/economy/Leaderboard.h"

#include <algorithm>

namespace Quibblix::Server::Economy {

LeaderboardView Leaderboard::Build(QList<TopUser> entries, const QString& callerName, qsizetype length)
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
    return view;
}

} // namespace Quibblix::Server::Economy
