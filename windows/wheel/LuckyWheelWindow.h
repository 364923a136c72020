#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/TextElement.h"
#include "windows/wheel/LuckyWheel.h"

#include <QDateTime>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::Wheel {

// The daily prize wheel: the server decides the sectors and when the next spin is allowed; the
// player spins, the sector the wheel stops on is claimed on the server once, and the prize and
// the time until the next spin are shown. When that time comes the wheel is downloaded again.
class LuckyWheelWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lucky wheel's window is made by the scene")
    Q_PROPERTY(States state READ State NOTIFY stateChanged)
    Q_PROPERTY(Quibblix::Windows::Wheel::LuckyWheel* wheel READ Wheel CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextLoading READ TextLoading CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextNextGenerationTimeLeft READ TextNextGenerationTimeLeft CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TextWonItem READ TextWonItem CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TextDescription READ TextDescription CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonStart READ ButtonStart CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
public:
    enum class States : int { Downloading = 0, Standby = 1, Rotating = 2, YouGotAnItem = 3, MustWait = 4, Error = 5 };
    Q_ENUM(States)

    LuckyWheelWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, Ui::FPSController* fpsController,
                     ILuckyWheelAudio* audio, QObject* parent = nullptr);

    using EscHandlerWindow::Show;
    void Show(EscHandlerWindow* caller) override;
    Q_INVOKABLE void Close() override;
    void Update(const Ui::Frame& frame) override;

    void ButtonStart_Clicked();
    void Refresh();

    // "hh:mm:ss", after the days when there are any; a span that has passed shows as 00:00:00.
    static QString CountdownText(qint64 secondsLeft, const QString& daysFormat);

    States State() const { return state; }
    // When the next spin is allowed; unknown until a download has told it.
    const std::optional<QDateTime>& NextGenerationUTC() const { return nextGenerationUTC; }

    LuckyWheel* Wheel() { return &wheel; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* TextLoading() { return &textLoading; }
    I18n::TranslatedText* TextNextGenerationTimeLeft() { return &textNextGenerationTimeLeft; }
    Ui::TextElement* TextWonItem() { return &textWonItem; }
    Ui::TextElement* TextDescription() { return &textDescription; }
    Ui::ButtonElement* ButtonStart() { return &buttonStart; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }

    Q_SIGNAL void stateChanged();

private:
    void SetState(States next);
    void Download();
    void ApplyLuckyWheelItem(int index);
    void OnSpinEnded();
    void RefreshCountdown();
    QString Description() const;

    Root::ProgramGlobal& root;
    LuckyWheel wheel;
    I18n::TranslatedText headerText;
    I18n::TranslatedText textLoading;
    I18n::TranslatedText textNextGenerationTimeLeft;
    Ui::TextElement textWonItem{QStringLiteral("TextWonItem")};
    Ui::TextElement textDescription{QStringLiteral("TextDescription")};
    Ui::ButtonElement buttonStart;
    Ui::ButtonElement buttonClose;
    States state = States::Downloading;
    std::optional<QDateTime> nextGenerationUTC;
    bool firstShow = true;
    qint64 lastLeftSec = -1;
    // The spin's sector goes to the server once, whether the spin ends or the window closes first.
    bool spinApplied = true;
};

} // namespace Quibblix::Windows::Wheel
