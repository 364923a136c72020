#include "support/SceneFixture.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Net::ServerTooltip;

class ServerTooltipViewTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.PackagedFolder = FixturePath(u"game"_s);
        setup.ScreenshotFolder = u"net"_s;
        return setup;
    }

    // Practice opens once the dictionary is there. The login window asks the server for its
    // info as it opens: that call ends first, so that its status text is not the one looked at.
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(fixture->WaitForDictionary());
        ASSERT_TRUE(WaitUntil([this] {
            Frame();
            return scene->ServiceAgent().CallCount >= 1;
        }, "the login window's server-info call to end"));
    }
};

// The status line shows over whatever window is on top, in its kind's colour, and lets presses
// through to the window below.
TEST_F(ServerTooltipViewTest, ItShowsOverTheWindowsAndFadesAway)
{
    ServerTooltip& tooltip = scene->ServerTooltip();
    tooltip.Show(u"No connection to the internet"_s, ServerTooltip::Types::Error, u"Login"_s);
    Frames(1.6);
    QQuickItem* panel = Item(u"TooltipBackground"_s);
    EXPECT_NEAR(panel->opacity(), tooltip.MaxAlpha, 1e-3);
    EXPECT_EQ(panel->property("color").value<QColor>().rgb(), tooltip.ColorError.rgb());
    EXPECT_GT(panel->parentItem()->z(), scene->Host().ViewOf(scene->LoginWindow())->z());
    EXPECT_EQ(Item(u"TooltipText"_s)->property("text").toString(), u"No connection to the internet"_s);
    Screenshot(u"status-line-error"_s);

    Click(ItemOf(scene->LoginWindow().ButtonOfflineGame()));
    Frame();
    EXPECT_TRUE(scene->OfflineGameController().Visible()) << "a press under the status line reaches the window";
    EXPECT_GT(panel->parentItem()->z(), scene->Host().ViewOf(scene->OfflineGameController())->z()) << "and it stays over the window that opened";
    Frames(14);
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
} // namespace Quibblix::Test
