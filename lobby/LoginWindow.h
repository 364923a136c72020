#pragma once

#include "i18n/TranslatedText.h"
#include "net/wire/Requests.h"
#include "net/wire/Responses.h"
#include "ui/DialogPopupWindow.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/InputFieldElement.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Lobby {

// The first window after start-up: user name and password, the remember-password switch, the
// online counts of the current language, the entries to registration, password reset and offline
// practice, the language, the version with a hint to update, the quit button, and a hidden switch
// to a test server. Escape asks before quitting. The controller holds the state and rules; the
// view (LoginWindow.qml) only binds to it.
class LoginWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The login window is made by the scene")
    Q_PROPERTY(bool passwordMasked READ PasswordMasked WRITE SetPasswordMasked NOTIFY passwordMaskedChanged)
    Q_PROPERTY(bool savePassword READ SavePassword NOTIFY savePasswordChanged)
    Q_PROPERTY(bool testServerMode READ TestServerMode NOTIFY testServerModeChanged)
    Q_PROPERTY(bool debugMode READ DebugMode NOTIFY debugModeChanged)
    Q_PROPERTY(bool storeLinkGlowing READ StoreLinkGlowing NOTIFY storeLinkGlowingChanged)
    Q_PROPERTY(bool waitingForDictionary READ WaitingForDictionary NOTIFY dictionaryNoticeChanged)
    Q_PROPERTY(bool dictionaryFailed READ DictionaryFailed NOTIFY dictionaryNoticeChanged)
    Q_PROPERTY(QString dictionaryError READ DictionaryError NOTIFY dictionaryNoticeChanged)
    Q_PROPERTY(QString appName READ AppName NOTIFY textsChanged)

    Q_PROPERTY(Quibblix::Ui::InputFieldElement* UserNameInputField READ UserNameInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* PasswordInputField READ PasswordInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* TestServerUrlInputField READ TestServerUrlInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonLogin READ ButtonLogin CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonRegister READ ButtonRegister CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonResetPassword READ ButtonResetPassword CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonOfflineGame READ ButtonOfflineGame CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonLanguage READ ButtonLanguage CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonQuitGame READ ButtonQuitGame CONSTANT)

    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ServerInfoText READ ServerInfoText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextVersion READ TextVersion CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextLinkPlayStoreEffect READ TextLinkPlayStoreEffect CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextWarningTestServer READ TextWarningTestServer CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageUserDoesNotExists READ ErrorMessageUserDoesNotExists CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessagePasswordWrong READ ErrorMessagePasswordWrong CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageClientVersionTooOld READ ErrorMessageClientVersionTooOld CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelUserName READ LabelUserName CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelPassword READ LabelPassword CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelSavePassword READ LabelSavePassword CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextDictionaryLoading READ TextDictionaryLoading CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextDictionaryFailed READ TextDictionaryFailed CONSTANT)

