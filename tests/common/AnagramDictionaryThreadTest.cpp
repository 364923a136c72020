/*
 * Checks the dictionary when it loads on a thread of its own: what callers get while it is busy,
 * after it ends and after it fails, and what destruction does in between. A gate passed in as the
 * log handler stops the loading thread at its log line, so a test can act at a known moment and
 * then release it. Callbacks from WhenLoaded arrive through Qt's event loop, so tests that wait
 * for one must process events themselves.
 */
#include "common/AnagramDictionary.h"
#include "common/Error.h"
#include "support/ErrorOf.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <future>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::Test::ErrorOf;
using namespace std::chrono_literals;
using Quibblix::Common::AnagramDictionary;
using Quibblix::Common::Error;

namespace {

const QString GOOD = u"EN,English,2\nAT,1,TA\nAERT,7,RATE,TEAR\n"_s;
const QString BAD = u"EN,English,2\nAT,1,TA\nAT,7\n"_s;

// Holds the loading thread inside its log line until Release(), so that a test can act while the
// dictionary is certainly still loading.
class Gate {
public:
    Quibblix::Common::LogEventHandler Handler()
    {
        // The handler keeps a pointer to the gate, so each test declares the gate before the
        // dictionary and thereby destroys it afterwards.
        return [this](const QString& line) {
            {
                const std::lock_guard lock(mutex);
                // Recorded before the wait, so the line can be read while the loading thread is
                // still held.
                lines.append(line);
                entered = true;
            }
            changed.notify_all();
            std::unique_lock lock(mutex);
            // The condition also covers a release that came first: open stays true and the thread
            // passes straight through.
            changed.wait(lock, [this] { return open; });
        };
    }

    void WaitUntilEntered()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }

    void Release()
    {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }

