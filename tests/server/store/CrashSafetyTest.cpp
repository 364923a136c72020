/*
 * Checks what the user store still holds on disk after a process writing to it dies. A forked
 * child works on the fixture's database file and sends the number of each finished pass to the
 * parent. The parent kills it, reopens the store and compares it with the last number received.
 */
#include "StoreTestSupport.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Quibblix::Server::Test {
namespace {

class CrashSafetyTest : public StoreFixture {};

// The child registers users and raises a counter as fast as it can, reporting each commit down a
// pipe; the parent kills it with SIGKILL in mid-stream. Every commit it heard of must be there.
TEST_F(CrashSafetyTest, AKillDuringWritesLosesNoCommittedAccount)
{
    const UserId counter = Registered(QStringLiteral("Counter"));
    // An open SQLite connection must not be carried across fork; the store goes first because it
    // works on the database.
    store.reset();
    database.reset();

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        auto childDatabase = Store::Database::Open(Store::Database::FilePathIn(folder.path()));
        Store::SqliteUserStore childStore(*childDatabase);
        for (qint32 i = 1;; ++i) {
            childStore.Register(NewUser(QStringLiteral("user") + QString::number(i)));
            childStore.Modify(counter, [i](Store::UserRecord& r) {
                r.HintCount = i;
                return true;
            });
            // Sent only after both writes, so i vouches for user i and for HintCount i.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i)
                _exit(1);
        }
    }
    // While the parent held this end open, the reading loop after waitpid would never see the
    // pipe's end.
    close(pipeEnds[1]);
    qint32 reported = 0;
    for (qint32 i; reported < 150 && read(pipeEnds[0], &i, sizeof i) == sizeof i;)
        reported = i;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Numbers sent before the kill may still wait in the pipe, and they count as reported too.
    for (qint32 i; read(pipeEnds[0], &i, sizeof i) == sizeof i;)
        reported = i;
    close(pipeEnds[0]);
    ASSERT_GE(reported, 150);

    Reopen();
    for (qint32 i = 1; i <= reported; ++i)
        ASSERT_TRUE(store->FindByName(QStringLiteral("user") + QString::number(i))) << i;
    const qint32 hints = store->Read(counter)->HintCount;
    EXPECT_GE(hints, reported);
    EXPECT_LE(hints, reported + 1) << "at most the one commit the child had no time to report";
    auto check = database->Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Text(0), QStringLiteral("ok"));
}

} // namespace
} // namespace Quibblix::Server::Test
