/*
 * Drives real QML views of a gallery window, a question dialog and an info popup with simulated
 * keys and clicks, and checks both the QML properties and the C++ elements behind them. Input goes
 * through ViewDriver, and Settle then lets Qt deliver its events and steps the loop so that the
 * views catch up. Skin, language and device override are shared by the whole process, so SetUp and
 * TearDown put them into a known state. The gallery is already open when a test body starts.
 */
#include "WindowTestSupport.h"
#include "common/Error.h"
#include "i18n/Trans.h"
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"
#include "support/ViewDriver.h"
#include "ui/AlphaPopupWindow.h"
#include "ui/DefaultSkins.h"
#include "ui/DialogPopupWindow.h"
#include "ui/elements/InputFieldElement.h"
#include "ui/InterfaceMetrics.h"
#include "ui/Skin.h"
#include "ui/SkinApplier.h"
#include "ui/WindowHost.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <iostream>
#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Quibblix::Test;
using Quibblix::I18n::TranslatedText;
using namespace Qt::StringLiterals;

namespace {

// The real views of a window, a question and an info popup in one host, drawn offscreen.
class ToolkitViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The static owner keeps the skins until the program ends. The check on All() avoids a
        // second set when skins already exist, for instance when the suite is set up again in a
        // repeated run.
        static QObject skins;
        if (Skins::Skin::All().isEmpty())
            Skins::CreateDefaultSkins(&skins);
    }

    void SetUp() override
    {
        // Some tests leave another skin behind, so skin and language are set anew before each
        // test.
        Skins::Skin::SetCurrentSkin(Skins::SkinName::DarkCurves);
        Quibblix::I18n::Trans::SetCurrentLanguage(Quibblix::Common::Languages::English);
        // The button is a member and was built before the language was set above, so its label has
        // to pick up the English text now.
        buttonPlay.Label()->Refresh();
        QObject::connect(&buttonPlay, &ButtonElement::clicked, [this] { ++plays; });
        QObject::connect(&buttonPlay, &ButtonElement::longClicked, [this] { ++longPlays; });
        gallery.setObjectName(u"Gallery"_s);
        host.AddWindow(gallery, GALLERY_VIEW);
        QQuickItem* galleryView = host.ViewOf(gallery);
        ASSERT_TRUE(galleryView);
        // The QML view gets pointers to the C++ elements through its properties. From here on,
        // typing in the view and calls on the element reach each other.
        galleryView->setProperty("buttonPlay", QVariant::fromValue(&buttonPlay));
        galleryView->setProperty("userNameField", QVariant::fromValue(&userNameField));
        host.AddWindow(question, DIALOG_VIEW);
        host.AddWindow(info, INFO_VIEW);
        host.Window().resize(960, 740);
        host.Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.Window()));
        gallery.ShowPopup(nullptr);
        Settle();
    }

    // What the views said is the first thing to read when a check fails.
    void TearDown() override
    {
        // Done here and not at the end of the test that sets the override, so that it is cleared
        // even when an assertion leaves that test early.
        Quibblix::Platform::DeviceInfo::ClearOverride();
        if (HasFailure())
            for (const LogCapture::Line& line : LogCapture::Lines())
                std::cerr << line.text.toStdString() << '\n';
    }

    QQuickItem* Item(const char* name) const { return view.Item(QString::fromLatin1(name)); }
    QObject* Object(const char* name) const { return view.Object(QString::fromLatin1(name)); }
    void Click(const char* name) const { view.Click(Item(name)); }
    void Focus(const char* name) const { view.Focus(QString::fromLatin1(name)); }
    void Key(Qt::Key key) const { view.Press(key); }
    void Type(const QString& text) const { view.Type(text); }

    void Settle()
    {
        // Pending Qt events go first, so that the frames stepped afterwards already see their
        // effects.
        QCoreApplication::processEvents();
        loop.StepFrames();
    }

    // The views compile in the background from before the host exists, as the game's do, the
    // missing one too.
    static ViewEngine PreloadedViews()
    {
        ViewEngine views;
        for (const QUrl& view : {GALLERY_VIEW, DIALOG_VIEW, INFO_VIEW, MISSING_VIEW})
            views.Preload(view);
        return views;
    }

    // Static, because PreloadedViews reads these addresses while the fixture's members are still
    // being built.
    inline static const QUrl GALLERY_VIEW = QUrl::fromLocalFile(FixturePath(u"ui/ToolkitGallery.qml"_s));
    inline static const QUrl DIALOG_VIEW{u"qrc:/qml/Quibblix/Toolkit/DialogPopupWindow.qml"_s};
    inline static const QUrl INFO_VIEW = QUrl::fromLocalFile(FixturePath(u"ui/InfoPopup.qml"_s));
    inline static const QUrl MISSING_VIEW{u"qrc:/qml/Quibblix/Toolkit/Missing.qml"_s};

    LogCapture log; // the governor is one of several in this run
    // The order of these members matters: loop, governor and host are passed by reference to
    // members declared after them. Destruction runs the other way, so the driver and the windows
    // go before the host and the loop.
    SteppedLoop loop;
    FPSController governor{loop};
    WindowHost host{loop, &governor, PreloadedViews()};
    InputFieldElement userNameField{u"UserNameInputField"_s};
    ButtonElement buttonPlay{u"ButtonPlay"_s, {u"Játék"_s, u"Play"_s, u"Spielen"_s, u"Jugar"_s}};
    EscHandlerWindow gallery{loop};
    // The texts are in the order Hungarian, English, German, Spanish. The {3, 1200} in the
    // ShowPopup calls supplies the values for {0} and {1}.
    DialogPopupWindow question{loop,
                               {new TranslatedText({u"Kilépés"_s, u"Leave the party?"_s, u"Verlassen?"_s, u"¿Salir?"_s}),
                                new TranslatedText({u"{0}"_s, u"You are in place {0}. Your {1} points are kept."_s, u"{0}"_s, u"{0}"_s})},
                               new ButtonElement(u"ButtonOK"_s, {u"Igen"_s, u"Leave"_s, u"Ja"_s, u"Sí"_s}),
                               new ButtonElement(u"ButtonCancel"_s, {u"Nem"_s, u"Stay"_s, u"Nein"_s, u"No"_s})};
    AlphaPopupWindow info{loop, &governor};
    ViewDriver view{&host.Window(), [this] { Settle(); }, QString()};
    int plays = 0;
    int longPlays = 0;
};

