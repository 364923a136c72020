#pragma once

#include "ui/elements/Element.h"

#include <QString>

namespace Quibblix::Ui {

// A text that code writes (a score, a word, a name), in a colour the rules may choose. The colour
// is a colour name or "#rrggbb" as QML reads it; empty leaves the view's own (the skin's) colour.
class TextElement : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString color READ Color WRITE SetColor NOTIFY colorChanged)
public:
    using Element::Element;

    const QString& Text() const { return text; }
    void SetText(const QString& value);
    const QString& Color() const { return color; }
    void SetColor(const QString& value);

    Q_SIGNAL void textChanged();
    Q_SIGNAL void colorChanged();

private:
    QString text;
    QString color;
};

} // namespace Quibblix::Ui
