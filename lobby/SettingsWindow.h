/*
 * Declares a window that is at once the popup other windows open, the holder of the elements its
 * QML view draws, and the state those elements work on. QML gets the elements as constant pointers
 * and is told by signals about the plain values, such as the shown tab, the password masks and the
 * picker's colour. The public popup openings share the private ShowReset and then pick a tab
 * through ActivateTab. Two flags tie the parts together: isSymbolChanged decides whether Close
 * sends the symbol, and hasTemporaryOldPassword tells in which way the window was opened.
 */
#pragma once

#include "i18n/TranslatedText.h"
#include "lobby/AccountPopups.h"
#include "lobby/FormErrors.h"
#include "net/wire/BaseServerResponse.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/InputFieldElement.h"
#include "ui/elements/ListElement.h"
#include "ui/elements/SliderElement.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/ToggleElement.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
// Only a reference is held, so the full type is not needed here; a source file that calls root has
// to include it.
class ProgramGlobal;
}

namespace Quibblix::Lobby {

// The popup of the client's and the account's settings, in four tabs: the sounds, the looks
// (skin, letter layout, hiding offensive words), the account (name, e-mail, password change) and
// the user's symbol with its colour. Local choices reach the settings file when the window
// closes; the account and the symbol go to the server. It opens only as a popup.
// One class, one source file per tab: SettingsWindow.cpp (opening, closing, the sound and
// appearance tabs), SettingsWindowAccount.cpp, SettingsWindowSymbol.cpp.
class SettingsWindow : public Quibblix::Ui::EscHandlerWindow, public AccountPopups {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window is made by the scene")
    Q_PROPERTY(int activeTab READ ActiveTab NOTIFY activeTabChanged)
    Q_PROPERTY(bool oldPasswordMasked READ OldPasswordMasked WRITE SetOldPasswordMasked NOTIFY passwordMaskChanged)
    Q_PROPERTY(bool newPasswordMasked READ NewPasswordMasked WRITE SetNewPasswordMasked NOTIFY passwordMaskChanged)
    Q_PROPERTY(int newPasswordStrength READ NewPasswordStrength NOTIFY newPasswordStrengthChanged)
    Q_PROPERTY(QColor pickerColor READ PickerColor NOTIFY pickerColorChanged)
    Q_PROPERTY(int selectedSymbolIndex READ SelectedSymbolIndex NOTIFY selectedSymbolIndexChanged)
    Q_PROPERTY(QQmlListProperty<Quibblix::Ui::ButtonElement> symbolButtons READ SymbolButtonList CONSTANT)

    Q_PROPERTY(Quibblix::Ui::ButtonElement* TabItemSound READ TabItemSound CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* TabItemSkin READ TabItemSkin CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* TabItemPassword READ TabItemPassword CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* TabItemSymbol READ TabItemSymbol CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)

    Q_PROPERTY(Quibblix::Ui::SliderElement* VolumeSlider READ VolumeSlider CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ToggleElement* SoundAllToggleSwitch READ SoundAllToggleSwitch CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ToggleElement* ButtonLetterToggleSwitch READ ButtonLetterToggleSwitch CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ToggleElement* ClockToggleSwitch READ ClockToggleSwitch CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ToggleElement* MenuButtonsToggleSwitch READ MenuButtonsToggleSwitch CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelVolume READ LabelVolume CONSTANT)

