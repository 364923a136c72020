#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>

namespace Quibblix::Root {

// Scales the interface, laid out for a reference screen, to the screen it runs on: by the width,
// by the height, or between the two (0 = width, 1 = height, on a logarithmic scale), so that a
// layout made for a phone in portrait keeps its proportions on any screen shape. Views see the
// program's scaler as the singleton `InterfaceScaler` of Quibblix.Root (InterfaceScalerSingleton).
class InterfaceScaler : public QObject {
    Q_OBJECT
    Q_PROPERTY(double scaleFactor READ ScaleFactor NOTIFY ScaleFactorChanged)
    Q_PROPERTY(double matchWidthOrHeight READ MatchWidthOrHeight NOTIFY ScaleFactorChanged)
public:
    static constexpr double REFERENCE_WIDTH = 540;
    static constexpr double REFERENCE_HEIGHT = 960;

    using QObject::QObject;

    double MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(double value);

    void SetScreenSize(const QSizeF& size);
    QSizeF ScreenSize() const { return screen; }

    // Interface units to pixels; 1 before the screen is known.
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
