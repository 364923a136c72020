#pragma once

#include "ui/elements/Element.h"

#include <QString>

namespace Quibblix::Ui {

// A picture or a plain panel: which picture (a resource path or a skin sprite's name, as the view
// reads it), the colour that tints it or fills the panel ("#AARRGGBB"; empty: the skin's), and how
// opaque, from 0 (clear) to 1; the rules fade it by the opacity.
class ImageElement : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QString color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(double opacity READ Opacity WRITE SetOpacity NOTIFY opacityChanged)
public:
    using Element::Element;

    const QString& Source() const { return source; }
    void SetSource(const QString& value);
    const QString& Color() const { return color; }
    void SetColor(const QString& value);
    double Opacity() const { return opacity; }
    // Kept within 0 to 1.
    void SetOpacity(double value);

    Q_SIGNAL void sourceChanged();
    Q_SIGNAL void colorChanged();
    Q_SIGNAL void opacityChanged();

private:
    QString source;
    QString color;
    double opacity = 1.0;
};

} // namespace Quibblix::Ui
