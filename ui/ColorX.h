#pragma once

#include <QColor>
#include <QString>

namespace Quibblix::Ui {

// A colour written as hexadecimal digits ("F0A", "F0A8", "FF00AA", "FF00AA80") with an opacity
// for the forms that carry none, and its text colour tag ("<#FF00AA>") for rich text.
class ColorX {
public:
    ColorX() = default;
    explicit ColorX(const QString& hexa);
    ColorX(const QString& hexa, float alpha);
    ColorX(const QString& hexa, quint8 alpha);
    explicit ColorX(const QColor& color);

    const QString& Hexa() const { return hexa; }
    float Alpha() const { return alpha; }

    QColor ToColor() const;
    // The tag is cached per colour: score lines ask for the same few colours every frame.
    QString ToTextColorTag() const;

private:
    QString hexa;
    float alpha = 1.0f;
};

} // namespace Quibblix::Ui
