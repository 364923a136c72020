/*
 * Drives the settings window through its tabs and checks what the user sees, what lands in the
 * shared Settings and what lands in the Session profile. The fixture logs a user in; each test
 * opens the window as a popup over `caller`, works the controls and reads back the result.
 * Settings and Session are reached through static calls, so window and tests look at the same
 * state. The window shows that state on opening, so a test logs in or changes settings first and
 * then opens it, closing it before a second opening.
 */
#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/BasicValidator.h"
#include "common/UserSymbolInfo.h"
#include "lobby/SettingsWindow.h"
#include "platform/text/TextFonts.h"
#include "support/ErrorOf.h"
#include "support/LogCapture.h"
#include "support/QStringPrinting.h"
#include "support/TestDevice.h"
#include "ui/DefaultSkins.h"
#include "ui/FrameLoop.h"
#include "ui/Skin.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using App::Settings;
using Common::UserProfile;
using Common::UserSymbolInfo;
using Lobby::SettingsWindow;
using Root::Session;
using Tabs = SettingsWindow::Tabs;

// The settings window alone on a fresh device, with the skins, a caller to open it over and a
// user logged in; no server (nothing it sends goes anywhere).
class SettingsWindowTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built, because `window` asks for the symbol font in its
    // member initializer, ahead of SetUp.
    static void SetUpTestSuite() { ASSERT_TRUE(Platform::Text::TextFonts::Load()); }

    void SetUp() override
    {
        Ui::Skins::CreateDefaultSkins(&skins);
        // The window already exists here, so it cannot have taken this user from its constructor.
        // The symbol test reads these values back as button 6 and #ff007d.
        LogIn(u"Tester"_s, UserSymbolInfo(QChar(200), 1.0f, 0.0f, 0.5f));
    }

    // Replaces the current user; a test calls it again before opening the window to act as someone
    // else. The session id stays S-1.
    static void LogIn(const QString& name, const UserSymbolInfo& symbol)
    {
        UserProfile profile;
        profile.UserName = name;
        profile.Email = u"tester@example.org"_s;
        profile.SetSymbolInfo(symbol);
        Session::SetID(u"S-1"_s);
        Session::RefreshFrom(std::optional<UserProfile>(profile));
    }

    // Members are built in this order and destroyed in reverse: the log capture spans the life of
    // all the others, and `loop` and `root` must precede `window`, whose constructor takes both.
    LogCapture log;
    TestDevice device{TestDevice::Facts{}};
    QObject skins;
    Ui::FrameLoop loop;
    Root::ProgramGlobal root{loop};
    SettingsWindow window{root, Platform::Text::TextFonts::Symbols(48), loop};
    Ui::EscHandlerWindow caller{loop};
};

// Both plain Show overloads throw and leave the window hidden, and ShowPopup still works after the
// failed calls.
TEST_F(SettingsWindowTest, OpensOnlyAsAPopup)
{
    EXPECT_EQ(ErrorOf([&] { window.Show(&caller); }), u"ERROR-3305"_s);
    EXPECT_EQ(ErrorOf([&] { window.Show(&caller, nullptr); }), u"ERROR-3305"_s);
    EXPECT_FALSE(window.Visible());

    window.ShowPopup(&caller);
    EXPECT_TRUE(window.Visible());
    window.Close();
    EXPECT_FALSE(window.Visible());
}

// The high-contrast skin is the slider's last stop, picked like any other.
TEST_F(SettingsWindowTest, TheSkinSliderReachesTheHighContrastSkin)
{
    window.ShowPopup(&caller);
    window.ActivateTab(int(SettingsWindow::Tabs::Skin));
    ASSERT_EQ(window.SkinIndexSlider()->Maximum(), int(Ui::Skins::SkinName::HighContrast));
    EXPECT_EQ(SettingsWindow::SkinNames().last(), u"HighContrast"_s);
    window.SkinIndexSlider()->Move(int(Ui::Skins::SkinName::HighContrast));
    // Moving the slider is enough: the skin changes and its index is stored at once, with no save
    // button.
    EXPECT_EQ(Ui::Skins::Skin::Current()->Name(), Ui::Skins::SkinName::HighContrast);
    EXPECT_EQ(Settings::The().SkinIndex, int(Ui::Skins::SkinName::HighContrast));
}

