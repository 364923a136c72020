#pragma once

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace Quibblix::Test {

using namespace std::chrono_literals;

// How long a view test waits for what runs in the background (a dictionary, a picture) before it
// gives up; generous, since the machine may be busy with other builds.
inline constexpr std::chrono::milliseconds WAIT_LIMIT = 10s;

// Runs the event loop until the condition holds, and fails with what was awaited when it has not
// held by the deadline: ASSERT_TRUE(WaitUntil([&] { return ...; }, "the dictionary is loaded")).
template <class Condition>
::testing::AssertionResult WaitUntil(Condition condition, const std::string& what, std::chrono::milliseconds limit = WAIT_LIMIT)
{
    if (QTest::qWaitFor(condition, int(limit.count())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << limit.count() << " ms in vain for " << what;
}

// Waits until the spy has caught at least the given number of signals in all, woken by each one.
inline ::testing::AssertionResult WaitForSignal(QSignalSpy& spy, const std::string& what, qsizetype count = 1,
                                                std::chrono::milliseconds limit = WAIT_LIMIT)
{
    const QDeadlineTimer deadline(limit);
    while (spy.count() < count && !deadline.hasExpired())
        spy.wait(int(qMax<qint64>(1, deadline.remainingTime())));
    if (spy.count() >= count)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << limit.count() << " ms in vain for " << what << " (" << spy.count()
                                         << " of " << count << " signals " << spy.signal().constData() << ")";
}

} // namespace Quibblix::Test
