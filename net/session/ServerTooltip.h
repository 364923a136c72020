#pragma once

#include "ui/FrameLoop.h"
#include "ui/elements/ImageElement.h"
#include "ui/elements/TextElement.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Net {

// The one status line of the interface: the service agent's waiting texts and errors and the
// windows' confirmations. A shown text fades in after a short delay, holds, and fades out by
// itself; the text of a call is marked with that call's path, so that the call's answer hides
// only its own text.
class ServerTooltip : public QObject, public Ui::FrameUpdatable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The status line is made by the scene")
    Q_PROPERTY(Quibblix::Ui::ImageElement* TooltipBackground READ TooltipBackground CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TooltipText READ TooltipText CONSTANT)

public:
    enum class Types { Normal = 0, Warning = 1, Error = 2 };
    Q_ENUM(Types)

    // Raises "ERROR-2530" when one exists already.
    explicit ServerTooltip(Ui::FrameLoop& loop, QObject* parent = nullptr);
    ~ServerTooltip() override;

    static ServerTooltip* The() { return the; }

    void Show(const QString& message, Types type, const QString& causedbyFunctionUrlWithParameters);
    void HideImmediatelly();
    void FadeOutTooltip();
    // Raises "ERROR-4333" for a value outside Types.
    QColor GetColor(Types type) const;

    QString CausedbyFunctionUrlWithParameters() const { return causedBy; }
    float TooltipAlpha() const { return tooltipAlpha; }

    void Update(const Ui::Frame& frame) override;

    Ui::ImageElement* TooltipBackground() { return &background; }
    Ui::TextElement* TooltipText() { return &text; }

    float DelaySec = 0.5f;
    float FadeInSec = 1.0f;
    float FadeOutSec = 3.0f;
    float MaxAlpha = 0.8f;
    float IncreaseAlphaSec = 10.0f;
    QColor ColorNormal{0x2e, 0x7d, 0x32};
    QColor ColorWarning{0xb2, 0x6a, 0x00};
    QColor ColorError{0xc6, 0x28, 0x28};

private:
    static inline ServerTooltip* the = nullptr;

    Ui::ImageElement background{QStringLiteral("TooltipBackground")};
    Ui::TextElement text{QStringLiteral("TooltipText")};
    float tooltipAlphaAmmo = 0;
    float tooltipAlpha = 0;
    // Null while no call's text is shown.
    QString causedBy;
};

} // namespace Quibblix::Net