TEST_F(SettingsWindowTest, EveryFieldErrorShowsAtOnceAndTheLastFieldMarkedTakesTheFocus)
{
    window.ShowPopup(&caller);
    window.ActivateTab(int(Tabs::Password));
    // Records each focus change, so only the last entry tells where the focus ends up; argument 0
    // is the field.
    QSignalSpy focused(&window, &SettingsWindow::fieldFocused);
    // Each of the four texts fails its own field's check, which shows that saving does not stop at
    // the first error.
    window.UserNameInputField()->SetText(u"ab"_s);
    window.EmailInputField()->SetText(u"  no-address "_s);
    window.OldPasswordInputField()->SetText(QString());
    window.NewPasswordInputField()->SetText(u"abcD"_s);
    window.ButtonSaveAccount()->Click();

    EXPECT_TRUE(window.ErrorMessageUserNameBad()->Visible());
    EXPECT_TRUE(window.ErrorMessageEmailBad()->Visible());
    EXPECT_TRUE(window.ErrorMessageBadOldPassword()->Visible());
    EXPECT_TRUE(window.ErrorMessageNewPasswordWeak()->Visible()) << "medium is not strong enough";
    for (Ui::InputFieldElement* field : {window.UserNameInputField(), window.EmailInputField(), window.OldPasswordInputField(),
                                         window.NewPasswordInputField()})
        EXPECT_TRUE(field->IsMarked()) << field->objectName().toStdString();
    EXPECT_EQ(window.EmailInputField()->Text(), u"no-address"_s) << "trimmed before the check";
    ASSERT_FALSE(focused.isEmpty());
    EXPECT_EQ(focused.last().at(0).value<Ui::InputFieldElement*>(), window.NewPasswordInputField());

    // Fixed fields clear their marks at the next try: only what is still wrong stays.
    window.UserNameInputField()->SetText(u"Tester"_s);
    window.EmailInputField()->SetText(QString());
    // The new password is still "abcD", so its message is the one that must survive this second
    // save.
    window.OldPasswordInputField()->SetText(u"old-Pass-1"_s);
    window.ButtonSaveAccount()->Click();
    EXPECT_FALSE(window.ErrorMessageUserNameBad()->Visible());
    EXPECT_FALSE(window.ErrorMessageEmailBad()->Visible()) << "an empty e-mail clears the address";
    EXPECT_FALSE(window.ErrorMessageBadOldPassword()->Visible());
    EXPECT_TRUE(window.ErrorMessageNewPasswordWeak()->Visible());
    EXPECT_FALSE(window.UserNameInputField()->IsMarked());
}

TEST_F(SettingsWindowTest, TheAccountsOwnNameIsNotRefusedByAGrownOffensiveWordList)
{
    // The validator refuses this name, so the window can accept it below only because it is the
    // profile's own. With a name the validator accepts, the test would prove nothing, hence the
    // assert.
    ASSERT_FALSE(Common::BasicValidator::CheckUserName(u"Bassam")) << "the fixture's premise";
    LogIn(u"Bassam"_s, UserSymbolInfo::CreateDefault());
    window.ShowPopup(&caller);
    window.ActivateTab(int(Tabs::Password));
    EXPECT_EQ(window.UserNameInputField()->Text(), u"Bassam"_s);
    window.OldPasswordInputField()->SetText(u"old-Pass-1"_s);
    window.ButtonSaveAccount()->Click();
    EXPECT_FALSE(window.ErrorMessageUserNameBad()->Visible());

    // One more letter makes the text differ from the profile's name, so the exemption ends and the
    // validator's answer counts.
    window.UserNameInputField()->SetText(u"Bassama"_s);
    window.ButtonSaveAccount()->Click();
    EXPECT_TRUE(window.ErrorMessageUserNameBad()->Visible()) << "a new name is checked";
}

