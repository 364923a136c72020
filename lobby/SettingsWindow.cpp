/*
 * Builds the settings window and runs its opening, its closing, the sound tab and the skin tab.
 * Each popup opening goes through ShowReset, which puts the form back to its starting state, and
 * then activates a tab, which copies the values from Settings::The() into its elements. From there
 * a change goes straight back into the same Settings object through the signals connected in the
 * constructor, and Close has it saved, so closing does not undo anything. The order counts: reset
 * first, then fill in what the particular opening needs, then activate the tab.
 */
#include "lobby/SettingsWindow.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "common/Error.h"
#include "common/LetterLayouts.h"
#include "game/screen/GameWindowTexts.h"
#include "i18n/Trans.h"
#include "lobby/AccountFormTexts.h"
#include "lobby/LoginWindowTexts.h"
#include "lobby/PlaceTexts.h"
#include "lobby/SettingsWindowTexts.h"
#include "ui/Skin.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using App::Settings;
using I18n::Trans;
using Ui::Skins::Skin;

// In the body, symbolFont names the parameter, already moved from, and not the member; code that
// needs the font has to be in another method or use this->symbolFont.
SettingsWindow::SettingsWindow(Root::ProgramGlobal& root, QFont symbolFont, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      symbolFont(std::move(symbolFont)),
      tabItemSound(u"TabItemSound"_s, SettingsWindowTranslations(u"TabItemSound"_s), this),
      tabItemSkin(u"TabItemSkin"_s, SettingsWindowTranslations(u"TabItemSkin"_s), this),
      tabItemPassword(u"TabItemPassword"_s, SettingsWindowTranslations(u"TabItemPassword"_s), this),
      tabItemSymbol(u"TabItemSymbol"_s, SettingsWindowTranslations(u"TabItemSymbol"_s), this),
      buttonClose(u"ButtonClose"_s, SettingsWindowTranslations(u"ButtonClose"_s), this),
      soundAllToggleSwitch(u"SoundAllToggleSwitch"_s, SettingsWindowTranslations(u"SoundAllToggleSwitch"_s), this),
      buttonLetterToggleSwitch(u"ButtonLetterToggleSwitch"_s, SettingsWindowTranslations(u"ButtonLetterToggleSwitch"_s), this),
      clockToggleSwitch(u"ClockToggleSwitch"_s, SettingsWindowTranslations(u"ClockToggleSwitch"_s), this),
      menuButtonsToggleSwitch(u"MenuButtonsToggleSwitch"_s, SettingsWindowTranslations(u"MenuButtonsToggleSwitch"_s), this),
      hideNastyWordsToggleSwitch(u"HideNastyWordsToggleSwitch"_s,
                                 SettingsWindowTranslations(u"HideNastyWordsToggleSwitch"_s), this),
      buttonBeginEdit(u"ButtonBeginEdit"_s, SettingsWindowTranslations(u"ButtonBeginEdit"_s), this),
      buttonCancelEdit(u"ButtonCancelEdit"_s, SettingsWindowTranslations(u"ButtonCancelEdit"_s), this),
      buttonSaveAccount(u"ButtonSaveAccount"_s, SettingsWindowTranslations(u"ButtonSaveAccount"_s), this)
{
    setObjectName(u"SettingsWindow"_s);
    PlaceTexts(this, {
        {&labelVolume, u"LabelVolume"_s},
        {&labelSkin, u"LabelSkin"_s},
        {&labelLetterLayout, u"LabelLetterLayout"_s},
        {&textChangeTemporaryPassword, u"TextChangeTemporaryPassword"_s},
        {&labelOldPassword, u"LabelOldPassword"_s},
        {&labelNewPassword, u"LabelNewPassword"_s},
        {&errorMessageBadOldPassword, u"ErrorMessageBadOldPassword"_s},
        {&textSymbolHelp, u"TextSymbolHelp"_s},
        {&textColorHelp, u"TextColorHelp"_s},
    }, SettingsWindowTranslations);
    PlaceTexts(this, {
        {&labelEmail, u"LabelEmail"_s},
        {&errorMessageUserNameBad, u"ErrorMessageUserNameBad"_s},
        {&errorMessageUserNameExists, u"ErrorMessageUserNameExists"_s},
        {&errorMessageEmailBad, u"ErrorMessageEmailBad"_s},
    }, AccountFormTranslations);
    PlaceTexts(this, {{&labelUserName, u"LabelUserName"_s}}, LoginWindowTranslations);
    // Placed by hand because its key, ErrorMessagePasswordWeak, differs from its object name,
    // while a PlaceTexts entry carries a single string for the text.
    errorMessageNewPasswordWeak.setObjectName(u"ErrorMessageNewPasswordWeak"_s);
    errorMessageNewPasswordWeak.setParent(this);
    errorMessageNewPasswordWeak.SetTranslationList(AccountFormTranslations(u"ErrorMessagePasswordWeak"_s));
    // The position is the number that is cast to and from Common::LetterLayouts: the second row,
    // LayoutGrid, is stored as LetterLayouts(1). Another order here would show one layout's name
    // and store a different one.
    const QString layouts[] = {u"LayoutRandom"_s, u"LayoutGrid"_s, u"LayoutLine"_s};
    for (int i = 0; i < 3; ++i) {
        layoutNames[i].setObjectName(layouts[i]);
        layoutNames[i].setParent(this);
        layoutNames[i].SetTranslationList(GameScreen::GameWindowTranslations(layouts[i]));
    }

    errors.Add(errorMessageUserNameBad, userNameInputField);
    errors.Add(errorMessageUserNameExists, userNameInputField);
    errors.Add(errorMessageEmailBad, emailInputField);
    errors.Add(errorMessageBadOldPassword, oldPasswordInputField);
    errors.Add(errorMessageNewPasswordWeak, newPasswordInputField);
    errors.HideAll();

    const std::pair<Ui::ButtonElement*, Tabs> tabs[] = {
        {&tabItemSound, Tabs::Sound}, {&tabItemSkin, Tabs::Skin}, {&tabItemPassword, Tabs::Password}, {&tabItemSymbol, Tabs::Symbol}};
    for (const auto& [item, tab] : tabs)
        connect(item, &Ui::ButtonElement::clicked, this, [this, tab] { ActivateTab(int(tab)); });
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &SettingsWindow::Close);

    connect(&volumeSlider, &Ui::SliderElement::moved, this, &SettingsWindow::VolumeSlider_ValueChanged);
    connect(&soundAllToggleSwitch, &Ui::ToggleElement::toggled, this, &SettingsWindow::SoundAllToggleSwitch_ValueChanged);
    // Pointers to members let one loop serve the three settings. The setting is written on
    // checkedChanged, so it also follows a switch set from code, as
    // SoundAllToggleSwitch_ValueChanged does; when ActivateSoundTab sets a switch, the write
    // stores the value just read.
    const std::pair<Ui::ToggleElement*, bool App::SoundSettings::*> singleSwitches[] = {
        {&buttonLetterToggleSwitch, &App::SoundSettings::ButtonLetter},
        {&clockToggleSwitch, &App::SoundSettings::Clock},
        {&menuButtonsToggleSwitch, &App::SoundSettings::MenuButtons}};
    for (const auto& [toggle, setting] : singleSwitches) {
        connect(toggle, &Ui::ToggleElement::checkedChanged, this, [this, toggle, setting] {
            Settings::The().Sounds.*setting = toggle->Checked();
        });
        // this->root, because a plain root would name the constructor's parameter, which the
        // lambda does not capture.
        connect(toggle, &Ui::ToggleElement::toggled, this, [this] { this->root.PlayButtonAudio(); });
    }
    connect(&skinIndexSlider, &Ui::SliderElement::moved, this, &SettingsWindow::SkinIndexSlider_ValueChanged);
    connect(&letterLayoutRadioButtonGroup, &Ui::ListElement::chosen, this,
            &SettingsWindow::LetterLayoutRadioButtonGroup_ValueChanged);
    connect(&hideNastyWordsToggleSwitch, &Ui::ToggleElement::toggled, this,
            &SettingsWindow::HideNastyWordsToggleSwitch_ValueChanged);

    connect(&buttonBeginEdit, &Ui::ButtonElement::clicked, this, &SettingsWindow::ButtonBeginEdit_Clicked);
    connect(&buttonCancelEdit, &Ui::ButtonElement::clicked, this, &SettingsWindow::ButtonCancelEdit_Clicked);
    connect(&buttonSaveAccount, &Ui::ButtonElement::clicked, this, &SettingsWindow::ButtonSaveAccount_Clicked);
    // Signal joined to signal: NewPasswordStrength has no stored value, so an edit of the text
    // makes QML ask for it again.
    connect(&newPasswordInputField, &Ui::InputFieldElement::textChanged, this, &SettingsWindow::newPasswordStrengthChanged);

    BuildSymbolButtons();
}

