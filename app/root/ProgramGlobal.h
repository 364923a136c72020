#pragma once

#include "app/ISoundControl.h"
#include "app/root/BackgroundLoadGate.h"
#include "app/root/InterfaceScaler.h"
#include "app/root/NastyWordCollection.h"
#include "app/root/NumberStringCache.h"
#include "common/AnagramDictionary.h"
#include "common/Languages.h"

#include <QObject>
#include <optional>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Quibblix::Ui {
class EscHandlerWindow;
class FrameLoop;
}

namespace Quibblix::Root {

// Raised around every language switch, for the whole run: before it, windows keep what the user
// typed; after it, they put it back.
class LanguageChangeEvents : public QObject {
    Q_OBJECT
public:
    Q_SIGNAL void BeforeLanguageChanged();
    Q_SIGNAL void AfterLanguageChanged();
};

// The one object that owns the application: the top-level windows, the start-up order, the
// dictionary of every language used in the run, the language switch, the interface sounds and
// the adaptation to the screen. Everything else reaches it through ProgramGlobal::The().
class ProgramGlobal : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDebug READ IsDebug WRITE SetIsDebug NOTIFY OnIsDebugChanged)
    Q_PROPERTY(double localToWorldFactor READ LocalToWorldFactor NOTIFY OnLocalToWorldFactorChanged)
    Q_PROPERTY(int currentLanguage READ CurrentLanguageValue NOTIFY CurrentLanguageChanged)
    Q_PROPERTY(int dictionaryState READ DictionaryStateValue NOTIFY CurrentDictionaryStateChanged)
    Q_PROPERTY(QString dictionaryError READ DictionaryError NOTIFY CurrentDictionaryStateChanged)
public:
    enum class DictionaryStates : int { None = 0, Loading = 1, Ready = 2, Failed = 3 };
    Q_ENUM(DictionaryStates)

    // Set by the scene before start-up; start-up logs every one that is missing.
    struct References {
        QPointer<QObject> WordServiceAgent;
        QPointer<Ui::EscHandlerWindow> MainMenu;
        QPointer<Ui::EscHandlerWindow> PartyBrowserWindow;
        QPointer<Ui::EscHandlerWindow> FriendPartyWindow;
        QPointer<Ui::EscHandlerWindow> AchievementWindow;
        QPointer<Ui::EscHandlerWindow> RankingWindow;
        QPointer<Ui::EscHandlerWindow> UnknownWordsWindow;
        QPointer<Ui::EscHandlerWindow> MarathonRunnerWindow;
        QPointer<Ui::EscHandlerWindow> HintsWindow;
        QPointer<Ui::EscHandlerWindow> WatchedWordsWindow;
        QPointer<Ui::EscHandlerWindow> LuckyWheelWindow;
        QPointer<Ui::EscHandlerWindow> GameController;
        QPointer<Ui::EscHandlerWindow> OfflineGameController;
        QPointer<Ui::EscHandlerWindow> AboutWindow;
        QPointer<Ui::EscHandlerWindow> RegistrationWindow;
        QPointer<Ui::EscHandlerWindow> ResetPasswordWindow;
        QPointer<Ui::EscHandlerWindow> LoginWindow;
        QPointer<Ui::EscHandlerWindow> SettingsWindow;
        QPointer<Ui::EscHandlerWindow> LanguagePopupWindow;
        QPointer<QObject> FPSController;
        QPointer<InterfaceScaler> Scaler;
        QString ButtonAudio;
        QString ButtonCloseAudio;
        QString ValueChangedAudio;
        QString ErrorAudio;
    };

    // Plays one interface clip once, at volume 1, centre pan, pitch 1.
    using ClipPlayer = std::function<void(const QString& clip)>;

    static constexpr double UI_TOLERANCE = 0.0012;
    static constexpr double PORTRAIT_9_16 = 9.0 / 16.0;

    explicit ProgramGlobal(Ui::FrameLoop& frameLoop, QObject* parent = nullptr);
    ~ProgramGlobal() override;

    // Null until a root has passed the single-instance check of its start-up.
    static ProgramGlobal* The() { return the; }
    static LanguageChangeEvents& LanguageEvents();

    References Configured;

    // Runs once, after the scene is built and before any window is used. A second root raises
    // "ERROR-2605" and leaves the first in charge.
    void Start();

    // A server named for this run (on the command line): once the settings are read it takes the
    // place of their server and its pin, and stays in them as a server chosen on the login window does.
    struct ServerForRun {
        QString Url;
        QString CertificateThumbprint;
    };
    void UseServerForThisRun(ServerForRun server) { serverForRun = std::move(server); }

    void ChangeLanguage(QObject* callerWindow, Common::Languages newLanguage, bool canUseDifferentThreadForLoadingWordDictionary);
    Q_INVOKABLE void ChangeLanguageToNext(QObject* callerWindow = nullptr);
    void SetCurrentWordDictionary(Common::Languages language, bool canUseDifferentThreadForLoading);
    // Raises "ERROR-1758" when the language has no packaged dictionary. A load on its own thread
    // waits for the gate, when there is one, before it reads.
    static std::unique_ptr<Common::AnagramDictionary> LoadDictionaryFromAsset(
        Common::Languages language, bool canUseDifferentThreadForLoading,
        std::shared_ptr<const BackgroundLoadGate> gate = nullptr);
    // Dictionaries loaded on their own threads wait from HoldBackgroundLoads until
    // ReleaseBackgroundLoads: the scene holds them until its first frame is drawn, so that the
    // start-up does not share the processor with them.
    void HoldBackgroundLoads() { backgroundLoads->Close(); }
    void ReleaseBackgroundLoads() { backgroundLoads->Open(); }

    Common::AnagramDictionary* CurrentAnagramDictionary() const { return currentDictionary; }
    const std::map<Common::Languages, std::unique_ptr<Common::AnagramDictionary>>& LoadedDictionaries() const { return loadedDictionaries; }
    const NastyWordCollection& CurrentNastyWordCollection() const { return currentNastyWords; }
    DictionaryStates CurrentDictionaryState() const;
    // What the player is told when the current dictionary could not be loaded.
    QString DictionaryError() const;

    void LoadSettings();
    void SaveSettings();

    Q_INVOKABLE void PlayButtonAudio();
    Q_INVOKABLE void PlayButtonCloseAudio();
    Q_INVOKABLE void PlayValueChangedAudio();
    Q_INVOKABLE void PlayErrorAudio();
    Q_INVOKABLE void ChangeSkin();
    // Any clip of the game's sounds, once, as the interface sounds are played.
    void PlayClip(const QString& clip);

    // The root's rectangle on the screen changed size: the three adaptations, in this order.
    Q_INVOKABLE void OnScreenResized(double width, double height);
    void HandleAspectRatio();
    void RefreshLocalToWorldFactor();
    void RefreshPixelDragThreshold();

    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);
    // Saves what changed; the platform calls it when the application ends.
    void OnApplicationQuit();
    Q_INVOKABLE void QuitGame();

    bool IsDebug() const { return isDebug; }
    void SetIsDebug(bool on);
    double LocalToWorldFactor() const { return localToWorldFactor; }

    QString AppName() const;
    // The app's page in the store of this platform.
    static inline const QString AppUrlIOS = QStringLiteral("https://apps.quibblix.example/ios");
    static inline const QString AppUrlAndroid = QStringLiteral("https://apps.quibblix.example/android");
    static inline const QString AppUrlOther = QStringLiteral("https://www.quibblix.example/");
    QString AppUrlCurrent() const;
    bool IsAndroid() const;
    bool IsIOS() const;
    bool IsWindows() const;
    Common::ClientOSs ClientOS() const;

    Root::NumberStringCache NumberStringCache;

    void SetClipPlayer(ClipPlayer player) { clipPlayer = std::move(player); }
    // The sound layer's volume and switch for the settings file; without one, the settings keep
    // them in a stand-in.
    void SetSoundControl(App::ISoundControl* control) { soundControl = control; }
    // The stand-in for the sound layer's volume and switch; it lives as long as the process, like
    // the settings that refer to it.
    static App::ISoundControl& SoundControlStandIn();

