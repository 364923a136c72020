#pragma once

#include "ui/elements/Element.h"

namespace Quibblix::Ui {

// A slider over a range of whole steps (a volume, a count). The value stays within the range,
// also when the range changes; the view reports the user's move with Move, which a hidden or
// disabled slider ignores, and the controller hears it as `moved`.
class SliderElement : public Quibblix::Ui::ControlElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(int minimum READ Minimum NOTIFY rangeChanged)
    Q_PROPERTY(int maximum READ Maximum NOTIFY rangeChanged)
public:
    SliderElement(const QString& name, int minimum, int maximum, QObject* parent = nullptr);

    int Value() const { return value; }
    void SetValue(int wanted);
    int Minimum() const { return minimum; }
    int Maximum() const { return maximum; }
    // A reversed range is taken the right way round.
    void SetRange(int from, int to);

    Q_INVOKABLE void Move(int wanted);

    Q_SIGNAL void valueChanged();
    Q_SIGNAL void rangeChanged();
    Q_SIGNAL void moved(int value);

private:
    int minimum;
    int maximum;
    int value;
};

} // namespace Quibblix::Ui