void SettingsWindow::Show(EscHandlerWindow*)
{
    throw Common::Error(u"ERROR-3305"_s);
}

void SettingsWindow::Show(EscHandlerWindow*, EscHandlerWindow*)
{
    throw Common::Error(u"ERROR-3305"_s);
}

// Common start of the popup openings. The base is named outright, since a plain ShowPopup would
// call this class's own override and come back here without end. With no newParent, as from
// ShowPopupSound, the caller is the window handed over.
void SettingsWindow::ShowReset(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    // The login flows open this over the main menu they have just shown from the login window:
    // the menu, not the hidden login window, is the one to stop listening, or an Escape would
    // close this and log out at once.
    EscHandlerWindow::ShowPopup(newParent ? newParent : caller, newParent);
    Reset();
}

void SettingsWindow::ShowPopup(EscHandlerWindow* caller)
{
    ShowPopup(caller, nullptr);
}

void SettingsWindow::ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    ShowReset(caller, newParent);
    // Set between the reset and the activation, so that the password tab, if it is the one
    // reopened, starts with the flag of this opening.
    hasTemporaryOldPassword = false;
    ActivateTab(int(activeTab));
}

void SettingsWindow::ShowPopupSound(EscHandlerWindow* caller)
{
    ShowPopup(caller);
    ActivateTab(int(Tabs::Sound));
}

