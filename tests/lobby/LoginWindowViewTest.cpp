#include "app/Settings.h"
#include "app/root/PackagedResources.h"
#include "app/root/Session.h"
#include "client/scene/GameScene.h"
#include "platform/AppDataFolder.h"
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"
#include "ui/Skin.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Root::ProgramGlobal;

// The real game scene on a fresh device with an English system, its clock stepped by hand.
class LoginWindowViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickStyle::setStyle(u"Basic"_s); }

    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        Platform::AppDataFolder::SetPath(data.path());
        Platform::DeviceInfo::Override device;
        device.SystemLanguage = QLocale::English;
        Platform::DeviceInfo::SetOverride(device);
        Root::Session::Reset();
        scene = std::make_unique<Scene::GameScene>();
        scene->Start();
        scene->FrameLoop().Stop();
        window = scene->Window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        login = &scene->LoginWindow();
    }

    void TearDown() override
    {
        scene.reset();
        Platform::DeviceInfo::ClearOverride();
        Platform::AppDataFolder::UseStandardPath();
    }

    static void CollectItems(QQuickItem* item, QList<QQuickItem*>& found)
    {
        found.append(item);
        for (QQuickItem* child : item->childItems())
            CollectItems(child, found);
    }

    QList<QQuickItem*> AllItems() const
    {
        QList<QQuickItem*> found;
        CollectItems(window->contentItem(), found);
        return found;
    }

    // The view's item of an element of a controller.
    QQuickItem* ItemOf(const QObject* element) const
    {
        for (QQuickItem* item : AllItems())
            if (item->property("element").value<QObject*>() == element && item->isVisible())
                return item;
        ADD_FAILURE() << "no view of " << element->objectName().toStdString();
        return nullptr;
    }

    QQuickItem* Item(const QString& name) const
    {
        for (QQuickItem* item : AllItems())
            if (item->objectName() == name && item->isVisible())
                return item;
        ADD_FAILURE() << "no visible item " << name.toStdString();
        return nullptr;
    }

    void Click(const QString& name) { Click(Item(name)); }

    void Click(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        Frame();
    }

    void Press(Qt::Key key)
    {
        QTest::keyClick(window, key);
        Frame();
    }

    void Type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    void Frame() { scene->FrameLoop().Step(1.0 / 60); }

    // Pictures load in the background: the shot waits until none is still loading.
    bool PicturesLoading() const
    {
        const auto loading = [](QQuickItem* item) {
            return item->inherits("QQuickImage") && item->property("status").toInt() == 2;
        };
        const QList<QQuickItem*> items = AllItems();
        return std::any_of(items.begin(), items.end(), loading);
    }

    void Screenshot(const QString& name)
    {
        QCoreApplication::processEvents();
        for (int waited = 0; PicturesLoading() && waited < 3000; waited += 10)
            QTest::qWait(10);
        const QString folder = QStringLiteral(QUIBBLIX_BINARY_DIR "/screenshots/login");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grabWindow().save(folder + u'/' + name + u".png"_s)) << name.toStdString();
    }

    LogCapture log;
    QTemporaryDir data;
    std::unique_ptr<Scene::GameScene> scene;
    QQuickWindow* window = nullptr;
    Lobby::LoginWindow* login = nullptr;
};

TEST_F(LoginWindowViewTest, StartUpLeavesTheLoginWindowAloneOnScreen)
{
    EXPECT_TRUE(login->Visible());
    EXPECT_TRUE(ItemOf(login->ButtonLogin())->isVisible());
    EXPECT_FALSE(login->QuitDialogVisible());
    EXPECT_TRUE(login->TextVersion()->Text().startsWith(u"ver: "_s));
    EXPECT_EQ(login->HeaderText()->Text(), u"Quibblix Multiplayer"_s);
}

TEST_F(LoginWindowViewTest, EscapeAsksBeforeQuittingAndEscapeAgainClosesOnlyTheQuestion)
{
    QSignalSpy quit(&scene->Root(), &ProgramGlobal::QuitRequested);

    Press(Qt::Key_Escape);
    EXPECT_TRUE(login->QuitDialogVisible());
    EXPECT_TRUE(scene->Host().ViewOf(login->QuitGamePopupWindow())->isVisible());
    Screenshot(u"quit-dialog"_s);

    Press(Qt::Key_Escape);
    EXPECT_FALSE(login->QuitDialogVisible());
    EXPECT_TRUE(login->Visible());
    EXPECT_EQ(quit.count(), 0);

    Frame();
    Frame();
    Frame();
    Press(Qt::Key_Escape);
    ASSERT_TRUE(login->QuitDialogVisible());
    Click(ItemOf(login->QuitGamePopupWindow().ButtonCancel));
    EXPECT_FALSE(login->QuitDialogVisible());
    EXPECT_EQ(quit.count(), 0);
}

