#pragma once

#include "app/root/Session.h"

#include <functional>

namespace Quibblix::GameScreen {

// Changes the session's profile where the client knows better than the server's last answer. The
// achievements not shown yet stay as they are.
inline void EditSessionProfile(const std::function<void(Common::UserProfile& profile)>& edit)
{
    Common::UserProfile changed = Root::Session::UserProfile();
    changed.NewlyCompletedAchievements.reset();
    edit(changed);
    Root::Session::RefreshFrom(changed);
}

} // namespace Quibblix::GameScreen
