#pragma once

#include "net/wire/TopUser.h"

#include <QList>
#include <QString>
#include <optional>

namespace Quibblix::Server::Economy {

using Common::TopUser;

struct LeaderboardView {
    QList<TopUser> Leaderboard;
    // The caller's own entry when the list leaves the caller out.
    std::optional<TopUser> PlusOneItem;
};

class Leaderboard {
public:
    static constexpr qsizetype DEFAULT_LENGTH = 100;
    static constexpr qint32 DEFAULT_LAST_N_DAYS = 30;

    // Orders the entries as TopUser.CompareTo does, numbers them from 1 and keeps the first
    // `length`. The caller's entry follows as PlusOneItem, with its true rank, when it is not kept;
    // a caller who is not among the entries at all is ranked where they would stand.
    static LeaderboardView Build(QList<TopUser> entries, const QString& callerName, qsizetype length = DEFAULT_LENGTH,
                                 const std::optional<TopUser>& callerOutside = std::nullopt);
};

} // namespace Quibblix::Server::Economy
