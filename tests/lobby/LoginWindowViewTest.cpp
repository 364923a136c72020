/*
 * Plays a user at the login window of the real scene: keys, clicks and typed text go in through
 * the drawn items, and the results are read back from the window's controller, its signals and the
 * items themselves. The base fixture sets up the scene, and SetUp then picks the login window out
 * of it. Settings, session language, skin and packaged resources are reached through static calls
 * rather than through the window, so tests that change them depend on the order of their steps.
 */
#include "app/Settings.h"
#include "app/root/PackagedResources.h"
#include "app/root/Session.h"
#include "support/AccessibleNames.h"
#include "support/QStringPrinting.h"
#include "support/SceneFixture.h"
#include "ui/Skin.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Root::ProgramGlobal;

// The real game scene on a fresh device with an English system, its frame loop stepped by hand.
class LoginWindowViewTest : public SceneTest {
protected:
    // Files these tests' screenshots under "login" and leaves the rest of the setup at its
    // defaults.
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.ScreenshotFolder = u"login"_s;
        return setup;
    }

    // The base has to run first, because the login window is taken from the scene it prepares.
    void SetUp() override
    {
        SceneTest::SetUp();
        login = &scene->LoginWindow();
    }

    // Refers to the scene's own window, not a copy; null until SetUp has run.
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

// Covers both ways of declining, a second Escape and the Cancel button. The quit count is checked
// after each, so neither may emit QuitRequested.
TEST_F(LoginWindowViewTest, EscapeAsksBeforeQuittingAndEscapeAgainClosesOnlyTheQuestion)
{
    QSignalSpy quit(&scene->Root(), &ProgramGlobal::QuitRequested);

    Press(Qt::Key_Escape);
    EXPECT_TRUE(login->QuitDialogVisible());
    // Looks at the drawn popup as well as the controller's flag, so a dialog that is open in state
    // but not shown would fail here.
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
    // An assertion rather than an expectation, because the click on Cancel needs the dialog to be
    // open.
    ASSERT_TRUE(login->QuitDialogVisible());
    Click(ItemOf(login->QuitGamePopupWindow().ButtonCancel));
    EXPECT_FALSE(login->QuitDialogVisible());
    EXPECT_EQ(quit.count(), 0);
}

TEST_F(LoginWindowViewTest, TheConfirmationAndTheQuitButtonQuit)
{
    // The spy has to exist before the key press: QSignalSpy records only what is emitted after its
    // construction.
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

// With nothing typed, both errors come from one press rather than one after the other. A second
// press with both fields filled has to clear both messages; the test makes no claim about the
// login itself succeeding.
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
    Windows::Info::LanguagePopupWindow& languages = scene->LanguagePopupWindow();
    ASSERT_TRUE(languages.Visible());
    // The buttons are indexed by the enum's value, so their order in the popup has to match
    // Languages.
    Click(ItemOf(languages.LanguageButtons()[int(Languages::Deutsch)]));

    EXPECT_FALSE(languages.Visible());
    EXPECT_TRUE(login->Visible());
    EXPECT_EQ(Root::Session::Language(), Languages::Deutsch);
    // A language change that rebuilt or reset the input fields would lose this text.
    EXPECT_EQ(login->UserNameInputField()->Text(), u"Bence"_s);
    EXPECT_EQ(login->ButtonLogin()->Label()->Text(), u"Anmelden"_s);
    EXPECT_EQ(login->ButtonLanguage()->Label()->Text(), u"Sprache: DEUTSCH"_s);
}

TEST_F(LoginWindowViewTest, TheRememberSwitchChangesTheSetting)
{
    // The click flips the switch, so the expectations below make sense only if the setting starts
    // out true.
    ASSERT_TRUE(App::Settings::The().SavePassword);
    Click(u"SavePasswordToggle"_s);
    // One click has to reach three places: the stored setting, the controller's value and the
    // drawn switch.
    EXPECT_FALSE(App::Settings::The().SavePassword);
    EXPECT_FALSE(login->SavePassword());
    EXPECT_FALSE(Item(u"SavePasswordToggle"_s)->property("checked").toBool());

    // The switch still follows the controller after the player flipped it.
    login->SavePasswordToggle_ValueChanged(true);
    // Frames are stepped by hand, so one is run before the drawn switch is compared with the
    // controller.
    Frame();
    EXPECT_TRUE(Item(u"SavePasswordToggle"_s)->property("checked").toBool());
}