    QStringList Lines()
    {
        const std::lock_guard lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
    QStringList lines;
};

// Runs the main thread's events until the flag is set or two seconds have passed.
bool ProcessEventsUntil(const bool& flag)
{
    const QDeadlineTimer deadline(2000);
    // The callbacks that set the flag run inside processEvents on this same thread, so a plain
    // bool is enough.
    while (!flag && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return flag;
}

} // namespace

TEST(AnagramDictionaryThread, QueriesWhileLoadingRaise2711AndWorkAfterwards)
{
    Gate gate;
    AnagramDictionary dictionary(GOOD, true, gate.Handler());
    // Without this wait the thread might not have reached its log line yet; from here on it is
    // held there until the release.
    gate.WaitUntilEntered();
    EXPECT_TRUE(dictionary.IsBusy());
    EXPECT_EQ(ErrorOf([&] { dictionary.Contains(u"TA"_s); }), u"ERROR-2711"_s);
    EXPECT_EQ(ErrorOf([&] { dictionary.GetKeyFor(u"TA"_s); }), u"ERROR-2711"_s);
    EXPECT_EQ(ErrorOf([&] { dictionary.GetSubWordsOf(u"TA"_s); }), u"ERROR-2711"_s);
    EXPECT_EQ(ErrorOf([&] { dictionary.GetRandomWord(); }), u"ERROR-2711"_s);
    // The wait gives up after its limit and reports that loading has not ended.
    EXPECT_FALSE(dictionary.WaitUntilLoaded(20ms));

    gate.Release();
    EXPECT_TRUE(dictionary.WaitUntilLoaded());
    EXPECT_FALSE(dictionary.IsBusy());
    EXPECT_FALSE(dictionary.LoadFailed());
    EXPECT_TRUE(dictionary.Contains(u"TEAR"_s));
    EXPECT_EQ(dictionary.LanguageIsoCode(), u"EN"_s);
}

TEST(AnagramDictionaryThread, AFailedBackgroundLoadEndsAndIsReportedToEveryCaller)
{
    Gate gate;
    AnagramDictionary dictionary(BAD, true, gate.Handler());
    bool told = false;
    // The callback is due after a failed load too, so it marks the end of loading, not its
    // success.
    dictionary.WhenLoaded(QCoreApplication::instance(), [&told] { told = true; });
    gate.WaitUntilEntered();
    gate.Release();

    ASSERT_TRUE(dictionary.WaitUntilLoaded(5s));
    EXPECT_FALSE(dictionary.IsBusy());
    EXPECT_TRUE(dictionary.LoadFailed());
    EXPECT_EQ(dictionary.LoadError(), u"Error in dictionary EN: Line: 2. Error: duplicate key 'AT'"_s);
    EXPECT_EQ(gate.Lines(), QStringList{u"WordDictionary(): "_s + dictionary.LoadError()});
    EXPECT_EQ(ErrorOf([&] { dictionary.Contains(u"TA"_s); }), u"ERROR-6733"_s);
    EXPECT_EQ(ErrorOf([&] { dictionary.GetSubWordsOf(u"TA"_s); }), u"ERROR-6733"_s);
    EXPECT_TRUE(ProcessEventsUntil(told));
}

TEST(AnagramDictionaryThread, TheTextIsReadOnTheLoadingThreadAndAFailedReadIsAFailedLoad)
{
    // Starts as true, so the check below also fails if the reader is never called. It is atomic
    // because the loading thread writes it.
    std::atomic<bool> readOnCaller = true;
    const std::thread::id caller = std::this_thread::get_id();
    AnagramDictionary read([&] {
        readOnCaller = std::this_thread::get_id() == caller;
        return GOOD;
    }, true);
    ASSERT_TRUE(read.WaitUntilLoaded(5s));
    EXPECT_FALSE(readOnCaller);
    EXPECT_TRUE(read.Contains(u"RATE"_s));

    AnagramDictionary unreadable([]() -> QString { throw Error(u"ERROR-1758"_s); }, true);
    ASSERT_TRUE(unreadable.WaitUntilLoaded(5s));
    EXPECT_TRUE(unreadable.LoadFailed());
    // The reader's own error message is kept as it is, with no dictionary or line number added.
    EXPECT_EQ(unreadable.LoadError(), u"ERROR-1758"_s);
}

TEST(AnagramDictionaryThread, TheEndOfLoadingIsDeliveredOnTheCallersThreadBeforeAndAfterItHappens)
{
    Gate gate;
    AnagramDictionary dictionary(GOOD, true, gate.Handler());
    gate.WaitUntilEntered();
    QThread* calledOn = nullptr;
    bool registeredWhileBusy = false;
    dictionary.WhenLoaded(QCoreApplication::instance(), [&] {
        calledOn = QThread::currentThread();
        // The query succeeds only if loading is already over when the callback runs.
        registeredWhileBusy = dictionary.Contains(u"RATE"_s);
    });
    gate.Release();
    ASSERT_TRUE(ProcessEventsUntil(registeredWhileBusy));
    EXPECT_EQ(calledOn, QCoreApplication::instance()->thread());

    bool registeredAfterwards = false;
    dictionary.WhenLoaded(QCoreApplication::instance(), [&] { registeredAfterwards = true; });
    EXPECT_FALSE(registeredAfterwards) << "delivered through the event loop, not from inside WhenLoaded";
    EXPECT_TRUE(ProcessEventsUntil(registeredAfterwards));
}

TEST(AnagramDictionaryThread, NoCallIsDeliveredToADestroyedContext)
{
    Gate gate;
    AnagramDictionary dictionary(GOOD, true, gate.Handler());
    bool called = false;
    auto context = std::make_unique<QObject>();
    dictionary.WhenLoaded(context.get(), [&called] { called = true; });
    // The context goes while the load is still unreleased, so the end of loading comes after its
    // destruction.
    context.reset();
    gate.Release();
    dictionary.WaitUntilLoaded();
    // Gives a call that was queued by mistake the chance to run before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST(AnagramDictionaryThread, ADictionaryDestroyedWhileLoadingWaitsForItsThread)
{
    Gate gate;
    auto dictionary = std::make_unique<AnagramDictionary>(GOOD, true, gate.Handler());
    gate.WaitUntilEntered();
    // The destructor blocks until loading ends, so it runs on another thread; here it would keep
    // Release from ever being reached.
    auto destroyed = std::async(std::launch::async, [&dictionary] { dictionary.reset(); });
    EXPECT_EQ(destroyed.wait_for(50ms), std::future_status::timeout);
    gate.Release();
    EXPECT_EQ(destroyed.wait_for(5s), std::future_status::ready);
}
