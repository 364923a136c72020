/*
 * Keeps login sessions in memory, each mapping a random id to a user, a language and the time of
 * last use. Resolving an id to its user renews the session; one left idle for the whole lifetime
 * is expired and is removed when it is next resolved, when online users are counted, or in a sweep
 * while opening another. Callers supply the current time.
 */
#include "server/accounts/Sessions.h"

#include "server/accounts/Secrets.h"

#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace Quibblix::Server::Accounts {

namespace {

constexpr int SESSION_RANDOM_BYTES = 32;
constexpr qsizetype MAX_PROCESS_NAME = 16;

bool IsProcessName(const QString& name)
{
    if (name.isEmpty() || name.size() > MAX_PROCESS_NAME)
        return false;
    // isLetterOrNumber accepts letters of other scripts too, hence the ASCII limit. A dot is
    // refused, so the first dot in a session id ends the process name.
    for (const QChar c : name)
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

} // namespace

Sessions::Sessions(QString processName, std::chrono::seconds idleLifetime)
    : processName(std::move(processName)), idleLifetime(idleLifetime)
{
    // The parameter of the same name has been moved from, so the member is checked.
    if (!IsProcessName(this->processName))
        throw std::invalid_argument("a process name is 1 to 16 ASCII letters and digits");
}

QString Sessions::Open(UserId user, Common::Languages language, const QDateTime& nowUtc)
{
    // Sweeping only once the table has doubled keeps the cost per login low. With 3000 sessions
    // left the next sweep comes at 6000, with 400 left at 1024.
    if (entries.size() >= sweepAt) {
        DropExpired(nowUtc);
        sweepAt = std::max<qsizetype>(1024, entries.size() * 2);
    }
    const QString id = processName + QLatin1Char('.') + Secrets::RandomText(SESSION_RANDOM_BYTES);
    entries.insert(id, Entry{user, language, nowUtc});
    return id;
}

std::optional<UserId> Sessions::UserOf(const QString& sessionId, const QDateTime& nowUtc)
{
    const auto found = entries.find(sessionId);
    if (found == entries.end())
        return std::nullopt;
    if (Expired(*found, nowUtc)) {
        entries.erase(found);
        return std::nullopt;
    }
    // The later time wins, so a clock that steps back does not shorten a session.
    found->LastUsedUtc = std::max(found->LastUsedUtc, nowUtc);
    return found->User;
}

// Neither checks expiry nor renews the session; only UserOf does that.
std::optional<Common::Languages> Sessions::LanguageOf(const QString& sessionId) const
{
    const auto found = entries.constFind(sessionId);
    if (found == entries.constEnd())
        return std::nullopt;
    return found->Language;
}

void Sessions::SetLanguage(const QString& sessionId, Common::Languages language)
{
    if (const auto found = entries.find(sessionId); found != entries.end())
        found->Language = language;
}

void Sessions::Close(const QString& sessionId) { entries.remove(sessionId); }

void Sessions::CloseOthersOf(UserId user, const QString& keptSessionId)
{
    entries.removeIf([&](const auto& entry) { return entry.value().User == user && entry.key() != keptSessionId; });
}

void Sessions::CloseAllOf(UserId user)
{
    entries.removeIf([&](const auto& entry) { return entry.value().User == user; });
}

qint32 Sessions::OnlineUserCount(Common::Languages language, const QDateTime& nowUtc)
{
    DropExpired(nowUtc);
    // A set, so two sessions of one user in this language count once.
    QSet<UserId> users;
    for (const Entry& entry : std::as_const(entries))
        if (entry.Language == language)
            users.insert(entry.User);
    return static_cast<qint32>(users.size());
}

// Being const, it passes over expired sessions without removing them, and it looks through all
// entries until one matches.
bool Sessions::IsOnline(UserId user, const QDateTime& nowUtc) const
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const Entry& entry) { return entry.User == user && !Expired(entry, nowUtc); });
}

bool Sessions::Expired(const Entry& entry, const QDateTime& nowUtc) const
{
    // With a lifetime of 1800 seconds, 1799 idle seconds keep a session and 1800 end it. A last
    // use later than nowUtc gives a negative number, which does not count as expired.
    return entry.LastUsedUtc.secsTo(nowUtc) >= idleLifetime.count();
}

void Sessions::DropExpired(const QDateTime& nowUtc)
{
    entries.removeIf([&](const auto& entry) { return Expired(entry.value(), nowUtc); });
}

} // namespace Quibblix::Server::Accounts
