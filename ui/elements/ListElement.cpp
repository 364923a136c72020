/*
 * Keeps a list's choice valid for its lines; only Choose, the user's path, emits `chosen`.
 */
#include "ui/elements/ListElement.h"

namespace Quibblix::Ui {

void ListElement::SetItems(const QStringList& lines)
{
    if (!Change(items, lines))
        return;
    Q_EMIT itemsChanged();
    // Checks the old index against the new lines: index 4 becomes -1 when three lines are left.
    SetCurrentIndex(currentIndex);
}

void ListElement::SetCurrentIndex(int index)
{
    if (Change(currentIndex, Names(index) ? index : -1))
        Q_EMIT currentIndexChanged();
}

void ListElement::Choose(int index)
{
    if (!Reacts() || !Names(index))
        return;
    SetCurrentIndex(index);
    Q_EMIT chosen(index);
}

} // namespace Quibblix::Ui
