/*
 * Drives the information windows of a menu scene against a scripted server, and checks the news
 * popup's static text helpers on their own. Tests log in with a profile built by Player, open
 * windows through the corner menu, step frames, then read item properties or take screenshots.
 * Language, skin and session are reached through static calls, so a choice stays in force for
 * later steps, and the order of switching, logging in and opening matters.
 */
#include "app/root/Session.h"
#include "i18n/Trans.h"
#include "net/wire/WireCodec.h"
#include "lobby/MenuSceneTest.h"
#include "support/QStringPrinting.h"
#include "ui/ColorX.h"
#include "ui/Skin.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Common::UserProfile;
using I18n::Trans;
using Root::Session;
using Ui::Skins::Skin;
using Ui::Skins::Source;
using Windows::News::NewsPopupWindow;

TEST(NewsTextsTest, DatesEscapesAndIconsAsTheServerSendsThem)
{
    // The language is set through a static call and outlasts the test, so the one in force is put
    // back after the dates.
    const Languages before = Trans::CurrentLanguage();
    const struct {
        Languages language;
        qint32 daysOld;
        QString shown;
    } dates[] = {
        {Languages::English, 0, u"today"_s},  {Languages::English, 1, u"yesterday"_s},
        {Languages::English, 5, u"5 days ago"_s}, {Languages::Deutsch, 5, u"vor 5 Tagen"_s},
        {Languages::Magyar, 1, u"tegnap"_s},
    };
    for (const auto& d : dates) {
        Trans::SetCurrentLanguage(d.language);
        EXPECT_EQ(NewsPopupWindow::DateText(d.daysOld), d.shown) << d.daysOld;
    }
    Trans::SetCurrentLanguage(before);

    // The escapes arrive as two characters each; a backslash before anything else stays.
    EXPECT_EQ(NewsPopupWindow::DecodedText(u"Line one\\nline two\\r\\tindented \\x"_s), u"Line one\nline two\r\tindented \\x"_s);

    // The server's name picks an icon only if the popup knows it. Empty and unknown names, a path,
    // and a name that already has its file ending fall back to info.
    const struct {
        QString spriteName;
        QString icon;
    } icons[] = {
        {u""_s, u"info"_s}, {u"star"_s, u"star"_s}, {u"gift"_s, u"gift"_s},
        {u"nosuchicon"_s, u"info"_s}, {u"../news/icons/star"_s, u"info"_s}, {u"star.svg"_s, u"info"_s},
    };
    for (const auto& i : icons)
        EXPECT_EQ(NewsPopupWindow::IconSource(i.spriteName), u"qrc:/windows/news/icons/%1.svg"_s.arg(i.icon))
            << i.spriteName.toStdString();
}

// Stands in for the popup of newly completed achievements: shown and closed like any popup.
class AchievementsPopupStandIn : public Ui::EscHandlerWindow {
public:
    using EscHandlerWindow::EscHandlerWindow;
};

class InfoWindowsViewTest : public MenuSceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup = MenuSceneTest::Setup();
        setup.ScreenshotFolder = u"windows"_s;
        return setup;
    }

    static UserProfile Player(qint32 hints = 7)
    {
        UserProfile profile;
        profile.UserName = u"Tester"_s;
        profile.Language = Languages::English;
        profile.HintCount = hints;
        profile.SetPartyCount(12);
        profile.SetPartyWonCount(4);
        return profile;
    }
    // Works on its own copy of the profile and returns it with one newly completed achievement,
    // which is what makes an open window show the popup on a refresh.
    static UserProfile WithNewAchievement(UserProfile profile)
    {
        Common::Achievements::AchievementProgressForUI completed;
        completed.SetInt(0, int(Common::Achievements::AchievementTransKeys::FoundWordCount));
        completed.SetInt(1, 1);
        profile.NewlyCompletedAchievements = QList{completed};
        return profile;
    }

    // Through the corner menu, as the player goes.
    void OpenFromCornerMenu(const Ui::ButtonElement* button)
    {
        Click(ItemOf(scene->MainMenu().ButtonCornerMenu()));
        Click(ItemOf(button));
    }
    // Finds a button by object name in the corner menu's list. An unknown name throws, so the test
    // fails with that name instead of passing null to ItemOf.
    const Ui::ButtonElement* CornerButton(const QString& name) const
    {
        for (const Ui::ButtonElement* button : scene->MainMenu().CornerMenu().WindowButtons())
            if (button->objectName() == name)
                return button;
        throw std::runtime_error("no corner button " + name.toStdString());
    }

    void PressEscape()
    {
        Press(Qt::Key_Escape);
        Frame();
    }
};

