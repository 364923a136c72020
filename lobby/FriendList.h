#pragma once

#include <QString>
#include <QStringList>

namespace Quibblix::Lobby {

// The names a player last played with or asked for, newest first and at most MAX_FRIENDS of
// them, whichever way a name got in.
class FriendList {
public:
    static constexpr int MAX_FRIENDS = 10;

    // A new name goes to the top and the oldest ones make room; a name already listed keeps its
    // place. An empty name is a programming error (ERROR-7822).
    static void Add(QStringList& friends, const QString& name);
    // The name goes to the top, listed before or not; the list keeps its bound. An empty name is
    // a programming error (ERROR-7420).
    static void MoveToTop(QStringList& friends, const QString& name);

private:
    static void InsertAtTop(QStringList& friends, const QString& name);
};

} // namespace Quibblix::Lobby