Q_SIGNALS:
    void OnIsDebugChanged();
    void OnLocalToWorldFactorChanged();
    void CurrentLanguageChanged();
    void CurrentDictionaryStateChanged();
    // A logged-in user switched the language: the server is to be told, errors shown in the caller.
    void LanguageChangeForServer(QObject* callerWindow, Common::Languages language);
    // Back from the background: the server information is to be refreshed.
    void ReturnedFromBackground();
    void QuitRequested();

private:
    void CheckConfiguredReferences() const;
    std::vector<Ui::EscHandlerWindow*> TopLevelWindows() const;
    void PlayOncePerFrame(const QString& clip, qint64& frameLastPlayed);
    void WatchCurrentDictionary();
    int CurrentLanguageValue() const;
    int DictionaryStateValue() const { return int(CurrentDictionaryState()); }

    static inline ProgramGlobal* the = nullptr;

    Ui::FrameLoop& frameLoop;
    // Before the dictionaries, which wait for their threads when they go: the gate must outlast them.
    std::shared_ptr<BackgroundLoadGate> backgroundLoads = std::make_shared<BackgroundLoadGate>();
    std::map<Common::Languages, std::unique_ptr<Common::AnagramDictionary>> loadedDictionaries;
    Common::AnagramDictionary* currentDictionary = nullptr;
    NastyWordCollection currentNastyWords;
    ClipPlayer clipPlayer;
    App::ISoundControl* soundControl = nullptr;
    QSizeF screenSize;
    bool isDebug = false;
    std::optional<ServerForRun> serverForRun;
    bool inBackground = false;
    double localToWorldFactor = 1.0;
    qint64 frameLastPlayedButtonAudio = -1;
    qint64 frameLastPlayedErrorAudio = -1;
};

} // namespace Quibblix::Root
