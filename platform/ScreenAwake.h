#pragma once

namespace Quibblix::Platform {

// Keeps the display from dimming while a round is played without touches. On a desktop the
// player's own power settings decide when the screen dims, and a game should not override them,
// so there the request is only remembered; a phone build asks its system here.
class ScreenAwake {
public:
    static void KeepAwake(bool on) { keptAwake_ = on; }
    static bool IsKeptAwake() { return keptAwake_; }

private:
    static inline bool keptAwake_ = false;
};

} // namespace Quibblix::Platform
