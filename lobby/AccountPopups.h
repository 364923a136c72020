#pragma once

#include <QString>

namespace Quibblix::Ui {
class EscHandlerWindow;
}
namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Lobby {

// The two popups of the account settings that the login and the registration open over the main
// menu: the password change the server demands, and the choice of a first symbol. The settings
// window offers them; until the scene has one, the root's reference to it is null and the flows
// go on without them.
class AccountPopups {
public:
    virtual ~AccountPopups() = default;
    // temporaryOldPassword: the password the login sent, null when it used the stored hash.
    virtual void ShowPopupPassword(Ui::EscHandlerWindow* caller, Ui::EscHandlerWindow* newParent,
                                   const QString& temporaryOldPassword) = 0;
    virtual void ShowPopupSymbol(Ui::EscHandlerWindow* caller, Ui::EscHandlerWindow* newParent) = 0;

    // The configured settings window as these popups; null while there is none.
    static AccountPopups* Of(const Root::ProgramGlobal& root);
};

} // namespace Quibblix::Lobby
