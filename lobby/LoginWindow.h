#pragma once

#include "i18n/TranslatedText.h"
#include "ui/DialogPopupWindow.h"
#include "ui/EscHandlerWindow.h"

#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QString>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Lobby {

// The first window after start-up: user name and password, the remember-password switch, the
// entries to registration, password reset and offline practice, the language, the version and
// the quit button. Escape asks before quitting. The controller holds the state and rules; the
// view (LoginWindow.qml) only binds to it.
class LoginWindow : public Ui::EscHandlerWindow {
    Q_OBJECT
    Q_PROPERTY(QString userName READ UserName WRITE SetUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString password READ Password WRITE SetPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordMasked READ PasswordMasked WRITE SetPasswordMasked NOTIFY passwordMaskedChanged)
    Q_PROPERTY(bool savePassword READ SavePassword NOTIFY savePasswordChanged)
    Q_PROPERTY(bool testServerMode READ TestServerMode NOTIFY testServerModeChanged)
    Q_PROPERTY(QString testServerUrl READ TestServerUrl NOTIFY testServerModeChanged)
    Q_PROPERTY(bool debugMode READ DebugMode NOTIFY debugModeChanged)
    Q_PROPERTY(bool waitingForDictionary READ WaitingForDictionary NOTIFY dictionaryNoticeChanged)
    Q_PROPERTY(bool dictionaryFailed READ DictionaryFailed NOTIFY dictionaryNoticeChanged)
    Q_PROPERTY(QString dictionaryError READ DictionaryError NOTIFY dictionaryNoticeChanged)
    Q_PROPERTY(QString languageName READ LanguageName NOTIFY textsChanged)
    Q_PROPERTY(QString appName READ AppName NOTIFY textsChanged)

    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ServerInfoText READ ServerInfoText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextVersion READ TextVersion CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextLinkPlayStoreEffect READ TextLinkPlayStoreEffect CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextWarningTestServer READ TextWarningTestServer CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageUserDoesNotExists READ ErrorMessageUserDoesNotExists CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessagePasswordWrong READ ErrorMessagePasswordWrong CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageClientVersionTooOld READ ErrorMessageClientVersionTooOld CONSTANT)
    Q_PROPERTY(QObject* texts READ Texts CONSTANT)

public:
    // The text the password field holds when the stored password hash is to be used.
    static inline const QString DUMMY_PASSWORD = QStringLiteral("HoldSavedCipher");
    static inline const QString TEST_SERVER_URL = QStringLiteral("https://127.0.0.1:7001/");

    LoginWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);
    ~LoginWindow() override;

    // Null until the first login window is created; a second one only logs.
    static LoginWindow* The() { return the; }

    using EscHandlerWindow::Show;
    void Show(EscHandlerWindow* callerWindow) override;
    // A child window (registration, password reset, offline game, language) closed.
    void ReShow(EscHandlerWindow* closedChild) override;
    void ResetUI(bool preserveTypedTexts);

    Q_INVOKABLE void ButtonLogin_Clicked();
    Q_INVOKABLE void SavePasswordToggle_ValueChanged(bool on);
    Q_INVOKABLE void ButtonRegister_Clicked();
    Q_INVOKABLE void ButtonResetPassword_Clicked();
    Q_INVOKABLE void ButtonOfflineGame_Clicked();
    Q_INVOKABLE void ButtonLanguage_Clicked();
    Q_INVOKABLE void ButtonHeader_LongClicked();
    Q_INVOKABLE void TestServerUrlInputField_OnEndEdit(const QString& text);
    Q_INVOKABLE void DebugModeToggle_ValueChanged(bool on);
    // Escape asks first; the quit button and the dialog's confirmation quit.
    Q_INVOKABLE void Close() override;
    void Update(const Ui::Frame& frame) override;

    // The yes/no question before quitting; its view is added by the scene.
    Ui::DialogPopupWindow& QuitGamePopupWindow() { return *quitGamePopupWindow; }
    QString UserName() const { return userName; }
    void SetUserName(const QString& text);
    QString Password() const { return password; }
    void SetPassword(const QString& text);
    bool PasswordMasked() const { return passwordMasked; }
    void SetPasswordMasked(bool on);
    bool SavePassword() const;
    bool TestServerMode() const;
    QString TestServerUrl() const { return testServerUrl; }
    bool DebugMode() const;
    bool QuitDialogVisible() const { return quitGamePopupWindow->Visible(); }
    bool WaitingForDictionary() const { return waitingForDictionary; }
    bool DictionaryFailed() const;
    QString DictionaryError() const;
    QString LanguageName() const;
    QString AppName() const;

    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* ServerInfoText() { return &serverInfoText; }
    I18n::TranslatedText* TextVersion() { return &textVersion; }
    I18n::TranslatedText* TextLinkPlayStoreEffect() { return &textLinkPlayStoreEffect; }
    I18n::TranslatedText* TextWarningTestServer() { return &textWarningTestServer; }
    I18n::TranslatedText* ErrorMessageUserDoesNotExists() { return &errorMessageUserDoesNotExists; }
    I18n::TranslatedText* ErrorMessagePasswordWrong() { return &errorMessagePasswordWrong; }
    I18n::TranslatedText* ErrorMessageClientVersionTooOld() { return &errorMessageClientVersionTooOld; }
    // The labels of the view by name ("ButtonLogin", "LabelUserName", ...), each a TranslatedText.
    QObject* Texts() { return &labels; }

Q_SIGNALS:
    void userNameChanged();
    void passwordChanged();
    void passwordMaskedChanged();
    void savePasswordChanged();
    void testServerModeChanged();
    void debugModeChanged();
    void dictionaryNoticeChanged();
    void textsChanged();
    // The field to give the input focus: "UserName" or "Password".
    void fieldMarked(const QString& field);
    // The offline practice game is to open from this window; the current dictionary is loaded.
    void OfflineGameRequested();

private:
    void HideAllErrorMessages();
    void OnDictionaryStateChanged();
    void RefreshTexts();

    static inline LoginWindow* the = nullptr;

    Root::ProgramGlobal& root;
    I18n::TranslatedText headerText;
    I18n::TranslatedText serverInfoText;
    I18n::TranslatedText textVersion;
    I18n::TranslatedText textLinkPlayStoreEffect;
    I18n::TranslatedText textWarningTestServer;
    I18n::TranslatedText errorMessageUserDoesNotExists;
    I18n::TranslatedText errorMessagePasswordWrong;
    I18n::TranslatedText errorMessageClientVersionTooOld;
    QQmlPropertyMap labels;

    QString userName;
    QString password;
    bool passwordMasked = true;
    QString testServerUrl = TEST_SERVER_URL;
    Ui::DialogPopupWindow* quitGamePopupWindow;
    // True while the frame's Escape key closes the window: then Close asks first.
    bool closingByEscape = false;
    bool waitingForDictionary = false;
    QString languageChangeOldUserName;
    QString languageChangeOldPassword;
};

} // namespace Quibblix::Lobby
