/*
 * Works through the session's newly completed achievements with one reused card. ShowPopup opens
 * the window and takes the first record; the OK button leads to Close, which either takes the next
 * record or closes the popup and hands over to the achievement window.
 */
#include "windows/achievements/NewAchievementPopupWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "windows/achievements/AchievementWindow.h"
#include "windows/achievements/AchievementWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Achievements {

NewAchievementPopupWindow::NewAchievementPopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop,
                                                     AchievementWindow& achievementWindow, ClipPlayer playClip,
                                                     QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      achievementWindow(achievementWindow),
      playClip(std::move(playClip)),
      card(root, this),
      buttonOK(u"ButtonPopupOK"_s, AchievementWindowTranslations(u"ButtonPopupOK"_s), this)
{
    setObjectName(u"NewAchievementPopupWindow"_s);
    card.setObjectName(u"APListItem"_s);
    Lobby::PlaceTexts(this, {{&headerText, u"PopupHeaderText"_s}}, AchievementWindowTranslations);
    connect(&buttonOK, &Ui::ButtonElement::clicked, this, &NewAchievementPopupWindow::Close);
}

void NewAchievementPopupWindow::ShowPopup(EscHandlerWindow* caller)
{
    EscHandlerWindow::ShowPopup(caller);
    I18n::Trans::RefreshTranslatedTextsUnder(this);
    // With nothing waiting, the base Close is called by name: this class's own Close would go on
    // to open the achievement window.
    if (!ShowNextAchievement())
        EscHandlerWindow::Close();
}

bool NewAchievementPopupWindow::ShowNextAchievement()
{
    const auto next = Root::Session::TakeNewlyCompletedAchievement();
    if (!next)
        return false;
    card.Set(*next);
    card.SetGlowing(true);
    if (playClip)
        playClip(PopupAudio);
    return true;
}

void NewAchievementPopupWindow::Close()
{
    // With two waiting at the start, ShowPopup takes the first, the first OK shows the second, and
    // the second OK finds none left and closes.
    if (Root::Session::UserProfile().HasNewlyCompletedAchievements()) {
        root.PlayButtonAudio();
        ShowNextAchievement();
        return;
    }
    EscHandlerWindow::Close();
    // Without a main menu to open over, the popup closes and nothing follows it.
    if (Ui::EscHandlerWindow* menu = root.Configured.MainMenu.data())
        achievementWindow.ShowDone(menu);
}

} // namespace Quibblix::Windows::Achievements