    Q_PROPERTY(Quibblix::Ui::SliderElement* SkinIndexSlider READ SkinIndexSlider CONSTANT)
    Q_PROPERTY(QStringList skinNames READ SkinNames NOTIFY skinNamesChanged)
    Q_PROPERTY(Quibblix::Ui::ListElement* LetterLayoutRadioButtonGroup READ LetterLayoutRadioButtonGroup CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ToggleElement* HideNastyWordsToggleSwitch READ HideNastyWordsToggleSwitch CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelSkin READ LabelSkin CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelLetterLayout READ LabelLetterLayout CONSTANT)

    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextChangeTemporaryPassword READ TextChangeTemporaryPassword CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* UserNameInputField READ UserNameInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* EmailInputField READ EmailInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* OldPasswordInputField READ OldPasswordInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* NewPasswordInputField READ NewPasswordInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::Element* OldPasswordFolder READ OldPasswordFolder CONSTANT)
    Q_PROPERTY(Quibblix::Ui::Element* NewPasswordFolder READ NewPasswordFolder CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonBeginEdit READ ButtonBeginEdit CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonCancelEdit READ ButtonCancelEdit CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonSaveAccount READ ButtonSaveAccount CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelUserName READ LabelUserName CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelEmail READ LabelEmail CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelOldPassword READ LabelOldPassword CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelNewPassword READ LabelNewPassword CONSTANT)

    Q_PROPERTY(Quibblix::Ui::Element* ColorSelectorPanel READ ColorSelectorPanel CONSTANT)
    Q_PROPERTY(Quibblix::Ui::Element* SymbolSelectorPanel READ SymbolSelectorPanel CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* SymbolText READ SymbolText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextSymbolHelp READ TextSymbolHelp CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextColorHelp READ TextColorHelp CONSTANT)

public:
    // The values travel as plain int through the activeTab property and ActivateTab, and Sound and
    // Symbol are the bounds of the range check there. Keep them without gaps, with Sound first and
    // Symbol last, or move the bounds along.
    enum class Tabs : int { Sound = 0, Skin = 1, Password = 2, Symbol = 3 };
    // Makes the names readable from QML, which works for a type QML cannot create too.
    Q_ENUM(Tabs)

    // The reserved symbol's owner: the one account offered it.
    static inline const QString KELVOR_USER_NAME = QStringLiteral("Kelvor");
    // The volume slider stops at every tenth.
    static constexpr int VOLUME_STEP = 10;

