#pragma once

#include "lobby/Profile.h"
#include "ui/AlphaPopupWindow.h"
#include "ui/InterfaceMetrics.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Windows::Ranking {

// The info popup that shows one leaderboard entry in the profile panel, near the tap that chose it.
class ProfilePopupWindow : public Quibblix::Ui::AlphaPopupWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile popup belongs to the ranking window")
    Q_PROPERTY(Quibblix::Lobby::Profile* Profile READ GetProfile CONSTANT)
public:
    ProfilePopupWindow(Ui::FrameLoop& loop, Ui::FPSController* governor, QFont symbolFont, QObject* parent = nullptr)
        : AlphaPopupWindow(loop, governor, parent), profile(std::move(symbolFont), this)
    {
        setObjectName(QStringLiteral("ProfileAlphaPopupWindow"));
        // The view is made on the first showing, so the popup learns its size after it was placed.
        connect(this, &AlphaPopupWindow::sizeChanged, this, [this] {
            if (Visible() && IsAlphaFunctionEnabled())
                RepositionOnScreen(anchor);
        });
    }

    using AlphaPopupWindow::ShowPopup;
    void ShowPopup(EscHandlerWindow* caller) override
    {
        anchor = Ui::InterfaceMetrics::PointerPosition();
        AlphaPopupWindow::ShowPopup(caller);
    }

    Lobby::Profile* GetProfile() { return &profile; }

private:
    Lobby::Profile profile;
    QPointF anchor;
};

} // namespace Quibblix::Windows::Ranking
