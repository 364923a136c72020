#pragma once

#include "common/Languages.h"
#include "server/common/Ids.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <chrono>
#include <optional>

namespace Quibblix::Server::Accounts {

// The live sessions of this server process. An id is the process's name, a full stop and 32 random
// bytes: it carries nothing about the user, and a proxy in front of several processes can route
// by its prefix. A session lives until logout or until it goes unused for its idle lifetime.
// Used from the server's event-loop thread only.
class Sessions {
public:
    // The process name is letters and digits, at most 16 of them.
    Sessions(QString processName, std::chrono::seconds idleLifetime);

    QString Open(UserId user, Common::Languages language, const QDateTime& nowUtc);

    // The user of a live session; none for an unknown, expired or logged-out id (the caller answers AccessDenied).
    std::optional<UserId> UserOf(const QString& sessionId, const QDateTime& nowUtc);

    std::optional<Common::Languages> LanguageOf(const QString& sessionId) const;
    void SetLanguage(const QString& sessionId, Common::Languages language);

    void Close(const QString& sessionId);
    // Ends the user's other sessions, as a password change does.
    void CloseOthersOf(UserId user, const QString& keptSessionId);
    void CloseAllOf(UserId user);

    // Distinct users with a live session in the language.
    qint32 OnlineUserCount(Common::Languages language, const QDateTime& nowUtc);
    // Whether the user has a live session, in any language.
    bool IsOnline(UserId user, const QDateTime& nowUtc) const;

private:
    struct Entry {
        UserId User;
        Common::Languages Language;
        QDateTime LastUsedUtc;
    };

    bool Expired(const Entry& entry, const QDateTime& nowUtc) const;
    void DropExpired(const QDateTime& nowUtc);

    QString processName;
    std::chrono::seconds idleLifetime;
    QHash<QString, Entry> entries;
    qsizetype sweepAt = 1024;
};

} // namespace Quibblix::Server::Accounts
