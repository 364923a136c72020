/*
 * Tests what the program offers its interface: sounds, screen scaling, number texts and the
 * offensive-word list. InterfaceTest starts the program root with a scaler and a recording clip
 * player; its tests then step frames or resize the screen and look at what arrived. The remaining
 * tests use their classes directly, without the root.
 */
#include "RootTestSupport.h"

#include "app/Settings.h"
#include "app/root/InterfaceScaler.h"
#include "app/root/NumberStringCache.h"
#include "ui/EngineObjects.h"
#include "ui/InterfaceMetrics.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStyleHints>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Root::ProgramGlobal;

class InterfaceTest : public RootTest {
protected:
    void SetUp() override
    {
        RootTest::SetUp();
        root->Configured.ButtonAudio = u"click"_s;
        root->Configured.ErrorAudio = u"error"_s;
        root->Configured.Scaler = &scaler;
        // Records clip names instead of playing them; like the scaler it is set before
        // StartAndWait, so the start already runs with it.
        root->SetClipPlayer([this](const QString& clip) { played.append(clip); });
        StartAndWait();
    }

    Root::InterfaceScaler scaler;
    QStringList played;
};

TEST_F(InterfaceTest, ButtonsHandledInOneFrameGiveOneClick)
{
    // Step begins a new frame. Within it the three button calls share one click and the two error
    // calls one error sound, but the two kinds do not block each other.
    loop.Step(0.016);
    root->PlayButtonAudio();
    root->PlayButtonCloseAudio();
    root->PlayValueChangedAudio();
    root->PlayErrorAudio();
    root->PlayErrorAudio();
    EXPECT_EQ(played, QStringList({u"click"_s, u"error"_s}));

    loop.Step(0.016);
    root->PlayValueChangedAudio();
    EXPECT_EQ(played.count(u"click"_s), 2);
}

TEST_F(InterfaceTest, NoInterfaceSoundsWhenMenuButtonsAreOff)
{
    // Silences the error sound too, not just the buttons.
    App::Settings::The().Sounds.MenuButtons = false;
    loop.Step(0.016);
    root->PlayButtonAudio();
    root->PlayErrorAudio();
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(InterfaceTest, PortraitOfNineToSixteenOrWiderScalesByHeight)
{
    struct Case {
        double width, height, match;
    };
    // A match of 1 goes by height, 0 by width. The limit is width / height = 9/16 = 0.5625 and
    // belongs to the height side; 1080 / 1921 is about 0.5622 and falls below it.
    const Case cases[] = {
        {1080, 1920, 1}, // exactly 9:16
        {1080, 1921, 0}, // a hair narrower
        {720, 1600, 0},  // a tall phone
        {1920, 1080, 1}, // landscape
        {800, 0.5, 1},   // no height to speak of
    };
    for (const Case& c : cases) {
        root->OnScreenResized(c.width, c.height);
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match) << c.width << " x " << c.height;
    }
}

TEST_F(InterfaceTest, TheScaleReachesTheRootAndTheDragThreshold)
{
    QSignalSpy factorChanged(root.get(), &ProgramGlobal::OnLocalToWorldFactorChanged);
    root->OnScreenResized(1080, 1920);
    EXPECT_DOUBLE_EQ(root->LocalToWorldFactor(), 2.0);
    EXPECT_DOUBLE_EQ(Ui::InterfaceMetrics::LocalToWorldFactor(), 2.0) << "for popups placed near the pointer";
    EXPECT_EQ(factorChanged.count(), 1);
    // Integer division: 1920 / 50 is 38.
    EXPECT_EQ(QGuiApplication::styleHints()->startDragDistance(), 1920 / 50);

    root->OnScreenResized(1080.5, 1920.5);
    EXPECT_EQ(factorChanged.count(), 1) << "below the tolerance";
}

TEST(NumberStringCacheTest, SmallNumbersAreCachedOthersConverted)
{
    const Root::NumberStringCache cache;
    EXPECT_EQ(cache.Get(0), u"0"_s);
    EXPECT_EQ(cache.Get(200), u"200"_s);
    // Equal addresses mean that both results share one stored text; both temporaries live to the
    // end of the statement, so separate copies could not have the same address.
    EXPECT_EQ(cache.Get(200).constData(), cache.Get(200).constData()) << "the same text each time";
    EXPECT_EQ(cache.Get(201), u"201"_s);
    EXPECT_EQ(cache.Get(-7), u"-7"_s);
}

TEST(NastyWordCollectionTest, WordsAreSplitAtLineBreaksAndBlanksAndComparedExactly)
{
    Root::NastyWordCollection collection;
    // Runs of blanks and line breaks must leave no empty words behind.
    collection.AppendFromText(u"  ONE\r\nTWO THREE\n\n\r\nFÜNF \n"_s);
    EXPECT_EQ(collection.Words, QStringList({u"ONE"_s, u"TWO"_s, u"THREE"_s, u"FÜNF"_s}));
    EXPECT_TRUE(collection.Contains(u"FÜNF"_s));
    EXPECT_FALSE(collection.Contains(u"FUNF"_s));
    EXPECT_FALSE(collection.Contains(u"one"_s));
}

// A view reads the scale as the singleton InterfaceScaler: the program's scaler when the engine has
// one, else the factor 1.
TEST(InterfaceScalerView, AViewSeesTheScalerGivenToItsEngine)
{
    Root::InterfaceScaler scaler;
    scaler.SetScreenSize({360, 640});
    // With a factor of 1 the two passes below could not be told apart.
    ASSERT_NE(scaler.ScaleFactor(), 1.0);
    for (const bool given : {true, false}) {
        QQmlEngine engine;
        // The scaler is given to one engine, so each pass has its own, and this must happen before
        // the view is created.
        if (given)
            Ui::EngineObjects::Provide(engine, scaler);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Quibblix.Root\nQtObject { property real factor: InterfaceScaler.scaleFactor }",
                          QUrl::fromLocalFile(u"/memory/Scaled.qml"_s));
        std::unique_ptr<QObject> view(component.create());
        ASSERT_TRUE(view) << component.errorString().toStdString();
        EXPECT_DOUBLE_EQ(view->property("factor").toDouble(), given ? scaler.ScaleFactor() : 1.0) << given;
    }
}

} // namespace
} // namespace Quibblix::Test