TEST_F(SettingsWindowTest, ThePasswordChangeGoesInTwoStepsAndATemporaryPasswordSkipsTheFirst)
{
    window.ShowPopup(&caller);
    window.ActivateTab(int(Tabs::Password));
    EXPECT_TRUE(window.OldPasswordFolder()->Visible());
    EXPECT_FALSE(window.NewPasswordFolder()->Visible());
    EXPECT_FALSE(window.TextChangeTemporaryPassword()->Visible());

    // The button moves on to the new password only once an old one is entered; cancelling goes
    // back and empties the new one.
    window.ButtonBeginEdit()->Click();
    EXPECT_TRUE(window.ErrorMessageBadOldPassword()->Visible()) << "no old password, no second step";
    EXPECT_TRUE(window.OldPasswordFolder()->Visible());
    window.OldPasswordInputField()->SetText(u"old-Pass-1"_s);
    window.ButtonBeginEdit()->Click();
    EXPECT_FALSE(window.ErrorMessageBadOldPassword()->Visible());
    EXPECT_TRUE(window.NewPasswordFolder()->Visible());
    EXPECT_FALSE(window.OldPasswordFolder()->Visible());
    window.NewPasswordInputField()->SetText(u"new"_s);
    // The strength follows the text as it is set, with no click in between.
    EXPECT_EQ(window.NewPasswordStrength(), int(Common::PasswordStrength::Weak));
    window.ButtonCancelEdit()->Click();
    EXPECT_TRUE(window.NewPasswordInputField()->Text().isEmpty());
    EXPECT_EQ(window.NewPasswordStrength(), -1) << "no bar for no password";
    EXPECT_TRUE(window.OldPasswordFolder()->Visible());
    window.Close();

    // A temporary password handed in here fills the old password field itself, so the window opens
    // at the second step.
    window.ShowPopupPassword(&caller, nullptr, u"TEMP4x9Kq2Lm"_s);
    EXPECT_EQ(window.Active(), Tabs::Password);
    EXPECT_TRUE(window.HasTemporaryOldPassword());
    EXPECT_TRUE(window.TextChangeTemporaryPassword()->Visible());
    EXPECT_EQ(window.OldPasswordInputField()->Text(), u"TEMP4x9Kq2Lm"_s);
    EXPECT_TRUE(window.NewPasswordFolder()->Visible()) << "the old password is known: straight to the new one";
    window.Close();

    window.ShowPopupPassword(&caller, nullptr, QString());
    EXPECT_TRUE(window.OldPasswordFolder()->Visible()) << "a login with the stored hash knows no password";
    window.Close();
    // An ordinary opening must carry over neither the flag nor the text of the temporary password
    // used before.
    window.ShowPopup(&caller);
    EXPECT_FALSE(window.HasTemporaryOldPassword());
    EXPECT_FALSE(window.TextChangeTemporaryPassword()->Visible());
}

TEST_F(SettingsWindowTest, TheAllSoundsSwitchSetsTheOthersAndTakesThemOutOfReach)
{
    window.ShowPopupSound(&caller);
    ASSERT_EQ(window.Active(), Tabs::Sound);
    Settings& settings = Settings::The();
    Ui::ToggleElement* singles[] = {window.ButtonLetterToggleSwitch(), window.ClockToggleSwitch(), window.MenuButtonsToggleSwitch()};
    // A single switch writes only its own flag: the letter sound stays on.
    window.ClockToggleSwitch()->Toggle(false);
    EXPECT_FALSE(settings.Sounds.Clock);
    EXPECT_TRUE(settings.Sounds.ButtonLetter);

    window.SoundAllToggleSwitch()->Toggle(false);
    EXPECT_FALSE(settings.Sounds.All());
    EXPECT_FALSE(settings.Sounds.ButtonLetter || settings.Sounds.Clock || settings.Sounds.MenuButtons);
    for (Ui::ToggleElement* single : singles) {
        EXPECT_FALSE(single->Checked());
        EXPECT_FALSE(single->Interactable());
    }
    EXPECT_FALSE(window.VolumeSlider()->Interactable());
    // Both calls act on controls that are out of reach. If they counted, the flag would be on and
    // the volume 20, as a step is worth 10.
    window.MenuButtonsToggleSwitch()->Toggle(true);
    window.VolumeSlider()->Move(2);
    EXPECT_FALSE(settings.Sounds.MenuButtons) << "a switch out of reach ignores the view";
    EXPECT_EQ(settings.Sounds.Volume(), 100);

    window.SoundAllToggleSwitch()->Toggle(true);
    // The clock comes back on too, although it had been switched off by itself: earlier single
    // choices are not restored.
    EXPECT_TRUE(settings.Sounds.All() && settings.Sounds.ButtonLetter && settings.Sounds.Clock && settings.Sounds.MenuButtons);
    window.VolumeSlider()->Move(3);
    EXPECT_EQ(settings.Sounds.Volume(), 30);

    // Opening again shows the settings as they are, the volume to the nearest step.
    settings.Sounds.SetVolume(57);
    // The settings are changed directly, past the controls, so the reopening has to bring them
    // into view.
    settings.Sounds.SetAll(false);
    window.Close();
    window.ShowPopupSound(&caller);
    // At ten per step, 57 is 5.7 steps, which rounds to 6 where cutting off would give 5.
    EXPECT_EQ(window.VolumeSlider()->Value(), 6);
    EXPECT_FALSE(window.SoundAllToggleSwitch()->Checked());
    EXPECT_FALSE(window.ClockToggleSwitch()->Interactable());
}

