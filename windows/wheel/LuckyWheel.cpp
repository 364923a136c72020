/*
 * Spins the wheel by calculation rather than by adding up steps: StartRotation draws a speed and
 * works out the end at once, and Update places the wheel by elapsed time until the speed would
 * reach zero. Each new angle goes through SetRotationAngle, which saves it, finds the sector and
 * sets off the tick and the pointer's flash. Spin and fade share one registration with the frame
 * loop, so FollowFrames has to run after either of them changes.
 */
#include "windows/wheel/LuckyWheel.h"

#include "app/Settings.h"
#include "common/CommonHelper.h"
#include "common/CommonMath.h"
#include "common/Log.h"
#include "ui/FPSController.h"
#include "ui/Skin.h"
#include "windows/wheel/LuckyWheelAudio.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Wheel {

using Ui::Skins::Source;

LuckyWheel::LuckyWheel(Ui::FrameLoop& loop, Ui::FPSController* fpsController, ILuckyWheelAudio* audio, QObject* parent)
    : QObject(parent), loop(loop), fpsController(fpsController), audio(audio)
{
    setObjectName(u"LuckyWheel"_s);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        auto* item = new LuckyWheelItem(this);
        item->setObjectName(u"LuckyWheelItem%1"_s.arg(i));
        // Starts with a default prize, so all sixteen sectors exist before the real prizes are
        // set.
        item->Set({});
        items.append(item);
    }
}

LuckyWheel::~LuckyWheel()
{
    // The vote is filed under this object's address, so it must not outlive the wheel.
    if (fpsController)
        fpsController->RemoveVotesOf(this);
}

int LuckyWheel::SectorAt(double angle)
{
    // In double precision: a float's step at a few thousand degrees would move sector edges.
    const double turned = std::fmod((ITEM_ANGLE / 2 - angle) / ITEM_ANGLE, double(ITEM_COUNT));
    // At angle 0 the quotient is 0.5, sector 0; at -22.5 it is 1.5, sector 1; at 22.5 it is -0.5,
    // raised to 15.5, sector 15.
    const int sector = int(std::floor(turned < 0 ? turned + ITEM_COUNT : turned));
    // A tiny negative quotient plus 16 can round to exactly 16, one past the last sector.
    return std::clamp(sector, 0, ITEM_COUNT - 1);
}

double LuckyWheel::KeptOffSectorEdges(double angle)
{
    // The settings keep the angle in whole thousandths of a degree, in single precision: an end a
    // hair from a sector's edge could come back from the file on the other side of it.
    const double margin = EDGE_MARGIN_DEGREES / ITEM_ANGLE;
    const double sectors = (ITEM_ANGLE / 2 - angle) / ITEM_ANGLE;
    const double into = sectors - std::floor(sectors);
    // An angle of 11.245 lies 0.005 degrees inside sector 0, so it is moved back to 11.24, the
    // full margin of 0.01 from the edge.
    if (into < margin)
        return angle - (margin - into) * ITEM_ANGLE;
    if (into > 1 - margin)
        return angle + (into - (1 - margin)) * ITEM_ANGLE;
    return angle;
}

void LuckyWheel::StartRotation()
{
    StartTime = loop.Current().Time;
    StartAngle = App::Settings::The().LuckyWheelAngle;
    StartAngleVelocity = Common::CommonHelper::GetRandomFloat(startAngleVelocityMin, startAngleVelocityMax);
    // Braking distance, v² / 2a: a start at 180 covers 540 degrees in 6 seconds, one at 300 covers
    // 1500 in 10.
    const double distance = StartAngleVelocity * StartAngleVelocity / (2.0 * AngleDecceleration);
    ResultAngle = KeptOffSectorEdges(StartAngle - distance);
    // Taken from the adjusted angle, so the sector matches where the wheel will really land.
    ResultSelectedIndex = SectorAt(ResultAngle);
    if (fpsController)
        fpsController->AddFPSVote(this, Ui::FPSVote::Max, SPIN_VOTE_SEC);
    rotating = true;
    FollowFrames();
    if (audio)
        audio->StartLoop(LoopAudio);
}

