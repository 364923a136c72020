#include "lobby/LoginWindow.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/LoginWindowTexts.h"
#include "platform/DeviceInfo.h"
#include "ui/Skin.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using App::Settings;
using I18n::Trans;
using I18n::TranslatedText;
using Root::ProgramGlobal;
using Root::Session;

namespace {

Ui::DialogPopupWindow* MakeQuitGamePopupWindow(Ui::FrameLoop& loop, QObject* parent)
{
    auto* question = new TranslatedText(LoginWindowTranslations(u"QuitGameQuestion"_s));
    auto* yes = new Ui::ButtonElement(u"ButtonYes"_s, LoginWindowTranslations(u"QuitGameYes"_s));
    auto* no = new Ui::ButtonElement(u"ButtonNo"_s, LoginWindowTranslations(u"QuitGameNo"_s));
    auto* popup = new Ui::DialogPopupWindow(loop, {question}, yes, no, parent);
    popup->setObjectName(u"QuitGamePopupWindow"_s);
    return popup;
}

} // namespace

LoginWindow::LoginWindow(ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent), root(root), quitGamePopupWindow(MakeQuitGamePopupWindow(frameLoop, this))
{
    setObjectName(u"LoginWindow"_s);
    const std::pair<TranslatedText*, QString> named[] = {
        {&headerText, u"HeaderText"_s},
        {&serverInfoText, u"ServerInfoText"_s},
        {&textVersion, u"TextVersion"_s},
        {&textLinkPlayStoreEffect, u"TextLinkPlayStoreEffect"_s},
        {&textWarningTestServer, u"TextWarningTestServer"_s},
        {&errorMessageUserDoesNotExists, u"ErrorMessageUserDoesNotExists"_s},
        {&errorMessagePasswordWrong, u"ErrorMessagePasswordWrong"_s},
        {&errorMessageClientVersionTooOld, u"ErrorMessageClientVersionTooOld"_s},
    };
    for (const auto& [text, name] : named) {
        text->setObjectName(name);
        text->setParent(this);
        text->SetTranslationList(LoginWindowTranslations(name));
    }
    labels.setParent(this);
    for (const PlacedText& placed : LoginWindowTexts()) {
        if (findChild<TranslatedText*>(placed.Name, Qt::FindDirectChildrenOnly))
            continue;
        auto* label = new TranslatedText(placed.Translations, &labels);
        label->setObjectName(placed.Name);
        labels.insert(placed.Name, QVariant::fromValue<QObject*>(label));
    }

    if (the)
        Common::Log::Error(u"Multiple LoginWindow!"_s);
    else
        the = this;

    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, [this] {
        if (Visible())
            ResetUI(true);
    });
    connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::BeforeLanguageChanged, this, [this] {
        languageChangeOldUserName = userName;
        languageChangeOldPassword = password;
    });
    connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::AfterLanguageChanged, this, [this] {
        SetUserName(languageChangeOldUserName);
        SetPassword(languageChangeOldPassword);
        serverInfoText.SetVisible(false);
    });
    connect(&root, &ProgramGlobal::CurrentDictionaryStateChanged, this, &LoginWindow::OnDictionaryStateChanged);

    textVersion.SetStringFormatParameters({Platform::DeviceInfo::AppVersion()});
    serverInfoText.SetVisible(false);
    textWarningTestServer.SetVisible(false);
}

LoginWindow::~LoginWindow()
{
    if (the == this)
        the = nullptr;
}

void LoginWindow::Show(EscHandlerWindow* callerWindow)
{
    EscHandlerWindow::Show(callerWindow);
    ResetUI(false);
    // The server information is asked for once the server connection exists; until then the
    // online counts stay hidden.
    serverInfoText.SetVisible(false);
}

void LoginWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    // The question before quitting is part of this window: its answer changes nothing here.
    if (closedChild != quitGamePopupWindow)
        ResetUI(true);
}

void LoginWindow::ResetUI(bool preserveTypedTexts)
{
    RefreshTexts();
    Ui::Skins::Skin::SetCurrentSkin(0);
    if (!preserveTypedTexts) {
        SetUserName(Session::UserName());
        SetPassword(Settings::The().SavePassword && !Session::PasswordHash().isEmpty() ? DUMMY_PASSWORD : QString());
    }
    SetPasswordMasked(true);
    HideAllErrorMessages();
    textLinkPlayStoreEffect.SetVisible(false);
    quitGamePopupWindow->Hide();
    textWarningTestServer.SetVisible(TestServerMode());
    Q_EMIT savePasswordChanged();
    Q_EMIT testServerModeChanged();
    Q_EMIT debugModeChanged();
}