void SettingsWindow::ShowPopupSymbol(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    ShowReset(caller, newParent);
    hasTemporaryOldPassword = false;
    ActivateTab(int(Tabs::Symbol));
}

void SettingsWindow::ShowPopupPassword(EscHandlerWindow* caller, EscHandlerWindow* newParent, const QString& temporaryOldPassword)
{
    ShowReset(caller, newParent);
    hasTemporaryOldPassword = true;
    // Only after ShowReset, which empties this field; the other way round the temporary password
    // would be lost.
    oldPasswordInputField.SetText(temporaryOldPassword);
    ActivateTab(int(Tabs::Password));
}

void SettingsWindow::Close()
{
    if (isSymbolChanged)
        SendSymbol();
    EscHandlerWindow::Close();
    root.SaveSettings();
}

void SettingsWindow::Reset()
{
    RefreshTexts();
    textChangeTemporaryPassword.SetVisible(false);
    FillAccountFields();
    oldPasswordInputField.SetText(QString());
    newPasswordInputField.SetText(QString());
    SetOldPasswordMasked(true);
    GoToOldPasswordStep();
    ShowSymbolPanel(false);
    SelectProfileSymbolAndColor();
    // Last, so that filling in the profile's symbol and colour does not count as a pick; otherwise
    // closing an untouched window could send them.
    isSymbolChanged = false;
}

void SettingsWindow::RefreshTexts()
{
    Trans::RefreshTranslatedTextsUnder(this);
    // The list takes plain strings, which no translation refresh reaches, so they are copied again
    // from the names after those are refreshed.
    QStringList names;
    for (const I18n::TranslatedText& name : layoutNames)
        names.append(name.Text());
    letterLayoutRadioButtonGroup.SetItems(names);
}

void SettingsWindow::ActivateTab(int tab)
{
    // The number can come from QML, so it is checked before the cast: -1 or 4 leaves the window as
    // it is.
    if (tab < int(Tabs::Sound) || tab > int(Tabs::Symbol))
        return;
    if (activeTab != Tabs(tab)) {
        activeTab = Tabs(tab);
        Q_EMIT activeTabChanged();
    }
    // Runs also when the tab has not changed, to reload its elements. A new tab needs a case here
    // and, if it comes after Symbol, a new upper bound above.
    switch (activeTab) {
    case Tabs::Sound: ActivateSoundTab(); return;
    case Tabs::Skin: ActivateSkinTab(); return;
    case Tabs::Password: ActivatePasswordTab(); return;
    case Tabs::Symbol: ActivateSymbolTab(); return;
    }
}