TEST_F(InfoWindowsViewTest, TheHintsWindowShowsTheCountAndTheCurrentSkinsHintColours)
{
    LogIn(Player(7));
    Windows::Info::HintsWindow& hints = scene->HintsWindow();
    // Reads the skin at the moment of the call. The sentence is English, so after the switch to
    // German only the colour tag is looked for.
    const auto expectedInfo = [] {
        const auto tag = [](Source role) { return Ui::ColorX(Skin::Current()->GetColor(role)).ToTextColorTag(); };
        return u"its first letter turns %1this colour</color>, the others %2this one</color>"_s.arg(
            tag(Source::ButtonLetterTextHintFirst), tag(Source::ButtonLetterTextHintRest));
    };
    OpenFromCornerMenu(CornerButton(u"ButtonHints"_s));
    ASSERT_TRUE(hints.Visible());
    EXPECT_EQ(Item(u"TextCurrentHintCount"_s)->property("text").toString(), u"Your hints: 7"_s);
    EXPECT_TRUE(hints.TextInfoUsingHintInGame()->Text().contains(expectedInfo())) << hints.TextInfoUsingHintInGame()->Text().toStdString();
    Screenshot(u"hints-EN-DarkCurves"_s);

    PressEscape();
    EXPECT_FALSE(hints.Visible());
    // The switch happens while the window is closed, so the second opening must show the new
    // colour and language, not what the first one left.
    Skin::SetCurrentSkin(Ui::Skins::SkinName::Maldives);
    scene->Root().ChangeLanguage(&scene->MainMenu(), Languages::Deutsch, true);
    Frame();
    OpenFromCornerMenu(CornerButton(u"ButtonHints"_s));
    EXPECT_TRUE(hints.TextInfoUsingHintInGame()->Text().contains(Ui::ColorX(Skin::Current()->GetColor(Source::ButtonLetterTextHintFirst)).ToTextColorTag()));
    EXPECT_EQ(Item(u"TextCurrentHintCount"_s)->property("text").toString(), u"Deine Tipps: 7"_s);
    Screenshot(u"hints-DE-Maldives"_s);
}

TEST_F(InfoWindowsViewTest, AchievementsPopUpOverTheAboutWindowOnlyWhileItIsOpenAndOneEscapeClosesOneWindow)
{
    AchievementsPopupStandIn popup(scene->FrameLoop());
    Windows::Info::AboutWindow& about = scene->AboutWindow();
    about.NewlyCompletedAchievementsPopupWindow = &popup;
    // The menu's own popup stays out of the way until the last part.
    scene->MainMenu().NewlyCompletedAchievementsPopupWindow = nullptr;
    LogIn(Player());

    // The menu's pointer is null here, so a popup could only have come from the about window.
    Session::RefreshFrom(std::optional(WithNewAchievement(Player())));
    EXPECT_FALSE(popup.Visible()) << "the about window is closed";

    OpenFromCornerMenu(CornerButton(u"ButtonAbout"_s));
    ASSERT_TRUE(about.Visible());
    EXPECT_EQ(about.TextAppName()->Text(), u"Quibblix Multiplayer"_s);
    Session::RefreshFrom(std::optional(WithNewAchievement(Player())));
    ASSERT_TRUE(popup.Visible());
    EXPECT_EQ(popup.Parent(), &about);

    PressEscape();
    EXPECT_FALSE(popup.Visible());
    // A fifth of a second of frames gives an Escape heard twice time to close the second window
    // before the check.
    Frames(0.2);
    EXPECT_TRUE(about.Visible()) << "the same Escape closed the about window too";
    PressEscape();
    EXPECT_FALSE(about.Visible());
    EXPECT_TRUE(scene->MainMenu().Visible());

    // After a login the about window lies over the visible main menu, and both hear the refresh;
    // the menu opens the same popup first.
    scene->MainMenu().NewlyCompletedAchievementsPopupWindow = &popup;
    about.ShowPopup(&scene->MainMenu());
    Frame();
    Session::RefreshFrom(std::optional(WithNewAchievement(Player())));
    // The about window is on top and must end up as the parent, whichever window opened the popup
    // first; the next Escape should lead back to it.
    EXPECT_EQ(popup.Parent(), &about);
    PressEscape();
    Frames(0.2);
    EXPECT_FALSE(popup.Visible());
    EXPECT_TRUE(about.Visible());
    PressEscape();
    Frames(0.2);
    EXPECT_FALSE(about.Visible());
    EXPECT_TRUE(scene->MainMenu().Visible()) << "one Escape, one window";
    // Both windows hold the address of the popup, which is local to this test, and they outlive
    // it, so the pointers are cleared.
    scene->MainMenu().NewlyCompletedAchievementsPopupWindow = nullptr;
    about.NewlyCompletedAchievementsPopupWindow = nullptr;
}

