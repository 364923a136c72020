#pragma once

namespace Quibblix::Platform {

// The global volume (0..1) that every sound is finally scaled by.
class IMasterVolume {
public:
    virtual ~IMasterVolume() = default;
    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

} // namespace Quibblix::Platform
