#pragma once

#include "ui/elements/Element.h"

#include <QStringList>

namespace Quibblix::Ui {

// A list of lines to choose from (languages, parties, found words), with the chosen one: an index
// into the lines, or -1 for none. New lines keep the choice only while it still points at a line.
// The view reports a choice with Choose, which a hidden or disabled list ignores, and the
// controller hears it as `chosen`.
class ListElement : public Quibblix::Ui::ControlElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(QStringList items READ Items WRITE SetItems NOTIFY itemsChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex WRITE SetCurrentIndex NOTIFY currentIndexChanged)
public:
    using ControlElement::ControlElement;

    const QStringList& Items() const { return items; }
    void SetItems(const QStringList& lines);
    int CurrentIndex() const { return currentIndex; }
    // An index that names no line chooses none.
    void SetCurrentIndex(int index);

    Q_INVOKABLE void Choose(int index);

    Q_SIGNAL void itemsChanged();
    Q_SIGNAL void currentIndexChanged();
    Q_SIGNAL void chosen(int index);

private:
    bool Names(int index) const { return index >= 0 && index < items.size(); }

    QStringList items;
    int currentIndex = -1;
};

} // namespace Quibblix::Ui
