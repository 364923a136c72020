/*
 * Blocks callers of WaitUntilOpen on a condition variable until Open sets the flag, guarded by the
 * mutex, and wakes them all.
 */
#include "app/root/BackgroundLoadGate.h"

namespace Quibblix::Root {

void BackgroundLoadGate::Close()
{
    const std::lock_guard lock(mutex);
    open = false;
}

void BackgroundLoadGate::Open()
{
    {
        const std::lock_guard lock(mutex);
        open = true;
    }
    opened.notify_all();
}

void BackgroundLoadGate::WaitUntilOpen() const
{
    std::unique_lock lock(mutex);
    opened.wait(lock, [this] { return open; });
}

} // namespace Quibblix::Root
