/*
 * Keeps the list bounded by letting both public methods insert through InsertAtTop.
 */
#include "lobby/FriendList.h"

#include "common/Error.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

void FriendList::Add(QStringList& friends, const QString& name)
{
    if (name.isEmpty())
        throw Common::Error(u"ERROR-7822"_s);
    if (friends.contains(name))
        return;
    InsertAtTop(friends, name);
}

void FriendList::MoveToTop(QStringList& friends, const QString& name)
{
    if (name.isEmpty())
        throw Common::Error(u"ERROR-7420"_s);
    // Removing first frees the name's own place: with 10 names listed, moving one leaves 9, so no
    // other name drops out.
    friends.removeAll(name);
    InsertAtTop(friends, name);
}

void FriendList::InsertAtTop(QStringList& friends, const QString& name)
{
    // A longer list shrinks too: 12 names go down to 9.
    while (friends.size() >= MAX_FRIENDS)
        friends.removeLast();
    friends.prepend(name);
}

} // namespace Quibblix::Lobby