TEST_F(LoginWindowViewTest, TheConfirmationAndTheQuitButtonQuit)
{
    QSignalSpy quit(&scene->Root(), &ProgramGlobal::QuitRequested);
    Press(Qt::Key_Escape);
    Click(ItemOf(login->QuitGamePopupWindow().ButtonOK));
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(LoginWindowViewTest, TheQuitButtonQuitsWithoutAsking)
{
    QSignalSpy quit(&scene->Root(), &ProgramGlobal::QuitRequested);
    Click(ItemOf(login->ButtonQuitGame()));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(login->QuitDialogVisible());
}

TEST_F(LoginWindowViewTest, LoginWithEmptyFieldsMarksBothAndTypingFillsTheController)
{
    Click(ItemOf(login->ButtonLogin()));
    EXPECT_TRUE(login->ErrorMessageUserDoesNotExists()->Visible());
    EXPECT_TRUE(login->ErrorMessagePasswordWrong()->Visible());
    EXPECT_TRUE(login->UserNameInputField()->IsMarked());
    EXPECT_TRUE(login->PasswordInputField()->IsMarked());
    Screenshot(u"empty-fields"_s);

    Click(ItemOf(login->UserNameInputField()));
    Type(u"Anna"_s);
    Click(ItemOf(login->PasswordInputField()));
    Type(u"s3cret"_s);
    EXPECT_EQ(login->UserNameInputField()->Text(), u"Anna"_s);
    EXPECT_EQ(login->PasswordInputField()->Text(), u"s3cret"_s);

    Click(ItemOf(login->ButtonLogin()));
    EXPECT_FALSE(login->ErrorMessageUserDoesNotExists()->Visible());
    EXPECT_FALSE(login->ErrorMessagePasswordWrong()->Visible());
}

TEST_F(LoginWindowViewTest, TheLanguageButtonTranslatesAndKeepsWhatWasTyped)
{
    Click(ItemOf(login->UserNameInputField()));
    Type(u"Bence"_s);

    Click(ItemOf(login->ButtonLanguage()));

    EXPECT_EQ(Root::Session::Language(), Languages::Deutsch);
    EXPECT_EQ(login->UserNameInputField()->Text(), u"Bence"_s);
    EXPECT_EQ(login->ButtonLogin()->Label()->Text(), u"Anmelden"_s);
    EXPECT_EQ(login->ButtonLanguage()->Label()->Text(), u"Sprache: DEUTSCH"_s);
}

TEST_F(LoginWindowViewTest, TheRememberSwitchChangesTheSetting)
{
    ASSERT_TRUE(App::Settings::The().SavePassword);
    Click(u"SavePasswordToggle"_s);
    EXPECT_FALSE(App::Settings::The().SavePassword);
    EXPECT_FALSE(login->SavePassword());
    EXPECT_FALSE(Item(u"SavePasswordToggle"_s)->property("checked").toBool());

    // The switch still follows the controller after the player flipped it.
    login->SavePasswordToggle_ValueChanged(true);
    Frame();
    EXPECT_TRUE(Item(u"SavePasswordToggle"_s)->property("checked").toBool());
}

TEST_F(LoginWindowViewTest, OfflinePracticeWaitsForTheDictionary)
{
    QSignalSpy requested(login, &Lobby::LoginWindow::OfflineGameRequested);
    Click(ItemOf(login->ButtonOfflineGame()));
    if (requested.isEmpty()) {
        EXPECT_TRUE(login->WaitingForDictionary());
        Screenshot(u"waiting-for-dictionary"_s);
        ASSERT_TRUE(requested.wait(10000));
    }
    EXPECT_EQ(requested.count(), 1);
    EXPECT_FALSE(login->WaitingForDictionary());
}

TEST_F(LoginWindowViewTest, ADictionaryThatFailsToLoadIsExplainedOnTheWindow)
{
    QTemporaryDir packaged;
    QDir(packaged.path()).mkpath(u"Dictionaries"_s);
    for (const QString& name : {u"dic.HU"_s, u"nasty.HU"_s}) {
        QFile file(packaged.filePath(u"Dictionaries/"_s + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.startsWith(u"dic"_s) ? "HU,Magyar,1\nnot an entry\n" : "ROSSZ\n");
    }
    Root::PackagedResources::UseFolder(packaged.path());
    QSignalSpy stateChanged(&scene->Root(), &ProgramGlobal::CurrentDictionaryStateChanged);
    scene->Root().ChangeLanguage(login, Languages::Magyar, true);
    Root::PackagedResources::UsePackaged();
    while (scene->Root().CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Loading)
        ASSERT_TRUE(stateChanged.wait(5000));

    QSignalSpy requested(login, &Lobby::LoginWindow::OfflineGameRequested);
    Click(ItemOf(login->ButtonOfflineGame()));
    EXPECT_TRUE(login->DictionaryFailed());
    EXPECT_EQ(requested.count(), 0);
    Screenshot(u"dictionary-failed"_s);
}

TEST_F(LoginWindowViewTest, ScreenshotsInSeveralSkinsLanguagesAndShapes)
{
    struct Shot {
        Languages language;
        int skin;
        QSize size;
        QString name;
    };
    const Shot shots[] = {
        {Languages::English, 0, {540, 960}, u"EN-DarkCurves-portrait"_s},
        {Languages::Magyar, 2, {540, 960}, u"HU-Pink-portrait"_s},
        {Languages::Deutsch, 4, {1280, 720}, u"DE-Maldives-landscape"_s},
        {Languages::Espanol, 8, {360, 640}, u"ES-Snow-small-portrait"_s},
        {Languages::English, 9, {960, 540}, u"EN-Oak-landscape"_s},
        {Languages::Deutsch, 1, {540, 960}, u"DE-Metal-portrait"_s},
    };
    for (const Shot& shot : shots) {
        scene->Root().ChangeLanguage(login, shot.language, true);
        Ui::Skins::Skin::SetCurrentSkin(shot.skin);
        window->resize(shot.size);
        QTest::qWait(50);
        Screenshot(shot.name);
    }
}

} // namespace
} // namespace Quibblix::Test
