#pragma once

#include <QObject>

class QQmlEngine;

namespace Quibblix::Ui {

// The application-wide objects that views see as typed singletons (the frame-rate governor, the
// interface scaler): the program hands a view engine its instance, and the type's QML factory
// (`create`) takes it from there. The engine does not own it. Qt makes a singleton type that can be
// made without arguments itself and never asks its `create`: such a type is registered through a
// QML_FOREIGN wrapper that has the `create` (see InterfaceScaler.h).
class EngineObjects {
public:
    static void Provide(QQmlEngine& engine, QObject& object);

    // The instance of the type given to the engine; null when none was.
    template <class T>
    static T* Of(QQmlEngine* engine)
    {
        return static_cast<T*>(Find(engine, T::staticMetaObject));
    }

private:
    static QObject* Find(QQmlEngine* engine, const QMetaObject& type);
};

} // namespace Quibblix::Ui
