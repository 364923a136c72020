#pragma once

namespace Quibblix::Platform::Http {

// What the device says of its network. Where it cannot tell (no backend on the system), it is
// taken to be online, and a failed transfer is judged by its own error.
class NetworkReachability {
public:
    static bool DeviceReportsOffline();
};

} // namespace Quibblix::Platform::Http