TEST_F(LoginWindowViewTest, OfflinePracticeWaitsForTheDictionary)
{
    QSignalSpy requested(login, &Lobby::LoginWindow::OfflineGameRequested);
    Click(ItemOf(login->ButtonOfflineGame()));
    // The dictionary may or may not be loaded by now. If it is, the click has already emitted the
    // signal; if not, the window reports that it is waiting and the signal follows later.
    if (requested.isEmpty()) {
        EXPECT_TRUE(login->WaitingForDictionary());
        Screenshot(u"waiting-for-dictionary"_s);
        ASSERT_TRUE(WaitForSignal(requested, "the practice round once the dictionary is in"));
    }
    // Holds on both paths: the wait must neither drop the request nor repeat it.
    EXPECT_EQ(requested.count(), 1);
    EXPECT_FALSE(login->WaitingForDictionary());
}

TEST_F(LoginWindowViewTest, ADictionaryThatFailsToLoadIsExplainedOnTheWindow)
{
    PackagedFolder packaged;
    // The second line is not a valid entry, and that is what makes this dictionary fail to load.
    packaged.Write(u"Dictionaries/dic.HU"_s, "HU,Magyar,1\nnot an entry\n");
    packaged.Write(u"Dictionaries/nasty.HU"_s, "ROSSZ\n");
    Root::PackagedResources::UseFolder(packaged.Path());
    scene->Root().ChangeLanguage(login, Languages::Magyar, true);
    // Put back before the load has been waited for, so the test relies on ChangeLanguage having
    // settled which folder is read. Switching back ahead of that call would load the intact
    // dictionary.
    Root::PackagedResources::UsePackaged();
    // While the state is still Loading, a click on the practice button would meet the waiting case
    // instead of the failure.
    ASSERT_TRUE(WaitUntil([this] { return scene->Root().CurrentDictionaryState() != ProgramGlobal::DictionaryStates::Loading; },
                          "the broken dictionary to be read"));

    QSignalSpy requested(login, &Lobby::LoginWindow::OfflineGameRequested);
    Click(ItemOf(login->ButtonOfflineGame()));
    EXPECT_TRUE(login->DictionaryFailed());
    EXPECT_EQ(requested.count(), 0);
    Screenshot(u"dictionary-failed"_s);
}

// A screen reader can name every field and button of the window, in the first form and with the
// developers' part open, and hears a field's error with it.
TEST_F(LoginWindowViewTest, AScreenReaderNamesEveryFieldAndButton)
{
    const ScreenReaderPresent screenReader;
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
    const QQuickItem* button = ItemOf(login->ButtonLogin());
    EXPECT_EQ(AccessibleRole(button), QAccessible::Button);
    EXPECT_EQ(AccessibleName(button), login->ButtonLogin()->Label()->Text());

    // Pressed with empty fields to raise the password error, which is then expected as the
    // description of the text input.
    Click(button);
    const QQuickItem* password = ItemOf(login->PasswordInputField());
    // The password element is a container; the focusable text input lies somewhere below it. It is
    // found by its path starting with the container's path, and the last match is kept.
    QQuickItem* typing = nullptr;
    for (QQuickItem* item : fixture->View().AllItems())
        if (item->inherits("QQuickTextInput") && ItemPath(item).startsWith(ItemPath(password)))
            typing = item;
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(AccessibleRole(typing), QAccessible::EditableText);
    EXPECT_EQ(AccessibleName(typing), login->LabelPassword()->Text());
    EXPECT_EQ(AccessibleOf(typing)->property("description").toString(), login->ErrorMessagePasswordWrong()->Text());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(typing);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->state().passwordEdit) << "the reader knows to hide what is typed";

    // Calls the long-press handler directly to open the developers' part, so that the naming check
    // can run again over the controls it adds.
    login->ButtonHeader_LongClicked();
    Frame();
    ASSERT_TRUE(Item(u"DebugModeToggle"_s)->isVisible());
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
}

TEST_F(LoginWindowViewTest, ScreenshotsInSeveralSkinsLanguagesAndShapes)
{
    // One picture to take; skin is the index given to SetCurrentSkin, and name becomes the
    // screenshot's name.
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
        {Languages::English, 10, {540, 960}, u"EN-HighContrast-portrait"_s},
    };
    // Language, skin and window size carry over from one shot to the next, so each pass sets all
    // three before taking its picture.
    for (const Shot& shot : shots) {
        scene->Root().ChangeLanguage(login, shot.language, true);
        Ui::Skins::Skin::SetCurrentSkin(shot.skin);
        window->resize(shot.size);
        Screenshot(shot.name);
    }
}

} // namespace
} // namespace Quibblix::Test