TEST_F(ToolkitViewTest, KeyboardDrivesTheComponents)
{
    QQuickItem* userName = Item("userName");
    Click("userName");
    Type(u"anna"_s);
    EXPECT_EQ(userName->property("text").toString(), u"anna"_s);
    // Typing has to reach the C++ element; the calls below then go the opposite way, from the
    // element to the view.
    EXPECT_EQ(userNameField.Text(), u"anna"_s);
    userNameField.SetErrorText(u"This user name is taken."_s);
    userNameField.SetText(u"anna2"_s);
    Settle();
    // The error was set before the text, so a new text from code must not clear it.
    EXPECT_TRUE(userName->property("hasError").toBool());
    EXPECT_EQ(userName->property("text").toString(), u"anna2"_s);

    // Tab moves on to the email field, which already holds the start of an address; the typed
    // ending has to land behind it.
    Key(Qt::Key_Tab);
    Type(u".org"_s);
    EXPECT_EQ(Item("email")->property("text").toString(), u"anna@example.org"_s);

    Focus("sounds");
    Key(Qt::Key_Space);
    EXPECT_FALSE(Item("sounds")->property("checked").toBool());

    Focus("volume");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(Item("volume")->property("value").toInt(), 25);
    Key(Qt::Key_End);
    EXPECT_EQ(Item("volume")->property("value").toInt(), 100);

    Focus("layout");
    Key(Qt::Key_Down);
    EXPECT_EQ(Item("layout")->property("currentIndex").toInt(), 1);

    Focus("tabs");
    Key(Qt::Key_Right);
    EXPECT_EQ(Item("tabs")->property("currentIndex").toInt(), 1);

    // Moving down selects nothing by itself. Space picks the entry reached, so the selection holds
    // DE alone and not the entries passed on the way.
    Focus("languages");
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    EXPECT_EQ(Item("languages")->property("selectedKeys").toStringList(), QStringList{u"DE"_s});

    Focus("colour");
    Key(Qt::Key_Left);
    EXPECT_NEAR(Item("colour")->property("saturation").toDouble(), 0.65, 1e-9);

    Focus("play");
    // Return and Space each count as one click of the focused button, which makes two plays.
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(plays, 2);
}