void LoginWindow::RefreshTexts()
{
    headerText.SetStringFormatParameters({AppName()});
    Trans::RefreshTranslatedTextsUnder(this);
    Q_EMIT textsChanged();
}

void LoginWindow::HideAllErrorMessages()
{
    errorMessageUserDoesNotExists.SetVisible(false);
    errorMessagePasswordWrong.SetVisible(false);
    errorMessageClientVersionTooOld.SetVisible(false);
}

void LoginWindow::ButtonLogin_Clicked()
{
    HideAllErrorMessages();
    root.PlayButtonAudio();
    if (userName.isEmpty()) {
        errorMessageUserDoesNotExists.SetVisible(true);
        Q_EMIT fieldMarked(u"UserName"_s);
    }
    if (password.isEmpty()) {
        errorMessagePasswordWrong.SetVisible(true);
        Q_EMIT fieldMarked(u"Password"_s);
    }
}

void LoginWindow::SavePasswordToggle_ValueChanged(bool on)
{
    root.PlayButtonAudio();
    Settings::The().SavePassword = on;
    Q_EMIT savePasswordChanged();
}

void LoginWindow::ButtonRegister_Clicked()
{
    root.PlayButtonAudio();
}

void LoginWindow::ButtonResetPassword_Clicked()
{
    root.PlayButtonAudio();
    Session::SetPasswordHash(QString());
}

void LoginWindow::ButtonOfflineGame_Clicked()
{
    root.PlayButtonAudio();
    switch (root.CurrentDictionaryState()) {
    case ProgramGlobal::DictionaryStates::Ready: Q_EMIT OfflineGameRequested(); return;
    case ProgramGlobal::DictionaryStates::Loading:
        waitingForDictionary = true;
        Q_EMIT dictionaryNoticeChanged();
        return;
    case ProgramGlobal::DictionaryStates::Failed:
    case ProgramGlobal::DictionaryStates::None: Q_EMIT dictionaryNoticeChanged(); return;
    }
}

void LoginWindow::OnDictionaryStateChanged()
{
    const bool wasWaiting = waitingForDictionary;
    waitingForDictionary = root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Loading && wasWaiting;
    Q_EMIT dictionaryNoticeChanged();
    if (wasWaiting && root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Ready)
        Q_EMIT OfflineGameRequested();
}

void LoginWindow::ButtonLanguage_Clicked()
{
    root.ChangeLanguageToNext(this);
}

void LoginWindow::ButtonHeader_LongClicked()
{
    Settings& settings = Settings::The();
    settings.ServerUrl = settings.ServerUrl == testServerUrl ? Settings().ServerUrl : testServerUrl;
    textWarningTestServer.SetVisible(TestServerMode());
    Q_EMIT testServerModeChanged();
}

void LoginWindow::TestServerUrlInputField_OnEndEdit(const QString& text)
{
    testServerUrl = text;
    Settings::The().ServerUrl = text;
    textWarningTestServer.SetVisible(true);
    Q_EMIT testServerModeChanged();
}

void LoginWindow::DebugModeToggle_ValueChanged(bool on)
{
    root.SetIsDebug(on);
    Q_EMIT debugModeChanged();
}

void LoginWindow::Close()
{
    root.PlayButtonAudio();
    if (closingByEscape) {
        quitGamePopupWindow->ShowPopup(this, [this] { Close(); }, {});
        return;
    }
    root.QuitGame();
}

void LoginWindow::Update(const Ui::Frame& frame)
{
    closingByEscape = true;
    EscHandlerWindow::Update(frame);
    closingByEscape = false;
}

void LoginWindow::SetUserName(const QString& text)
{
    if (userName == text)
        return;
    userName = text;
    Q_EMIT userNameChanged();
}

void LoginWindow::SetPassword(const QString& text)
{
    if (password == text)
        return;
    password = text;
    Q_EMIT passwordChanged();
}

void LoginWindow::SetPasswordMasked(bool on)
{
    if (passwordMasked == on)
        return;
    passwordMasked = on;
    Q_EMIT passwordMaskedChanged();
}

bool LoginWindow::SavePassword() const { return Settings::The().SavePassword; }
bool LoginWindow::TestServerMode() const { return Settings::The().ServerUrl == testServerUrl; }
bool LoginWindow::DebugMode() const { return root.IsDebug(); }
bool LoginWindow::DictionaryFailed() const { return root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Failed; }
QString LoginWindow::DictionaryError() const { return root.DictionaryError(); }
QString LoginWindow::LanguageName() const { return Trans::Get(Trans::Misc::LanguageName); }
QString LoginWindow::AppName() const { return root.AppName(); }

} // namespace Quibblix::Lobby
