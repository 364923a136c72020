#pragma once

#include "i18n/TranslatedText.h"
#include "lobby/CornerMenu.h"
#include "lobby/Profile.h"
#include "lobby/WindowButton.h"
#include "net/wire/ClientStat.h"
#include "net/wire/UserProfile.h"
#include "ui/DialogPopupWindow.h"
#include "ui/EscHandlerWindow.h"

#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <optional>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Lobby {

class LinksOut;

// The hub after login: the user's profile, joining a party, the ways to the other windows, the
// reminders the profile calls for, the client statistics, and logging out (its close).
class MainMenu : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main menu is made by the scene")
    Q_PROPERTY(bool shareButtonBlinking READ ShareButtonBlinking NOTIFY shareButtonBlinkingChanged)
    Q_PROPERTY(Quibblix::Lobby::Profile* Profile READ GetProfile CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderLabel READ HeaderLabel CONSTANT)
    // What a screen reader says for the corner menu's button, which shows a sign only.
    Q_PROPERTY(Quibblix::I18n::TranslatedText* SpokenCornerMenu READ SpokenCornerMenu CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextLinkPlayStoreEffect READ TextLinkPlayStoreEffect CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextHintCount READ TextHintCount CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonJoinPartyAny READ ButtonJoinPartyAny CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonPartyBrowser READ ButtonPartyBrowser CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonJoinPartyFriend READ ButtonJoinPartyFriend CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonLuckyWheel READ ButtonLuckyWheel CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonShareApp READ ButtonShareApp CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonMoreGames READ ButtonMoreGames CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonCornerMenu READ ButtonCornerMenu CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonLanguage READ ButtonLanguage CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonLogout READ ButtonLogout CONSTANT)

public:
    using Action = std::function<void()>;

    MainMenu(Root::ProgramGlobal& root, LinksOut& links, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    // The popups that come with later windows: null until those exist.
    QPointer<Ui::EscHandlerWindow> NewlyCompletedAchievementsPopupWindow;
    QPointer<Ui::EscHandlerWindow> NewsPopupWindow;

    using EscHandlerWindow::Show;
    void Show(EscHandlerWindow* caller) override;
    void Show(EscHandlerWindow* caller, EscHandlerWindow* windowToReturnTo) override;
    void ReShow(EscHandlerWindow* closedChild) override;
    void Refresh();

    void ButtonJoinPartyAny_Clicked();
    void ButtonShareApp_Clicked();
    void ButtonMoreGames_Clicked();
    void ButtonCornerMenu_Clicked();
    void ButtonLogout_Clicked();
    // Escape, Back and the logout button log out.
    Q_INVOKABLE void Close() override { ButtonLogout_Clicked(); }
    void Update(const Ui::Frame& frame) override;

    // The statistics, refreshed now and sent when due; the action runs once the send has ended,
    // however it ended.
    void RefreshMyStatAndSendItIfNeeded(bool force, Action actionAfterSending = nullptr);
    const std::optional<Common::Requests::ClientStat>& MyStat() const { return myStat; }

    // Which reminder a profile calls for after a party, given the party count at the last one.
    enum class Reminder { None, Rate, Share };
    static Reminder ReminderFor(const Common::UserProfile& profile, bool lastPartyWonByMe, int partyCountAtLastReminder);
    static bool ShareButtonShouldBlink(const Common::UserProfile& profile);

    Ui::DialogPopupWindow& RateAppPopupWindow() { return *rateAppPopupWindow; }
    Ui::DialogPopupWindow& ShareAppPopupWindow() { return *shareAppPopupWindow; }
    Lobby::CornerMenu& CornerMenu() { return cornerMenu; }
    // The popup the last session refresh showed; null when none.
    Ui::EscHandlerWindow* ShownPopup() const;

    bool ShareButtonBlinking() const { return shareButtonBlinking; }
    Lobby::Profile* GetProfile() { return &profile; }
    I18n::TranslatedText* HeaderLabel() { return &headerLabel; }
    I18n::TranslatedText* SpokenCornerMenu() { return &spokenCornerMenu; }
    I18n::TranslatedText* TextLinkPlayStoreEffect() { return &textLinkPlayStoreEffect; }
    I18n::TranslatedText* TextHintCount() { return &textHintCount; }
    Ui::ButtonElement* ButtonJoinPartyAny() { return &buttonJoinPartyAny; }
    Ui::ButtonElement* ButtonPartyBrowser() { return &buttonPartyBrowser; }
    Ui::ButtonElement* ButtonJoinPartyFriend() { return &buttonJoinPartyFriend; }
    Ui::ButtonElement* ButtonLuckyWheel() { return &buttonLuckyWheel; }
    Ui::ButtonElement* ButtonShareApp() { return &buttonShareApp; }
    Ui::ButtonElement* ButtonMoreGames() { return &buttonMoreGames; }
    Ui::ButtonElement* ButtonCornerMenu() { return &buttonCornerMenu; }
    Ui::ButtonElement* ButtonLanguage() { return &buttonLanguage; }
    Ui::ButtonElement* ButtonLogout() { return &buttonLogout; }

Q_SIGNALS:
    void shareButtonBlinkingChanged();

private:
    void OnSessionRefreshed();
    void OnServerInfoRefreshed();
    void HideAllPopups();
    bool ShowFirstPopup();
    void SetShareButtonBlinking(bool on);
    void OpenWindow(Ui::EscHandlerWindow& target);

    Root::ProgramGlobal& root;
    LinksOut& links;
    Ui::FrameLoop& frameLoop;
    Lobby::Profile profile;
    I18n::TranslatedText headerLabel;
    I18n::TranslatedText spokenCornerMenu;
    I18n::TranslatedText textLinkPlayStoreEffect;
    I18n::TranslatedText textHintCount;
    Ui::ButtonElement buttonJoinPartyAny;
    WindowButton buttonPartyBrowser;
    WindowButton buttonJoinPartyFriend;
    WindowButton buttonLuckyWheel;
    Ui::ButtonElement buttonShareApp;
    Ui::ButtonElement buttonMoreGames;
    Ui::ButtonElement buttonCornerMenu;
    WindowButton buttonLanguage;
    Ui::ButtonElement buttonLogout;
    Lobby::CornerMenu cornerMenu;
    Ui::DialogPopupWindow* rateAppPopupWindow;
    Ui::DialogPopupWindow* shareAppPopupWindow;
    bool shareButtonBlinking = false;
    // Kept between sends and across logins of the run: the first statistics of a run always go.
    std::optional<Common::Requests::ClientStat> myStat;
};

} // namespace Quibblix::Lobby