TEST_F(ToolkitViewTest, EffectsVoteForTheFrameRateOnlyWhileTheyAnimate)
{
    Quibblix::Platform::DeviceInfo::Override display;
    // A fixed refresh rate makes the expected intervals independent of the display the test runs
    // on. An interval of n means drawing every n-th frame: 1 is 60, 2 is 30 and 3 is 20 frames a
    // second.
    display.RefreshRate = 60.0;
    Quibblix::Platform::DeviceInfo::SetOverride(display);
    loop.StepFrames();
    EXPECT_EQ(loop.RenderInterval(), 2); // the glow pulses at half the rate

    // The click starts the blink, which asks for the full rate and wins over the glow's half rate.
    Click("back");
    EXPECT_TRUE(Object("blink")->property("running").toBool());
    EXPECT_EQ(loop.RenderInterval(), 1);

    Object("blink")->setProperty("running", false);
    Object("glow")->setProperty("running", false);
    Settle();
    // With both effects stopped nobody votes for a higher rate, and the loop falls back to every
    // third frame.
    EXPECT_EQ(loop.RenderInterval(), 3);
    // Stopping the blink part way must not leave the button half transparent.
    EXPECT_DOUBLE_EQ(Item("back")->opacity(), 1.0);
}

TEST_F(ToolkitViewTest, AButtonTellsAClickFromALongPress)
{
    Click("play");
    EXPECT_EQ(plays, 1);

    view.LongPress(Item("play"));
    EXPECT_EQ(longPlays, 1);
    // The long press raised its own signal and no click on release, so the count is unchanged.
    EXPECT_EQ(plays, 1);

    buttonPlay.SetInteractable(false);
    // The view has to take over the disabled state before the next click; that click must then
    // change nothing.
    Settle();
    Click("play");
    EXPECT_EQ(plays, 1);
}

TEST_F(ToolkitViewTest, EscapeClosesTheQuestionOverTheWindowAndAnswersCancel)
{
    QStringList answers;
    // The first callback belongs to OK and the second to Cancel. Either may be null when a test
    // does not expect that answer.
    question.ShowPopup(&gallery, [&] { answers << u"leave"_s; }, [&] { answers << u"stay"_s; }, {3, 1200});
    Settle();
    QQuickItem* questionView = host.ViewOf(question);
    ASSERT_TRUE(questionView->isVisible());
    EXPECT_GT(questionView->z(), host.ViewOf(gallery)->z());

    Key(Qt::Key_Escape);
    EXPECT_EQ(answers, QStringList{u"stay"_s});
    EXPECT_FALSE(questionView->isVisible());
    EXPECT_TRUE(gallery.IsShown());
    // The window below lets the same key go for three frames.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(gallery.IsShown());

    question.ShowPopup(&gallery, [&] { answers << u"leave"_s; }, nullptr, {3, 1200});
    Settle();
    Key(Qt::Key_Return); // OK has the focus
    EXPECT_EQ(answers, (QStringList{u"stay"_s, u"leave"_s}));

    // Tab goes round the answers and never reaches the window below.
    question.ShowPopup(&gallery, nullptr, [&] { answers << u"stay"_s; }, {3, 1200});
    Settle();
    // The focus starts on OK, so three Tabs go to Cancel, OK and Cancel again, and Space answers
    // "stay". If Tab left the dialog, Space would press something in the gallery instead.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    EXPECT_EQ(answers, (QStringList{u"stay"_s, u"leave"_s, u"stay"_s}));
}

