#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace Quibblix::Platform::Text {

// The family names for views that set a font themselves, such as a symbol beside a name: the
// singleton `Fonts` of Quibblix.Text.
class FontFamilies : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Fonts)
    QML_SINGLETON
    Q_PROPERTY(QString interfaceFamily READ InterfaceFamily CONSTANT)
    Q_PROPERTY(QString symbolFamily READ SymbolFamily CONSTANT)

public:
    using QObject::QObject;

    // The fonts are registered when a view first asks for them, not with the types: those are
    // registered before the views start compiling, which is early in the start.
    static FontFamilies* create(QQmlEngine*, QJSEngine*);

    QString InterfaceFamily() const;
    QString SymbolFamily() const;
};

} // namespace Quibblix::Platform::Text
