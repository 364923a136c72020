/*
 * Stores each object as a dynamic property of its engine, keyed by its meta-object's class name,
 * and finds it again by the name of the requested type.
 */
#include "ui/EngineObjects.h"

#include <QQmlEngine>

namespace Quibblix::Ui {

void EngineObjects::Provide(QQmlEngine& engine, QObject& object)
{
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    engine.setProperty(object.metaObject()->className(), QVariant::fromValue(&object));
}

QObject* EngineObjects::Find(QQmlEngine* engine, const QMetaObject& type)
{
    if (!engine)
        return nullptr;
    QObject* object = engine->property(type.className()).value<QObject*>();
    // The inherits check makes the static_cast in Of valid.
    return object && object->metaObject()->inherits(&type) ? object : nullptr;
}

} // namespace Quibblix::Ui
