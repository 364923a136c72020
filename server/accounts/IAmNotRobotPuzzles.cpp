/*
 * Hands out four-digit picture puzzles and checks their answers, with one table of pending ones
 * keyed by client address. New fills the table and Solve takes from it; MakeRoom bounds it, as
 * unanswered puzzles would otherwise stay.
 */
#include "server/accounts/IAmNotRobotPuzzles.h"

#include "server/accounts/PuzzlePicture.h"
#include "server/accounts/Secrets.h"

namespace Quibblix::Server::Accounts {

namespace {

QByteArray KeyOf(const std::string& address) { return QByteArray::fromStdString(address); }

} // namespace

IAmNotRobotPuzzles::IAmNotRobotPuzzles(std::chrono::seconds timeout) : timeout(timeout) {}

IAmNotRobotPuzzles::Puzzle IAmNotRobotPuzzles::New(const std::string& clientAddress, const QDateTime& nowUtc)
{
    // Padded to four digits, so 42 is drawn and compared as "0042"; an answer of "42" does not
    // match.
    const QString answer = QStringLiteral("%1").arg(Secrets::RandomBelow(10000), 4, 10, QLatin1Char('0'));
    const QByteArray key = KeyOf(clientAddress);
    // Replacing an address's own puzzle does not grow the table, so nobody else's is dropped for
    // it.
    if (!pending.contains(key))
        MakeRoom(nowUtc);
    pending.insert(key, Pending{answer, nowUtc.addSecs(timeout.count())});
    return {PuzzlePicture::Jpeg(answer), static_cast<qint32>(timeout.count())};
}

bool IAmNotRobotPuzzles::Solve(const std::string& clientAddress, const QString& answer, const QDateTime& nowUtc)
{
    const auto found = pending.find(KeyOf(clientAddress));
    if (found == pending.end())
        return false;
    // Copied because erase invalidates the iterator, and the puzzle must be gone whatever the
    // comparison says.
    const Pending puzzle = *found;
    pending.erase(found);
    return nowUtc < puzzle.ExpiresUtc &&
           Secrets::EqualInConstantTime(puzzle.Answer.toLatin1(), answer.trimmed().toLatin1());
}

std::optional<QString> IAmNotRobotPuzzles::PendingAnswer(const std::string& clientAddress) const
{
    const auto found = pending.constFind(KeyOf(clientAddress));
    if (found == pending.constEnd())
        return std::nullopt;
    return found->Answer;
}

void IAmNotRobotPuzzles::MakeRoom(const QDateTime& nowUtc)
{
    if (pending.size() < MAX_PENDING)
        return;
    // Timed-out puzzles go first, so a live one is dropped only when that was not enough; the loop
    // stops below the limit, leaving room for the one New inserts.
    pending.removeIf([&](const auto& entry) { return entry.value().ExpiresUtc <= nowUtc; });
    while (pending.size() >= MAX_PENDING) {
        auto soonest = pending.begin();
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->ExpiresUtc < soonest->ExpiresUtc)
                soonest = it;
        pending.erase(soonest);
    }
}

} // namespace Quibblix::Server::Accounts