// Stores the computed end, even when called in mid-spin, but does not turn the shown wheel or emit
// OnSelectedItemChanged; Update does both when a spin runs out.
void LuckyWheel::Stop(bool playHitAudio)
{
    if (fpsController)
        fpsController->RemoveVotesOf(this);
    App::Settings::The().LuckyWheelAngle = Common::CommonMath::SafeModuloFloat(float(ResultAngle), 360.0f);
    const bool wasRotating = std::exchange(rotating, false);
    FollowFrames();
    if (wasRotating) {
        const LuckyWheelItem* result = PreCalculatedResultSelectedItem();
        Common::Log::Debug(u"Stop() at ResultAngle=%1 selectedIndex=%2 selectedItemName=%3"_s.arg(ResultAngle)
                               .arg(ResultSelectedIndex)
                               .arg(result ? LuckyWheelItem::FullNameOf(result->Item()) : QString()));
        if (audio)
            audio->StopLoop(LoopAudio);
    }
    if (audio && playHitAudio)
        audio->PlayOnce(HitAudio);
}

void LuckyWheel::SetRotationAngle(double newAngle)
{
    angle = newAngle;
    App::Settings::The().LuckyWheelAngle = float(newAngle);
    selectedIndex = SectorAt(newAngle);
    Q_EMIT angleChanged();
    // The old index starts at -1, so the very first angle counts as a change. A long frame that
    // crosses several sectors still ticks once.
    if (selectedIndex == oldSelectedIndex)
        return;
    oldSelectedIndex = selectedIndex;
    if (audio)
        audio->PlayOnce(TickAudio);
    SetPointerFade(0);
    FollowFrames();
}

void LuckyWheel::InitTextPointer()
{
    SetPointerFade(0);
    FollowFrames();
}

// Blends from the flash colour at 0 to the resting colour at 1; without a skin the colour is
// invalid.
QColor LuckyWheel::PointerColor() const
{
    const Ui::Skins::Skin* skin = Ui::Skins::Skin::Current();
    if (!skin)
        return {};
    const QColor from = skin->GetColor(Source::LuckyWheelColor);
    const QColor to = skin->GetColor(Source::LuckyWheelColorI);
    const float t = Common::CommonHelper::Clamp01(float(textPointerColorLerpT));
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

void LuckyWheel::SetPointerFade(double t)
{
    if (t == textPointerColorLerpT)
        return;
    textPointerColorLerpT = t;
    Q_EMIT pointerChanged();
}

void LuckyWheel::Update(const Ui::Frame& frame)
{
    if (rotating) {
        const double t = frame.Time - StartTime;
        const double v = StartAngleVelocity - t * AngleDecceleration;
        if (v > 0) {
            // Elapsed time multiplied by the mean of start and current speed. From 180, after 2
            // seconds the speed is 120 and the wheel has turned 300 degrees.
            SetRotationAngle(StartAngle - t * (StartAngleVelocity + v) / 2);
            // Full volume down to 180 degrees per second, then falling with the speed until 126,
            // where the floor of 0.7 holds.
            if (audio)
                audio->SetLoopVolume(LoopAudio, std::clamp(float(v / startAngleVelocityMin), MIN_LOOP_AUDIO_VOLUME, 1.0f));
        } else {
            // The last frame lands on the computed end, so the sector reported, the sector shown
            // and the sector of the stored angle are one.
            SetRotationAngle(ResultAngle);
            Stop(true);
            // Sent after Stop, so a listener finds IsRotating() false.
            Q_EMIT OnSelectedItemChanged();
        }
    }
    // Runs after the turn, so a flash set off in this frame already fades a little: 0.1 at 60
    // frames per second, ten frames in all.
    SetPointerFade(std::min(1.0, textPointerColorLerpT + textPointerColorVelocityPerSec * frame.DeltaTime));
    FollowFrames();
}

// Registers or unregisters only when the wish and the current state differ, so repeated calls do
// no harm.
void LuckyWheel::FollowFrames()
{
    const bool wanted = rotating || textPointerColorLerpT < 1;
    if (wanted && !loop.IsRegistered(this))
        loop.Register(this);
    else if (!wanted && loop.IsRegistered(this))
        loop.Unregister(this);
}

} // namespace Quibblix::Windows::Wheel