TEST_F(ToolkitViewTest, AnInputFieldTakesItsPartColoursFromASkinApplier)
{
    using namespace Skins;
    QQuickItem* field = Item("email");
    // Drops what the views logged during setup, so the check below sees just the applier's own
    // errors.
    LogCapture::Lines().clear();
    auto* applier = new SkinApplier(field, {{Source::PrimaryColor, Target::TabInputFieldErrorColor, true},
                                            {Source::PanelTextDarkColor, Target::TabInputFieldHelperTextColor, true}});
    EXPECT_TRUE(LogCapture::Errors().isEmpty());
    EXPECT_EQ(field->property("errorColor").value<QColor>(), Skin::Current()->GetColor(Source::PrimaryColor));
    EXPECT_EQ(field->property("helperTextColor").value<QColor>(), Skin::Current()->GetColor(Source::PanelTextDarkColor));
    Skin::SetCurrentSkin(SkinName::Snow);
    // Once the skin is changed, the refresh goes through all appliers below the gallery's view,
    // including the one on this field.
    Skin::RefreshSkinAppliersUnder(host.ViewOf(gallery));
    EXPECT_EQ(field->property("errorColor").value<QColor>(), Skin::Get(SkinName::Snow)->GetColor(Source::PrimaryColor));
    delete applier;
}

TEST_F(ToolkitViewTest, AViewThatCannotBeMadeIsReported)
{
    EscHandlerWindow broken(loop);
    try {
        host.AddWindow(broken, MISSING_VIEW);
        // Reached when AddWindow does not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Quibblix::Common::Error& error) {
        EXPECT_TRUE(error.Message().startsWith(u"ERROR-1090 qrc:/qml/Quibblix/Toolkit/Missing.qml"_s)) << error.what();
    }
    // The failed attempt must not leave a half-made view registered for the window.
    EXPECT_EQ(host.ViewOf(broken), nullptr);
}

TEST_F(ToolkitViewTest, TheInfoPopupAppearsNearTheTapAndAClickClosesIt)
{
    InterfaceMetrics::SetPointerPosition({700, 120});
    info.ShowPopup(&gallery);
    Settle();
    // One frame of a whole second is enough to finish the fade-in, so the opacity can be compared
    // with exactly 1.
    loop.Step(1.0);
    QCoreApplication::processEvents();
    QQuickItem* popupView = host.ViewOf(info);
    EXPECT_DOUBLE_EQ(popupView->opacity(), 1.0);
    // The pointer was put at height 120 before the popup opened, so it has to appear below the
    // tap.
    EXPECT_GT(popupView->y(), 120);
    EXPECT_GT(info.Size().width(), 0);

    view.Click(popupView);
    EXPECT_FALSE(info.IsShown());
    EXPECT_FALSE(popupView->isVisible());
}

TEST_F(ToolkitViewTest, ScreenshotsInTwoSkins)
{
    // Takes a picture of the gallery with the info popup and one of the dialog in each skin, four
    // in all. The pictures are not compared with anything here.
    for (const Skins::SkinName skin : {Skins::SkinName::DarkCurves, Skins::SkinName::Maldives}) {
        Skins::Skin::SetCurrentSkin(skin);
        const QString name = Skins::SkinNameText(skin);
        Focus("volume");
        // A fixed pointer position, set before the popup opens, puts it in the same place in both
        // skins.
        InterfaceMetrics::SetPointerPosition({720, 260});
        info.ShowPopup(&gallery);
        loop.Step(1.0);
        Settle();
        view.Screenshot(u"toolkit-"_s + name);
        // Closed before the question opens, so that the dialog picture does not show the info
        // popup as well.
        info.Close();

        question.ShowPopup(&gallery, nullptr, nullptr, {3, 1200});
        Settle();
        view.Screenshot(u"dialog-"_s + name);
        question.Close();
        // Lets the closing take effect before the next round changes the skin.
        Settle();
    }
}

} // namespace