TEST_F(InfoWindowsViewTest, EveryWindowInTwoSkinsAndTwoLanguages)
{
    UserProfile player = Player(3);
    // One item with both notations: a line break written as two characters, which the popup
    // decodes, and a colour tag, which must stay visible as plain characters.
    player.UnreadNews = QList<Common::News>{
        {2, u"gift"_s, u"Happy holidays!\\nEvery player gets a <#FF0000>gift</color> on the wheel today."_s}};
    const struct {
        Languages language;
        Ui::Skins::SkinName skin;
        QString name;
    } shots[] = {{Languages::English, Ui::Skins::SkinName::DarkCurves, u"EN-DarkCurves"_s},
                 {Languages::Espanol, Ui::Skins::SkinName::Snow, u"ES-Snow"_s}};
    // Confirming the last unread item reports the news as read, so the reply is prepared before
    // the first OK.
    server.Script(u"ReadNews/S-1"_s, {200, Wire::Encode(Common::Responses::BaseServerResponse())});
    // The login window asked for the server's info at start-up, before the scripted server was set:
    // its failure is not what these pictures show.
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return scene->ServiceAgent().CallCount > 0;
    }, "the start-up's server info"));
    scene->ServerTooltip().HideImmediatelly();
    // Each round logs in again with the same unread item, so the news popup opens once more under
    // the other language and skin.
    for (const auto& shot : shots) {
        scene->Root().ChangeLanguage(nullptr, shot.language, true);
        LogIn(player);
        Skin::SetCurrentSkin(shot.skin);
        ASSERT_TRUE(scene->NewsPopupWindow().Visible());
        EXPECT_EQ(Item(u"NewsText"_s)->property("text").toString(),
                  u"Happy holidays!\nEvery player gets a <#FF0000>gift</color> on the wheel today."_s);
        EXPECT_EQ(Item(u"NewsText"_s)->property("textFormat").toInt(), int(Qt::PlainText)) << "server text is no markup";
        Screenshot(u"news-"_s + shot.name);
        // There is just one item, so a single OK closes the popup and clears the way to the corner
        // menu.
        Click(ItemOf(scene->NewsPopupWindow().ButtonOK()));
        ASSERT_FALSE(scene->NewsPopupWindow().Visible());

        // Pairs a button with the start of its picture's name: ButtonAbout in the second round
        // gives about-ES-Snow.
        for (const auto& [button, window] : {std::pair{u"ButtonMarathonRunner"_s, u"marathon-runner-"_s},
                                             {u"ButtonAbout"_s, u"about-"_s}, {u"ButtonHints"_s, u"hints-"_s}}) {
            OpenFromCornerMenu(CornerButton(button));
            // Lets the opened window settle before the picture; the shorter run after Escape does
            // the same before the next click.
            Frames(0.3);
            Screenshot(window + shot.name);
            PressEscape();
            Frames(0.1);
        }
        Click(ItemOf(scene->MainMenu().ButtonLanguage()));
        ASSERT_TRUE(scene->LanguagePopupWindow().Visible());
        Screenshot(u"language-popup-"_s + shot.name);
        PressEscape();
        Frames(0.1);
        EXPECT_FALSE(scene->LanguagePopupWindow().Visible());
        // Logged out, the next language switch asks the scripted server nothing.
        scene->MainMenu().Hide();
        Session::Logout();
    }
}

} // namespace
} // namespace Quibblix::Test
