#pragma once

#include "ui/elements/Element.h"

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Game {
class FlyUpAndFade;
}

namespace Quibblix::GameScreen {

// The view's side of the flying copy of an accepted word, hidden until a word flies. The rules move
// it every frame; Follow takes their state, and each property signals only when it changed.
class FlyingText : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    // 0 where the word starts, 1 at the top of its flight.
    Q_PROPERTY(qreal rise READ Rise NOTIFY riseChanged)
    Q_PROPERTY(qreal opacity READ Opacity NOTIFY opacityChanged)
public:
    using Element::Element;

    void Follow(const Game::FlyUpAndFade& flight, const QString& text);

    QString Text() const { return text; }
    qreal Rise() const { return rise; }
    qreal Opacity() const { return opacity; }

    Q_SIGNAL void textChanged();
    Q_SIGNAL void riseChanged();
    Q_SIGNAL void opacityChanged();

private:
    QString text;
    qreal rise = 0;
    qreal opacity = 1;
};

} // namespace Quibblix::GameScreen
