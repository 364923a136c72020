/*
 * Runs the status line from one fade value that moves a little each frame. Show sets text, colour
 * and cause and fills tooltipAlphaAmmo; Update spends that supply to raise and hold tooltipAlpha,
 * then lowers it once the supply is gone. Values below zero are invisible, and climbing through
 * them makes the delay before a text appears.
 */
#include "net/session/ServerTooltip.h"

#include "common/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Net {

ServerTooltip::ServerTooltip(Ui::FrameLoop& loop, QObject* parent) : QObject(parent)
{
    if (the)
        throw Common::Error(u"ERROR-2530"_s);
    the = this;
    background.setParent(this);
    text.setParent(this);
    text.SetColor(QColor(Qt::white).name(QColor::HexArgb));
    HideImmediatelly();
    loop.Register(this);
}

ServerTooltip::~ServerTooltip()
{
    if (the == this)
        the = nullptr;
}

void ServerTooltip::Show(const QString& message, Types type, const QString& causedbyFunctionUrlWithParameters)
{
    // Looked up first, so that an invalid type raises its error before the line has changed.
    const QColor color = GetColor(type);
    background.SetVisible(true);
    text.SetText(message);
    // The panel takes the type's red, green and blue; its opacity is the fade's.
    background.SetColor(QColor(color.red(), color.green(), color.blue()).name(QColor::HexArgb));
    causedBy = causedbyFunctionUrlWithParameters;
    tooltipAlphaAmmo = IncreaseAlphaSec;
}

void ServerTooltip::HideImmediatelly()
{
    background.SetVisible(false);
    tooltipAlphaAmmo = 0;
    tooltipAlpha = 0;
    background.SetOpacity(0);
    causedBy = QString();
}

// Ends only the supply: the next Update starts lowering the alpha from where it stands, whereas
// HideImmediatelly drops it to zero at once.
void ServerTooltip::FadeOutTooltip() { tooltipAlphaAmmo = 0; }

QColor ServerTooltip::GetColor(Types type) const
{
    switch (type) {
    case Types::Normal: return ColorNormal;
    case Types::Warning: return ColorWarning;
    case Types::Error: return ColorError;
    }
    throw Common::Error(u"ERROR-4333"_s);
}

void ServerTooltip::Update(const Ui::Frame& frame)
{
    const float dt = static_cast<float>(frame.DeltaTime);
    float alpha = 0;
    if (tooltipAlphaAmmo > 0) {
        if (FadeInSec == 0) {
            alpha = MaxAlpha;
        } else {
            // With the defaults the alpha rises by 1.3 / 1.5, about 0.87 a second: from -0.5 to
            // 0.8 in 1.5 s. The supply of 10 lasts about 11.5 s, so the text then holds for about
            // 10 s.
            const float step = std::min((MaxAlpha + DelaySec) * dt / (DelaySec + FadeInSec), tooltipAlphaAmmo);
            tooltipAlphaAmmo -= step;
            alpha = tooltipAlpha + step;
        }
    } else {
        alpha = FadeOutSec == 0 ? -DelaySec : tooltipAlpha - (MaxAlpha + DelaySec) * dt / FadeOutSec;
        // A text that has faded out belongs to no call any more, so a later answer finds nothing
        // of its own to hide.
        if (alpha < 0.01f && !causedBy.isNull())
            causedBy = QString();
    }
    tooltipAlpha = std::clamp(alpha, -DelaySec, MaxAlpha);
    background.SetOpacity(std::clamp(tooltipAlpha, 0.0f, 1.0f));
}

} // namespace Quibblix::Net