public:
    // The text the password field holds when the stored password hash is to be used.
    static inline const QString DUMMY_PASSWORD = QStringLiteral("HoldSavedCipher");
    static inline const QString TEST_SERVER_URL = QStringLiteral("https://127.0.0.1:7001/");
    static constexpr int LOGIN_ATTEMPTS = 2;
    // After a refused old client, the store link starts glowing this much later.
    static constexpr double STORE_LINK_GLOW_DELAY_SEC = 2.0;

    LoginWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);
    ~LoginWindow() override;

    // Null until the first login window is created; a second one only logs.
    static LoginWindow* The() { return the; }

    using EscHandlerWindow::Show;
    void Show(EscHandlerWindow* callerWindow) override;
    // A child window (registration, password reset, offline game, language) closed.
    void ReShow(EscHandlerWindow* closedChild) override;
    void ResetUI(bool preserveTypedTexts);

    void ButtonLogin_Clicked();
    Q_INVOKABLE void SavePasswordToggle_ValueChanged(bool on);
    void ButtonRegister_Clicked();
    void ButtonResetPassword_Clicked();
    void ButtonOfflineGame_Clicked();
    void ButtonLanguage_Clicked();
    Q_INVOKABLE void ButtonHeader_LongClicked();
    Q_INVOKABLE void TestServerUrlInputField_OnEndEdit(const QString& text);
    Q_INVOKABLE void DebugModeToggle_ValueChanged(bool on);
    // The update hint leads to the app's page in the store.
    Q_INVOKABLE void TextLinkPlayStoreEffect_Clicked();
    // Escape asks first; the quit button and the dialog's confirmation quit.
    Q_INVOKABLE void Close() override;
    void Update(const Ui::Frame& frame) override;

    // The yes/no question before quitting; its view is added by the scene.
    Ui::DialogPopupWindow& QuitGamePopupWindow() { return *quitGamePopupWindow; }
    bool PasswordMasked() const { return passwordMasked; }
    void SetPasswordMasked(bool on);
    bool SavePassword() const;
    bool TestServerMode() const;
    bool DebugMode() const;
    bool StoreLinkGlowing() const { return storeLinkGlowing; }
    bool QuitDialogVisible() const { return quitGamePopupWindow->Visible(); }
    bool WaitingForDictionary() const { return waitingForDictionary; }
    bool DictionaryFailed() const;
    QString DictionaryError() const;
    QString AppName() const;

    Ui::InputFieldElement* UserNameInputField() { return &userNameInputField; }
    Ui::InputFieldElement* PasswordInputField() { return &passwordInputField; }
    Ui::InputFieldElement* TestServerUrlInputField() { return &testServerUrlInputField; }
    Ui::ButtonElement* ButtonLogin() { return &buttonLogin; }
    Ui::ButtonElement* ButtonRegister() { return &buttonRegister; }
    Ui::ButtonElement* ButtonResetPassword() { return &buttonResetPassword; }
    Ui::ButtonElement* ButtonOfflineGame() { return &buttonOfflineGame; }
    Ui::ButtonElement* ButtonLanguage() { return &buttonLanguage; }
    Ui::ButtonElement* ButtonQuitGame() { return &buttonQuitGame; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* ServerInfoText() { return &serverInfoText; }
    I18n::TranslatedText* TextVersion() { return &textVersion; }
    I18n::TranslatedText* TextLinkPlayStoreEffect() { return &textLinkPlayStoreEffect; }
    I18n::TranslatedText* TextWarningTestServer() { return &textWarningTestServer; }
    I18n::TranslatedText* ErrorMessageUserDoesNotExists() { return &errorMessageUserDoesNotExists; }
    I18n::TranslatedText* ErrorMessagePasswordWrong() { return &errorMessagePasswordWrong; }
    I18n::TranslatedText* ErrorMessageClientVersionTooOld() { return &errorMessageClientVersionTooOld; }
    I18n::TranslatedText* LabelUserName() { return &labelUserName; }
    I18n::TranslatedText* LabelPassword() { return &labelPassword; }
    I18n::TranslatedText* LabelSavePassword() { return &labelSavePassword; }
    I18n::TranslatedText* TextDictionaryLoading() { return &textDictionaryLoading; }
    I18n::TranslatedText* TextDictionaryFailed() { return &textDictionaryFailed; }

Q_SIGNALS:
    void passwordMaskedChanged();
    void savePasswordChanged();
    void testServerModeChanged();
    void debugModeChanged();
    void storeLinkGlowingChanged();
    void dictionaryNoticeChanged();
    void textsChanged();
    // The field to give the input focus.
    void fieldMarked(Quibblix::Ui::InputFieldElement* field);
    // The offline practice game is to open from this window; the current dictionary is loaded.
    void OfflineGameRequested();

private:
    void HideAllErrorMessages();
    void RequestServerInfo();
    void On_ServerInfo_Refreshed();
    void TryToCallLogin(const Common::Requests::LoginRequest& request, int attemptsLeft);
    void OnLoggedIn(const Common::Responses::LoginResponse& response, const QString& sentPassword);
    void SetStoreLinkGlowing(bool on);
    void ShowTestServerMode();
    void ShowErrorAndMark(I18n::TranslatedText& message, Ui::InputFieldElement& field);
    void OnDictionaryStateChanged();
    void RefreshTexts();

    static inline LoginWindow* the = nullptr;

    Root::ProgramGlobal& root;
    Ui::DialogPopupWindow* quitGamePopupWindow;
    I18n::TranslatedText headerText;
    I18n::TranslatedText serverInfoText;
    I18n::TranslatedText textVersion;
    I18n::TranslatedText textLinkPlayStoreEffect;
    I18n::TranslatedText textWarningTestServer;
    I18n::TranslatedText errorMessageUserDoesNotExists;
    I18n::TranslatedText errorMessagePasswordWrong;
    I18n::TranslatedText errorMessageClientVersionTooOld;
    I18n::TranslatedText labelUserName;
    I18n::TranslatedText labelPassword;
    I18n::TranslatedText labelSavePassword;
    I18n::TranslatedText textDictionaryLoading;
    I18n::TranslatedText textDictionaryFailed;
    I18n::TranslatedText errorMessageTestServerUrl;
    Ui::InputFieldElement userNameInputField{QStringLiteral("UserNameInputField"), this};
    Ui::InputFieldElement passwordInputField{QStringLiteral("PasswordInputField"), this};
    Ui::InputFieldElement testServerUrlInputField{QStringLiteral("TestServerUrlInputField"), this};
    Ui::ButtonElement buttonLogin;
    Ui::ButtonElement buttonRegister;
    Ui::ButtonElement buttonResetPassword;
    Ui::ButtonElement buttonOfflineGame;
    Ui::ButtonElement buttonLanguage;
    Ui::ButtonElement buttonQuitGame;

    bool passwordMasked = true;
    // True while the frame's Escape key closes the window: then Close asks first.
    bool closingByEscape = false;
    bool waitingForDictionary = false;
    bool storeLinkGlowing = false;
    // Seconds until the store link starts glowing; 0 when it is not to start.
    double storeLinkGlowDelaySec = 0;
    QString languageChangeOldUserName;
    QString languageChangeOldPassword;
};

} // namespace Quibblix::Lobby
