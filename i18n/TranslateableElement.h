#pragma once

#include "i18n/ITranslateable.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::I18n {

// The common part of elements placed on windows that follow the language: a visibility that a view
// binds to, and an update each time the element becomes visible again.
class TranslateableElement : public QObject, public ITranslateable {
    Q_OBJECT
    Q_INTERFACES(Quibblix::I18n::ITranslateable)
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ Visible WRITE SetVisible NOTIFY visibleChanged)

public:
    explicit TranslateableElement(QObject* parent = nullptr) : QObject(parent) {}

    bool Visible() const { return visible; }
    void SetVisible(bool value);

Q_SIGNALS:
    void visibleChanged();

protected:
    virtual void BecameVisible() = 0;

private:
    bool visible = true;
};

} // namespace Quibblix::I18n