TEST_F(SettingsWindowTest, TheSymbolsComeInThePickersOrderAndTheReservedOneOnlyForItsOwner)
{
    // The 129 places are filled in runs: 194 to 210 at 0 to 16, 312 to 321 at 17 to 26, 211 to 311
    // at 27 to 127, and KELVOR_CHAR at 128. The places checked are mostly the ends of runs, so a
    // shifted or shortened run shows up. Button indexes follow this order, not the character
    // codes.
    const QList<char16_t> order = SettingsWindow::SymbolOrder();
    ASSERT_EQ(order.size(), 322 - 194 + 1);
    EXPECT_EQ(order[0], 194);
    EXPECT_EQ(order[16], 210);
    EXPECT_EQ(order[17], 312);
    EXPECT_EQ(order[26], 321);
    EXPECT_EQ(order[27], 211);
    EXPECT_EQ(order[127], 311);
    EXPECT_EQ(order.last(), UserSymbolInfo::KELVOR_CHAR);

    window.ShowPopupSymbol(&caller, nullptr);
    EXPECT_EQ(window.Active(), Tabs::Symbol);
    EXPECT_FALSE(window.SymbolButtons().last()->Visible());
    EXPECT_EQ(window.SelectedSymbolIndex(), order.indexOf(200));
    // 31 / 63 of 255 is about 125.5, kept as 125, which is 7d in hex.
    EXPECT_EQ(window.SymbolText()->Color(), u"#ff007d"_s) << "the profile's colour as the encoding keeps it: 0.5 is 31 / 63";
    EXPECT_TRUE(window.ColorSelectorPanel()->Visible()) << "a user with a symbol sees it first";
    window.Close();

    LogIn(SettingsWindow::KELVOR_USER_NAME, UserSymbolInfo::CreateDefault());
    window.ShowPopupSymbol(&caller, nullptr);
    EXPECT_TRUE(window.SymbolSelectorPanel()->Visible()) << "no symbol yet: the grid at once";
    EXPECT_TRUE(window.SymbolButtons().last()->Visible());
    EXPECT_EQ(window.SelectedSymbolIndex(), -1);

    // Place 3 holds character 197. The click writes the profile at once, so nothing is left
    // pending for Close.
    window.SymbolButtons()[3]->Click();
    EXPECT_EQ(window.Symbol(), QChar(order[3]));
    EXPECT_TRUE(window.ColorSelectorPanel()->Visible()) << "back to the colour";
    EXPECT_FALSE(window.IsSymbolChanged()) << "a symbol goes at once";
    EXPECT_EQ(Session::UserProfile().SymbolInfo().Symbol(), QChar(order[3]));

    // A colour is only previewed and marked as pending; Close puts it into the profile and clears
    // the mark.
    window.ColorPicker_ColorChanged(QColor::fromRgbF(0, 1, 0));
    EXPECT_TRUE(window.IsSymbolChanged()) << "a colour goes when the window closes";
    EXPECT_EQ(window.SymbolText()->Color(), u"#00ff00"_s);
    window.Close();
    EXPECT_FALSE(window.IsSymbolChanged());
    // The three characters after the symbol are red, green and blue: '0' for a channel at 0 and
    // '_' for one at 1.
    EXPECT_EQ(Session::UserProfile().SymbolInfo().Data, QString(QChar(order[3])) + u"0_0"_s);
}

} // namespace
} // namespace Quibblix::Test
