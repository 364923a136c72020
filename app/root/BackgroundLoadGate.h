#pragma once

#include <condition_variable>
#include <mutex>

namespace Quibblix::Root {

// Lets work on other threads wait until the thread that owns the gate opens it. Open until it is
// closed; opening is for good until the next Close.
class BackgroundLoadGate {
public:
    void Close();
    void Open();
    // Returns at once while the gate is open.
    void WaitUntilOpen() const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable opened;
    bool open = true;
};

} // namespace Quibblix::Root
