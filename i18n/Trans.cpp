/*
 * Switches the interface language and refreshes the elements that show it. SetCurrentLanguage
 * stores the value and signals through the one shared notifier; RefreshTranslatedTextsUnder is a
 * separate step, run on the tree it is given.
 */
#include "i18n/Trans.h"

#include "i18n/CurrentLanguageNotifier.h"
#include "i18n/ITranslateable.h"

#include <QList>
#include <QObject>
#include <QVariant>

namespace Quibblix::I18n {

namespace {

bool IsHidden(const QObject* object)
{
    // An object without this property returns an invalid QVariant and counts as shown, so the walk
    // goes on through it.
    const QVariant visible = object->property("visible");
    return visible.typeId() == QMetaType::Bool && !visible.toBool();
}

void CollectTranslateables(QObject* object, QList<ITranslateable*>& found)
{
    if (IsHidden(object))
        return;
    if (auto* translateable = qobject_cast<ITranslateable*>(object))
        found.append(translateable);
    for (QObject* child : object->children())
        CollectTranslateables(child, found);
}

} // namespace

void Trans::SetCurrentLanguage(Languages language)
{
    // The new language is stored before the signal, so slots already read it; setting the same
    // language again signals nothing.
    if (currentLanguage.exchange(language, std::memory_order_relaxed) != language)
        Q_EMIT Notifier().currentLanguageChanged();
}

CurrentLanguageNotifier& Trans::Notifier()
{
    static CurrentLanguageNotifier notifier;
    return notifier;
}

void Trans::RefreshTranslatedTextsUnder(QObject* root)
{
    if (!root)
        return;
    // Collected first, so that a refresh that changes the tree does not disturb the walk.
    QList<ITranslateable*> found;
    CollectTranslateables(root, found);
    for (ITranslateable* translateable : found)
        translateable->Refresh();
}

} // namespace Quibblix::I18n
