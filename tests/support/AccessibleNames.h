#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>
#include <gtest/gtest.h>

namespace Quibblix::Test {

using namespace Qt::StringLiterals;

// A screen reader present for the scope, as a platform's reader bridge would make it; the scene
// then builds the accessible parts that controls make only for a reader.
class ScreenReaderPresent {
public:
    ScreenReaderPresent() { QAccessible::setActive(true); }
    ~ScreenReaderPresent() { QAccessible::setActive(false); }
    ScreenReaderPresent(const ScreenReaderPresent&) = delete;
    ScreenReaderPresent& operator=(const ScreenReaderPresent&) = delete;
};

// The Accessible attached object that a view gave an item, if any. Looked up among the item's
// children by class, since the attached type is not public.
inline QObject* AccessibleOf(const QQuickItem* item)
{
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

inline QString AccessibleName(const QQuickItem* item)
{
    const QObject* attached = AccessibleOf(item);
    return attached ? attached->property("name").toString() : QString();
}

inline QAccessible::Role AccessibleRole(const QQuickItem* item)
{
    const QObject* attached = AccessibleOf(item);
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::NoRole;
}

// Where an item sits in the scene, by the object names (or classes) of it and its parents.
inline QString ItemPath(const QQuickItem* item)
{
    QStringList parts;
    for (; item; item = item->parentItem())
        parts.prepend(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    return parts.join(u'/');
}

// The items under root that take a tap or typing, are shown and usable, and that a screen reader
// cannot name: neither they nor an item around them has an accessible role with a name. An item
// that a view hid from readers on purpose (Accessible.ignored, such as the backdrop of a popup that
// repeats its button) is left out with what it holds.
inline QStringList NamelessControls(const QQuickItem* root)
{
    QStringList nameless;
    const auto takesInput = [](const QQuickItem* item) {
        return item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")
            || item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider");
    };
    const auto visit = [&](const auto& self, const QQuickItem* item) -> void {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (const QObject* attached = AccessibleOf(item); attached && attached->property("ignored").toBool())
            return;
        if (takesInput(item)) {
            const QQuickItem* named = item;
            while (named && AccessibleRole(named) == QAccessible::NoRole)
                named = named->parentItem();
            if (!named || AccessibleName(named).isEmpty())
                nameless.append(ItemPath(item) + u" ("_s + (named ? QString::number(AccessibleRole(named)) : u"no role"_s)
                                + u", text \""_s + item->property("text").toString() + u"\")"_s);
        }
        for (const QQuickItem* child : item->childItems())
            self(self, child);
    };
    visit(visit, root);
    return nameless;
}

// The window walked is named in the failure, for a test that walks several in turn.
inline ::testing::AssertionResult EveryControlIsNamed(const QQuickItem* root, const std::string& window = {})
{
    const QStringList nameless = NamelessControls(root);
    if (nameless.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "nameless" << (window.empty() ? "" : " in " + window) << ": "
                                         << nameless.join(QStringLiteral("\n")).toStdString();
}

} // namespace Quibblix::Test
