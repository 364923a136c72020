#include "windows/info/AboutWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "lobby/PlaceTexts.h"
#include "platform/DeviceInfo.h"
#include "windows/info/InfoWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Info {

using Root::Session;

AboutWindow::AboutWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent), root(root), buttonBack(u"ButtonBack"_s, InfoWindowTranslations(u"ButtonBack"_s), this)
{
    setObjectName(u"AboutWindow"_s);
    Lobby::PlaceTexts(this,
                      {{&textAppName, u"TextAppName"_s},
                       {&textVersion, u"TextVersion"_s},
                       {&howToPlayHeader, u"HowToPlayHeader"_s},
                       {&textHowToPlay, u"TextHowToPlay"_s}},
                      InfoWindowTranslations);
    textVersion.SetStringFormatParameters({Platform::DeviceInfo::AppVersion()});
    connect(&buttonBack, &Ui::ButtonElement::clicked, this, &AboutWindow::Close);
    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, &AboutWindow::OnSessionRefreshed);
}

void AboutWindow::ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    textAppName.SetStringFormatParameters({root.AppName()});
    EscHandlerWindow::ShowPopup(caller, newParent);
}

void AboutWindow::OnSessionRefreshed()
{
    Ui::EscHandlerWindow* popup = NewlyCompletedAchievementsPopupWindow;
    // A popup already open stays as it is when nothing new came: hidden, it would leave this
    // window deaf to Escape.
    if (!Visible() || !popup || !Session::UserProfile().HasNewlyCompletedAchievements())
        return;
    popup->Hide();
    // Opened over this window, which stops listening, so that one Escape closes the popup alone.
    // The main menu under it may have opened the same popup in this refresh; from here it returns
    // to this window.
    popup->ShowPopup(this);
}

} // namespace Quibblix::Windows::Info
