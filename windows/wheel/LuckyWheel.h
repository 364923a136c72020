#pragma once

#include "ui/FrameLoop.h"
#include "windows/wheel/LuckyWheelItem.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Ui {
class FPSController;
}

namespace Quibblix::Windows::Wheel {

class ILuckyWheelAudio;

// The spinning part of the lucky wheel. A spin starts at a random speed between the configured
// bounds and slows down at a constant rate, so where it stops is known when it starts: the last
// frame lands exactly on that angle, and the sector there is the one reported. The angle is in
// degrees, counter-clockwise; at angle 0 sector 0 is under the pointer.
class LuckyWheel : public QObject, public Ui::FrameUpdatable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wheel belongs to its window")
    Q_PROPERTY(double angle READ Angle NOTIFY angleChanged)
    Q_PROPERTY(QQmlListProperty<Quibblix::Windows::Wheel::LuckyWheelItem> items READ ItemList CONSTANT)
    Q_PROPERTY(int selectedIndex READ SelectedIndex NOTIFY angleChanged)
    // Flashes at every sector change and fades within a sixth of a second.
    Q_PROPERTY(QColor pointerColor READ PointerColor NOTIFY pointerChanged)
    // 1 at a sector change, 0 once the flash has faded: how far the pointer is knocked aside.
    Q_PROPERTY(double pointerKick READ PointerKick NOTIFY pointerChanged)
public:
    static constexpr int ITEM_COUNT = 16;
    static constexpr double ITEM_ANGLE = 22.5;
    static constexpr float MIN_LOOP_AUDIO_VOLUME = 0.7f;
    // The vote for the full frame rate lasts until the stop, or this long.
    static constexpr float SPIN_VOTE_SEC = 9999.0f;

    static inline const QString LoopAudio = QStringLiteral("LuckyWheelLoopAudio");
    static inline const QString TickAudio = QStringLiteral("LuckyWheelTickAudio");
    static inline const QString HitAudio = QStringLiteral("LuckyWheelHitAudio");

    // The governor and the sounds may be absent: the wheel then spins without them.
    LuckyWheel(Ui::FrameLoop& loop, Ui::FPSController* fpsController, ILuckyWheelAudio* audio, QObject* parent = nullptr);
    ~LuckyWheel() override;

    // Degrees per second², and the range of the start speed in degrees per second.
    float AngleDecceleration = 30;
    float startAngleVelocityMin = 180;
    float startAngleVelocityMax = 300;
    float textPointerColorVelocityPerSec = 6;

    // How near a sector's edge a spin may end.
    static constexpr double EDGE_MARGIN_DEGREES = 0.01;

    // The sector under the pointer at any angle.
    static int SectorAt(double angle);
    // The angle moved into its sector when it lies within the margin of the sector's edge.
    static double KeptOffSectorEdges(double angle);

    void StartRotation();
    void Stop(bool playHitAudio);
    // Turns the wheel and keeps the angle in the settings; a new sector under the pointer ticks.
    void SetRotationAngle(double angle);
    void InitTextPointer();

    LuckyWheelItem* SelectedItem() const { return items.value(selectedIndex); }
    LuckyWheelItem* PreCalculatedResultSelectedItem() const { return items.value(ResultSelectedIndex); }
    LuckyWheelItem* Item(int index) const { return items.value(index); }
    bool IsRotating() const { return rotating; }

    double StartAngle = 0;
    double StartAngleVelocity = 0;
    double StartTime = 0;
    double ResultAngle = 0;
    int ResultSelectedIndex = 0;

    double Angle() const { return angle; }
    int SelectedIndex() const { return selectedIndex; }
    QColor PointerColor() const;
    double PointerKick() const { return 1.0 - textPointerColorLerpT; }

    void Update(const Ui::Frame& frame) override;
    QString UpdateName() const override { return QStringLiteral("LuckyWheel"); }

    // A spin has ended on its own; SelectedIndex is the sector it stopped on.
    Q_SIGNAL void OnSelectedItemChanged();
    Q_SIGNAL void angleChanged();
    Q_SIGNAL void pointerChanged();

private:
    QQmlListProperty<LuckyWheelItem> ItemList() { return {this, &items}; }
    void SetPointerFade(double t);
    // The per-frame step runs while the wheel spins or the pointer still fades.
    void FollowFrames();

    Ui::FrameLoop& loop;
    Ui::FPSController* fpsController;
    ILuckyWheelAudio* audio;
    QList<LuckyWheelItem*> items;
    double angle = 0;
    int selectedIndex = 0;
    int oldSelectedIndex = -1;
    double textPointerColorLerpT = 1;
    bool rotating = false;
};

} // namespace Quibblix::Windows::Wheel
