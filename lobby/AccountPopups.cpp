/*
 * Finds the popups by a cast that also gives null when the settings window does not implement
 * them.
 */
#include "lobby/AccountPopups.h"

#include "app/root/ProgramGlobal.h"
#include "ui/EscHandlerWindow.h"

namespace Quibblix::Lobby {

AccountPopups* AccountPopups::Of(const Root::ProgramGlobal& root)
{
    return dynamic_cast<AccountPopups*>(root.Configured.SettingsWindow.data());
}

} // namespace Quibblix::Lobby