    // symbolFont: the font the symbols are drawn in, to tell which of them it has.
    SettingsWindow(Root::ProgramGlobal& root, QFont symbolFont, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    // The symbols in the order the picker offers them, the reserved one last.
    static QList<char16_t> SymbolOrder();

    // Only a popup: Show raises "ERROR-3305".
    void Show(EscHandlerWindow* caller) override;
    // Both overloads are overridden, so the error is also raised when the window is held as an
    // EscHandlerWindow pointer.
    void Show(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    // Opens on the tab shown last, as activeTab outlives closing; Sound the first time. The same
    // as the overload below with a null newParent.
    void ShowPopup(EscHandlerWindow* caller) override;
    // When newParent is given, it stands in for caller as the window that stops listening for
    // Escape.
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    // No override, unlike its neighbours, so a caller needs the SettingsWindow type itself.
    void ShowPopupSound(EscHandlerWindow* caller);
    void ShowPopupSymbol(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    // temporaryOldPassword is put into the old-password field, so the user does not have to type
    // it, and the password tab is opened.
    void ShowPopupPassword(EscHandlerWindow* caller, EscHandlerWindow* newParent, const QString& temporaryOldPassword) override;
    // Sends a pending symbol, closes and writes the settings file.
    Q_INVOKABLE void Close() override;

    // Activating the shown tab again refreshes it.
    Q_INVOKABLE void ActivateTab(int tab);
    Tabs Active() const { return activeTab; }

    void ButtonBeginEdit_Clicked();
    void ButtonCancelEdit_Clicked();
    void ButtonSaveAccount_Clicked();
    // Invokable so that QML can report the click; the constructor itself connects no signal of
    // symbolText.
    Q_INVOKABLE void SymbolText_Clicked();
    void SymbolButton_Clicked(int index);
    Q_INVOKABLE void ColorPicker_ColorChanged(const QColor& color);

    // While true, Close will send the symbol; each opening starts with false.
    bool IsSymbolChanged() const { return isSymbolChanged; }
    bool HasTemporaryOldPassword() const { return hasTemporaryOldPassword; }
    // The symbol the tab shows: the profile's, or the one picked since.
    QChar Symbol() const { return symbol; }
    int ActiveTab() const { return int(activeTab); }
    bool OldPasswordMasked() const { return oldPasswordMasked; }
    void SetOldPasswordMasked(bool on);
    bool NewPasswordMasked() const { return newPasswordMasked; }
    void SetNewPasswordMasked(bool on);
    // Worked out when asked for: there is no field to keep it, and the signal for it follows the
    // edits of newPasswordInputField.
    int NewPasswordStrength() const;
    QColor PickerColor() const { return pickerColor; }
    int SelectedSymbolIndex() const { return selectedSymbolIndex; }
    // The skins in the order of the skin slider.
    static QStringList SkinNames();
    const QList<Ui::ButtonElement*>& SymbolButtons() const { return symbolButtons; }

    // The accessors hand out addresses of members, so the result is never null, stays the same
    // while the window lives and belongs to the window. QML reaches them through the properties of
    // the same names above.
    Ui::ButtonElement* TabItemSound() { return &tabItemSound; }
    Ui::ButtonElement* TabItemSkin() { return &tabItemSkin; }
    Ui::ButtonElement* TabItemPassword() { return &tabItemPassword; }
    Ui::ButtonElement* TabItemSymbol() { return &tabItemSymbol; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }
    Ui::SliderElement* VolumeSlider() { return &volumeSlider; }
    Ui::ToggleElement* SoundAllToggleSwitch() { return &soundAllToggleSwitch; }
    Ui::ToggleElement* ButtonLetterToggleSwitch() { return &buttonLetterToggleSwitch; }
    Ui::ToggleElement* ClockToggleSwitch() { return &clockToggleSwitch; }
    Ui::ToggleElement* MenuButtonsToggleSwitch() { return &menuButtonsToggleSwitch; }
    I18n::TranslatedText* LabelVolume() { return &labelVolume; }
    Ui::SliderElement* SkinIndexSlider() { return &skinIndexSlider; }
    Ui::ListElement* LetterLayoutRadioButtonGroup() { return &letterLayoutRadioButtonGroup; }
    Ui::ToggleElement* HideNastyWordsToggleSwitch() { return &hideNastyWordsToggleSwitch; }
    I18n::TranslatedText* LabelSkin() { return &labelSkin; }
    I18n::TranslatedText* LabelLetterLayout() { return &labelLetterLayout; }
    I18n::TranslatedText* TextChangeTemporaryPassword() { return &textChangeTemporaryPassword; }
    Ui::InputFieldElement* UserNameInputField() { return &userNameInputField; }
    Ui::InputFieldElement* EmailInputField() { return &emailInputField; }
    Ui::InputFieldElement* OldPasswordInputField() { return &oldPasswordInputField; }
    Ui::InputFieldElement* NewPasswordInputField() { return &newPasswordInputField; }
    Ui::Element* OldPasswordFolder() { return &oldPasswordFolder; }
    Ui::Element* NewPasswordFolder() { return &newPasswordFolder; }
    Ui::ButtonElement* ButtonBeginEdit() { return &buttonBeginEdit; }
    Ui::ButtonElement* ButtonCancelEdit() { return &buttonCancelEdit; }
    Ui::ButtonElement* ButtonSaveAccount() { return &buttonSaveAccount; }
    I18n::TranslatedText* LabelUserName() { return &labelUserName; }
    I18n::TranslatedText* LabelEmail() { return &labelEmail; }
    I18n::TranslatedText* LabelOldPassword() { return &labelOldPassword; }
    I18n::TranslatedText* LabelNewPassword() { return &labelNewPassword; }
    // The five error messages have accessors but no Q_PROPERTY, so QML cannot bind to them by
    // name.
    I18n::TranslatedText* ErrorMessageUserNameBad() { return &errorMessageUserNameBad; }
    I18n::TranslatedText* ErrorMessageUserNameExists() { return &errorMessageUserNameExists; }
    I18n::TranslatedText* ErrorMessageBadOldPassword() { return &errorMessageBadOldPassword; }
    I18n::TranslatedText* ErrorMessageNewPasswordWeak() { return &errorMessageNewPasswordWeak; }
    I18n::TranslatedText* ErrorMessageEmailBad() { return &errorMessageEmailBad; }
    Ui::Element* ColorSelectorPanel() { return &colorSelectorPanel; }
    Ui::Element* SymbolSelectorPanel() { return &symbolSelectorPanel; }
    Ui::TextElement* SymbolText() { return &symbolText; }
    I18n::TranslatedText* TextSymbolHelp() { return &textSymbolHelp; }
    I18n::TranslatedText* TextColorHelp() { return &textColorHelp; }

Q_SIGNALS:
    // Emitted only when the tab differs from the one before, not when ActivateTab refreshes the
    // shown tab.
    void activeTabChanged();
    // Shared by both masks, so QML reads the two properties again whichever has changed.
    void passwordMaskChanged();
    void newPasswordStrengthChanged();
    void pickerColorChanged();
    void selectedSymbolIndexChanged();
    // Emitted at each activation of the skin tab, not when the skin slider is moved.
    void skinNamesChanged();
    // The field to give the input focus.
    void fieldFocused(Quibblix::Ui::InputFieldElement* field);

private:
    // Opens the popup and resets the form, but chooses no tab and leaves hasTemporaryOldPassword
    // as it was; a new way of opening has to do both afterwards.
    void ShowReset(EscHandlerWindow* caller, EscHandlerWindow* newParent);
    // Empties both password fields and goes back to the first step of the password change, so a
    // half-finished change does not survive reopening.
    void Reset();
    // Runs at each opening, so a language switched while the window was closed shows the next
    // time.
    void RefreshTexts();

    void ActivateSoundTab();
    void ActivateSkinTab();
    void ActivatePasswordTab();
    void ActivateSymbolTab();
    // step is a slider stop from 0 to 10, not the volume itself: 7 stands for a volume of 70.
    void VolumeSlider_ValueChanged(int step);
    void SoundAllToggleSwitch_ValueChanged(bool on);
    void SkinIndexSlider_ValueChanged(int index);
    void LetterLayoutRadioButtonGroup_ValueChanged(int index);
    void HideNastyWordsToggleSwitch_ValueChanged(bool on);
    void SetSoundSwitchesUsable(bool usable);

    void FillAccountFields();
    void GoToOldPasswordStep();
    void GoToNewPasswordStep();
    void ShowErrorAndMark(I18n::TranslatedText& message, Ui::InputFieldElement& field);
    void OnAccountRefused(const Common::Responses::BaseServerResponse* response);

    void BuildSymbolButtons();
    void SelectProfileSymbolAndColor();
    void SelectSymbol(QChar selected);
    void SetPickerColor(const QColor& color);
    void ShowSymbolPanel(bool on);
    void RefreshKelvorSymbolButton();
    void SendSymbol();

    // QML gets the list by pointer, not a copy. The property is CONSTANT, so QML is not told of
    // later additions: the buttons have to exist before it first reads, which the constructor
    // ensures by building them.
    QQmlListProperty<Ui::ButtonElement> SymbolButtonList() { return {this, &symbolButtons}; }

    // Has to outlive the window, which reaches sounds, saving and the tree of skin appliers
    // through it.
    Root::ProgramGlobal& root;
    QFont symbolFont;
    // Not touched by Reset, which is why a plain ShowPopup comes back to the same tab.
    Tabs activeTab = Tabs::Sound;
    // Marks a symbol waiting for Close to send it; Reset clears it as its last step.
    bool isSymbolChanged = false;
    bool hasTemporaryOldPassword = false;
    bool oldPasswordMasked = true;
    bool newPasswordMasked = true;
    // One UTF-16 unit, like the entries of SymbolOrder: a symbol that needs a surrogate pair does
    // not fit.
    QChar symbol;
    QColor pickerColor;
    // -1 matches no button, as the list counts from 0.
    int selectedSymbolIndex = -1;

    // Buttons and toggles get their name, translations and parent in the constructor's initialiser
    // list; the elements with braces here are given no translations. Members are built in the
    // order of declaration, whatever the order of that list.
    Ui::ButtonElement tabItemSound;
    Ui::ButtonElement tabItemSkin;
    Ui::ButtonElement tabItemPassword;
    Ui::ButtonElement tabItemSymbol;
    Ui::ButtonElement buttonClose;

    // 100 / 10 gives the stops 0 to 10. A VOLUME_STEP that does not divide 100 would cut off the
    // top: with 30 the last stop is 3, a volume of 90.
    Ui::SliderElement volumeSlider{QStringLiteral("VolumeSlider"), 0, 100 / VOLUME_STEP, this};
    Ui::ToggleElement soundAllToggleSwitch;
    Ui::ToggleElement buttonLetterToggleSwitch;
    Ui::ToggleElement clockToggleSwitch;
    Ui::ToggleElement menuButtonsToggleSwitch;
    I18n::TranslatedText labelVolume;

    // 0 to 0 until the skin tab is activated, since the skins do not exist yet when the window is
    // made.
    Ui::SliderElement skinIndexSlider{QStringLiteral("SkinIndexSlider"), 0, 0, this};
    // Gets its rows at the first opening, when RefreshTexts fills in the layout names.
    Ui::ListElement letterLayoutRadioButtonGroup{QStringLiteral("LetterLayoutRadioButtonGroup"), this};
    Ui::ToggleElement hideNastyWordsToggleSwitch;
    I18n::TranslatedText labelSkin;
    I18n::TranslatedText labelLetterLayout;
    // The layouts' names, in the order of their values.
    I18n::TranslatedText layoutNames[3];

    I18n::TranslatedText textChangeTemporaryPassword;
    Ui::InputFieldElement userNameInputField{QStringLiteral("UserNameInputField"), this};
    Ui::InputFieldElement emailInputField{QStringLiteral("EmailInputField"), this};
    Ui::InputFieldElement oldPasswordInputField{QStringLiteral("OldPasswordInputField"), this};
    Ui::InputFieldElement newPasswordInputField{QStringLiteral("NewPasswordInputField"), this};
    Ui::Element oldPasswordFolder{QStringLiteral("OldPasswordFolder"), this};
    Ui::Element newPasswordFolder{QStringLiteral("NewPasswordFolder"), this};
    Ui::ButtonElement buttonBeginEdit;
    Ui::ButtonElement buttonCancelEdit;
    Ui::ButtonElement buttonSaveAccount;
    I18n::TranslatedText labelUserName;
    I18n::TranslatedText labelEmail;
    I18n::TranslatedText labelOldPassword;
    I18n::TranslatedText labelNewPassword;
    I18n::TranslatedText errorMessageUserNameBad;
    I18n::TranslatedText errorMessageUserNameExists;
    I18n::TranslatedText errorMessageBadOldPassword;
    I18n::TranslatedText errorMessageNewPasswordWeak;
    I18n::TranslatedText errorMessageEmailBad;
    // Declared after the messages and fields it is given, so it is built after them and destroyed
    // before them.
    FormErrors errors;

    Ui::Element colorSelectorPanel{QStringLiteral("ColorSelectorPanel"), this};
    Ui::Element symbolSelectorPanel{QStringLiteral("SymbolSelectorPanel"), this};
    Ui::TextElement symbolText{QStringLiteral("SymbolText"), this};
    I18n::TranslatedText textSymbolHelp;
    I18n::TranslatedText textColorHelp;
    // One button per symbol of SymbolOrder, built once; the last is the reserved symbol's.
    QList<Ui::ButtonElement*> symbolButtons;
};

} // namespace Quibblix::Lobby
