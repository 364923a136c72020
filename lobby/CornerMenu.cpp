/*
 * Builds the popup's buttons from one table of names and window references and sends each choice
 * on to its window. The windows are looked up through the root when needed instead of being stored
 * here, so this menu can be built before they exist. The e-mail and web buttons go straight to
 * LinksOut.
 */
#include "lobby/CornerMenu.h"

#include "app/root/ProgramGlobal.h"
#include "lobby/LinksOut.h"
#include "lobby/MainMenuTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Refs = Root::ProgramGlobal::References;

CornerMenu::CornerMenu(Root::ProgramGlobal& root, LinksOut& links, Ui::EscHandlerWindow& menu, Ui::FrameLoop& loop, QObject* parent)
    : EscHandlerWindow(loop, parent),
      buttonEmail(u"ButtonEmail"_s, MainMenuTranslations(u"ButtonEmail"_s), this),
      buttonWeb(u"ButtonWeb"_s, MainMenuTranslations(u"ButtonWeb"_s), this)
{
    setObjectName(u"CornerMenu"_s);
    struct Entry {
        QString name;
        // Points to a member of References rather than to a window, so the lookup below reads
        // whatever window the root holds at that moment.
        QPointer<Ui::EscHandlerWindow> Refs::* reference;
        // The settings open over the menu, and only so.
        bool popup = false;
    };
    const Entry windows[] = {
        {u"ButtonSettings"_s, &Refs::SettingsWindow, true},   {u"ButtonAchievements"_s, &Refs::AchievementWindow},
        {u"ButtonRanking"_s, &Refs::RankingWindow},           {u"ButtonUnknownWords"_s, &Refs::UnknownWordsWindow},
        {u"ButtonWatchedWords"_s, &Refs::WatchedWordsWindow}, {u"ButtonMarathonRunner"_s, &Refs::MarathonRunnerWindow},
        {u"ButtonHints"_s, &Refs::HintsWindow},               {u"ButtonAbout"_s, &Refs::AboutWindow},
    };
    for (const auto& [name, reference, popup] : windows) {
        windowButtons.append(new WindowButton(
            name, MainMenuTranslations(name), [&root, reference] { return (root.Configured.*reference).data(); },
            [this, &root, &menu, popup](Ui::EscHandlerWindow& target) {
                root.PlayButtonAudio();
                // This popup is hidden before the target opens, and the target gets the main menu
                // as its caller.
                Hide();
                if (popup)
                    target.ShowPopup(&menu);
                else
                    target.Show(&menu);
            },
            this));
    }
    connect(&buttonEmail, &Ui::ButtonElement::clicked, &links, &LinksOut::ButtonEmail_Clicked);
    connect(&buttonWeb, &Ui::ButtonElement::clicked, &links, &LinksOut::ButtonWeb_Clicked);
}

void CornerMenu::ShowPopup(Ui::EscHandlerWindow* caller)
{
    // The constructor puts only WindowButton objects in the list, which is what makes the cast
    // valid.
    for (Ui::ButtonElement* button : windowButtons)
        static_cast<WindowButton*>(button)->Refresh();
    EscHandlerWindow::ShowPopup(caller);
}

} // namespace Quibblix::Lobby
