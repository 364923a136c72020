#pragma once

#include "app/ISessionValues.h"

#include <QString>
#include <QStringList>
#include <list>
#include <utility>

namespace Quibblix::App {

namespace SimpleXml {
class SimpleXmlReader;
class SimpleXmlWriter;
} // namespace SimpleXml

// The friend party's rules and every user's friend list on this device.
class FriendPartySettings {
public:
    explicit FriendPartySettings(const ISessionValues& session) : session(&session) {}

    int MaxRound = 5;
    int RoundTimeSec = 60;

    // The friend list of the user logged in now, created empty on first use; callers change it
    // in place. The reference stays valid until this object is replaced.
    QStringList& FriendList();

    void Save(SimpleXml::SimpleXmlWriter& writer) const;
    // The reader stands on the node; a friend list without a user name, or one user's list given
    // twice, fails the whole load.
    static FriendPartySettings Load(SimpleXml::SimpleXmlReader& reader, const ISessionValues& session);

private:
    void AddEntry(const QString& userName, const QStringList& friends);

    const ISessionValues* session;
    // In the order the users first appeared, which is the order they are written in.
    std::list<std::pair<QString, QStringList>> dicFriends;
};

} // namespace Quibblix::App
