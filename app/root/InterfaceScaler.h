#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>

namespace Quibblix::Root {

// Scales the interface, laid out for a reference screen, to the screen it runs on: by the width,
// by the height, or between the two (0 = width, 1 = height, on a logarithmic scale), so that a
// layout made for a phone in portrait keeps its proportions on any screen shape. It never scales
// below the factor at which the smallest text is still readable and the smallest control still
// takes a fingertip; a layout that does not fit then scrolls. Views see the program's scaler as
// the singleton `InterfaceScaler` of Quibblix.Root (InterfaceScalerSingleton).
class InterfaceScaler : public QObject {
    Q_OBJECT
    Q_PROPERTY(double scaleFactor READ ScaleFactor NOTIFY ScaleFactorChanged)
    Q_PROPERTY(double minimumScaleFactor READ MinimumScaleFactor CONSTANT)
    Q_PROPERTY(double matchWidthOrHeight READ MatchWidthOrHeight NOTIFY ScaleFactorChanged)
public:
    static constexpr double REFERENCE_WIDTH = 540;
    static constexpr double REFERENCE_HEIGHT = 960;
    // The smallest text and the smallest control of the views, in interface units (the
    // toolkit's small font and control height).
    static constexpr double SMALLEST_TEXT_UNITS = 13;
    static constexpr double SMALLEST_CONTROL_UNITS = 48;
    // In pixels (device-independent): text below 12 px is hard to read, and a touch target below
    // 44 px is hard to hit.
    static constexpr double READABLE_TEXT_PIXELS = 12;
    static constexpr double TOUCH_TARGET_PIXELS = 44;
    static constexpr double MinimumScaleFactor()
    {
        return READABLE_TEXT_PIXELS / SMALLEST_TEXT_UNITS > TOUCH_TARGET_PIXELS / SMALLEST_CONTROL_UNITS
                   ? READABLE_TEXT_PIXELS / SMALLEST_TEXT_UNITS
                   : TOUCH_TARGET_PIXELS / SMALLEST_CONTROL_UNITS;
    }

    using QObject::QObject;

    double MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(double value);

    void SetScreenSize(const QSizeF& size);
    QSizeF ScreenSize() const { return screen; }

    // Interface units to pixels, at least MinimumScaleFactor; 1 before the screen is known.
    double ScaleFactor() const { return scale; }

    Q_SIGNAL void ScaleFactorChanged();

private:
    void Recompute();

    double match = 1.0;
    QSizeF screen;
    double scale = 1.0;
};

// The scaler as a QML singleton. A type that can be made without arguments would be made by the
// engine itself, not by `create`: the registration goes through this wrapper.
struct InterfaceScalerSingleton {
    Q_GADGET
    QML_FOREIGN(Quibblix::Root::InterfaceScaler)
    QML_NAMED_ELEMENT(InterfaceScaler)
    QML_SINGLETON

public:
    // The scaler given to the engine (Ui::EngineObjects); on an engine without one, a scaler of
    // its own that keeps the factor 1.
    static InterfaceScaler* create(QQmlEngine* engine, QJSEngine*);
};

} // namespace Quibblix::Root
