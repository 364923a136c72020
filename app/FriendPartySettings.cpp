/*
 * Keeps one friend list per user name together with two party rules, and moves them to and from
 * one XML node. FriendList looks up the session's current name on every call, so a change of user
 * changes the list it returns. Save writes the entries in list order, and Load rebuilds them
 * through AddEntry in file order.
 */
#include "app/FriendPartySettings.h"

#include "app/SimpleXmlReader.h"
#include "app/SimpleXmlWriter.h"
#include "common/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

QStringList& FriendPartySettings::FriendList()
{
    const QString userName = session->UserName();
    auto entry = std::ranges::find(dicFriends, userName, &std::pair<QString, QStringList>::first);
    // Elements of a std::list do not move, so references handed out earlier survive when another
    // user is appended.
    if (entry == dicFriends.end())
        return dicFriends.emplace_back(userName, QStringList()).second;
    return entry->second;
}

void FriendPartySettings::AddEntry(const QString& userName, const QStringList& friends)
{
    // A missing Key attribute arrives as a null string and is refused; one that is present but
    // empty is not null and passes.
    if (userName.isNull())
        throw Common::Error(u"A friend list without a user name"_s);
    if (std::ranges::find(dicFriends, userName, &std::pair<QString, QStringList>::first) != dicFriends.end())
        throw Common::Error(u"The friend list of '%1' is given twice"_s.arg(userName));
    dicFriends.emplace_back(userName, friends);
}

void FriendPartySettings::Save(SimpleXml::SimpleXmlWriter& writer) const
{
    writer.WriteStartNode(u"FriendPartySettings"_s);
    writer.WriteAttribute(u"MaxRound"_s, MaxRound);
    writer.WriteAttribute(u"RoundTimeSec"_s, RoundTimeSec);
    writer.WriteStartNode(u"dicFriends"_s);
    for (const auto& [userName, friends] : dicFriends) {
        // Calling FriendList while the session has no user name creates an entry under an empty
        // name, which is not stored.
        if (userName.isEmpty())
            continue;
        writer.WriteStartNode(u"Entry"_s);
        writer.WriteAttribute(u"Key"_s, userName);
        writer.WriteAttribute(u"Value"_s, friends.join(u','));
        writer.WriteEndNode();
    }
    writer.WriteEndNode();
    writer.WriteEndNode();
}

FriendPartySettings FriendPartySettings::Load(SimpleXml::SimpleXmlReader& reader, const ISessionValues& session)
{
    if (reader.NodeName() != u"FriendPartySettings")
        throw Common::Error(u"ERROR-9933"_s);
    FriendPartySettings party(session);
    party.MaxRound = reader.GetAttributeInt(u"MaxRound"_s, 5);
    party.RoundTimeSec = reader.GetAttributeInt(u"RoundTimeSec"_s);
    // A self-closing node has no closing node to wait for; reading on would swallow the nodes
    // after it.
    if (!reader.LastNodeCanHaveChildren())
        return party;
    for (QString node = reader.ReadNextNode(); !node.isEmpty() && node != u"/FriendPartySettings";
         node = reader.ReadNextNode()) {
        if (node != u"dicFriends" || !reader.LastNodeCanHaveChildren())
            continue;
        for (node = reader.ReadNextNode(); node != u"/dicFriends"; node = reader.ReadNextNode()) {
            if (node.isEmpty() || node == u"/FriendPartySettings")
                return party;
            // Splitting an empty text would give one empty friend name, so an empty value becomes
            // an empty list instead; "a,b" gives two names.
            const QString value = reader.GetAttribute(u"Value"_s, QString());
            party.AddEntry(reader.GetAttribute(u"Key"_s, QString()),
                           value.isEmpty() ? QStringList() : value.split(u','));
        }
    }
    return party;
}

} // namespace Quibblix::App