void SettingsWindow::ActivateSoundTab()
{
    const App::SoundSettings& sounds = Settings::The().Sounds;
    // Rounds to the nearest stop by adding half a step: a volume of 44 gives 49 / 10 = 4, and 45
    // gives 50 / 10 = 5.
    volumeSlider.SetValue((sounds.Volume() + VOLUME_STEP / 2) / VOLUME_STEP);
    soundAllToggleSwitch.SetChecked(sounds.All());
    buttonLetterToggleSwitch.SetChecked(sounds.ButtonLetter);
    clockToggleSwitch.SetChecked(sounds.Clock);
    menuButtonsToggleSwitch.SetChecked(sounds.MenuButtons);
    SetSoundSwitchesUsable(sounds.All());
    root.PlayButtonAudio();
}

void SettingsWindow::VolumeSlider_ValueChanged(int step)
{
    root.PlayValueChangedAudio();
    Settings::The().Sounds.SetVolume(step * VOLUME_STEP);
}

void SettingsWindow::SoundAllToggleSwitch_ValueChanged(bool on)
{
    // Turning all off and on again does not bring back the earlier single choices: both passes
    // overwrite the three settings, so a clock sound that was off comes back on.
    Settings::The().Sounds.SetAll(on);
    SetSoundSwitchesUsable(on);
    // Each switch stores its own setting as it changes.
    for (Ui::ToggleElement* single : {&buttonLetterToggleSwitch, &clockToggleSwitch, &menuButtonsToggleSwitch})
        single->SetChecked(on);
    root.PlayButtonAudio();
}

void SettingsWindow::SetSoundSwitchesUsable(bool usable)
{
    // The list's type is spelled out because pointers to toggles and to a slider give no single
    // type to deduce. SoundAllToggleSwitch is left out, or the sounds could not be turned on again
    // here.
    for (Ui::ControlElement* control : std::initializer_list<Ui::ControlElement*>{
             &buttonLetterToggleSwitch, &clockToggleSwitch, &menuButtonsToggleSwitch, &volumeSlider})
        control->SetInteractable(usable);
}

void SettingsWindow::ActivateSkinTab()
{
    const Settings& settings = Settings::The();
    // The skins are made with the interface, after this window.
    skinIndexSlider.SetRange(0, std::max(0, int(Skin::All().size()) - 1));
    // After SetRange: the slider is made with the range 0 to 0, where a saved index of 2 has no
    // place. With no skins the range stays 0 to 0.
    skinIndexSlider.SetValue(settings.SkinIndex);
    letterLayoutRadioButtonGroup.SetCurrentIndex(int(settings.LetterLayout));
    hideNastyWordsToggleSwitch.SetChecked(settings.HideNastyWords);
    // The names are read from Skin::All() on demand, and QML may have read them before the skins
    // existed, so it is told to ask again.
    Q_EMIT skinNamesChanged();
    root.PlayButtonAudio();
}

void SettingsWindow::SkinIndexSlider_ValueChanged(int index)
{
    root.PlayValueChangedAudio();
    Settings::The().SkinIndex = index;
    Skin::SetCurrentSkin(index);
    // Views follow the current skin by themselves; the appliers of the root's tree are told.
    Skin::RefreshSkinAppliersUnder(root.parent());
}

QStringList SettingsWindow::SkinNames()
{
    QStringList names;
    for (const Skin* skin : Skin::All())
        names.append(Ui::Skins::SkinNameText(skin->Name()));
    return names;
}

void SettingsWindow::LetterLayoutRadioButtonGroup_ValueChanged(int index)
{
    root.PlayButtonAudio();
    Settings::The().LetterLayout = Common::LetterLayouts(index);
}

void SettingsWindow::HideNastyWordsToggleSwitch_ValueChanged(bool on)
{
    Settings::The().HideNastyWords = on;
    root.PlayButtonAudio();
}

} // namespace Quibblix::Lobby
