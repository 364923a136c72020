#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <chrono>
#include <optional>
#include <string>

namespace Quibblix::Server::Accounts {

// The registration and reset puzzles waiting for their answers. The request that answers one carries
// no puzzle id, so each client address has at most one: a new puzzle replaces the old. A puzzle
// counts for one answer only, right or wrong, and not after its time-out.
class IAmNotRobotPuzzles {
public:
    struct Puzzle {
        QByteArray Jpeg;
        qint32 TimeoutSec;
    };

    // Puzzles kept at most; beyond that the one closest to its time-out goes.
    static constexpr qsizetype MAX_PENDING = 10000;

    explicit IAmNotRobotPuzzles(std::chrono::seconds timeout);

    Puzzle New(const std::string& clientAddress, const QDateTime& nowUtc);
    // Uses up the address's puzzle: true when the answer is its number and it has not timed out.
    bool Solve(const std::string& clientAddress, const QString& answer, const QDateTime& nowUtc);
    // The number a pending puzzle shows, for tests and nothing else: the wire never carries it.
    std::optional<QString> PendingAnswer(const std::string& clientAddress) const;

private:
    struct Pending {
        QString Answer;
        QDateTime ExpiresUtc;
    };

    void MakeRoom(const QDateTime& nowUtc);

    std::chrono::seconds timeout;
    QHash<QByteArray, Pending> pending;
};

} // namespace Quibblix::Server::Accounts
