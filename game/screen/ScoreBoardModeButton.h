#pragma once

#include "game/ScoreBoard.h"
#include "ui/elements/ButtonElement.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::GameScreen {

// A button of the scoreboard that switches it to its mode: shown only where the mode makes sense,
// drawn at the opacity the board's rules give it, marked while its mode is the board's.
class ScoreBoardModeButton : public Quibblix::Ui::ButtonElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(qreal opacity READ Opacity NOTIFY opacityChanged)
    Q_PROPERTY(bool selected READ Selected NOTIFY selectedChanged)
public:
    using ButtonElement::ButtonElement;

    // Takes the rules' state; each property signals only when it changed.
    void Follow(const Game::ScoreBoard::ModeButton& button, bool isBoardMode);

    qreal Opacity() const { return opacity; }
    bool Selected() const { return selected; }

    Q_SIGNAL void opacityChanged();
    Q_SIGNAL void selectedChanged();

private:
    qreal opacity = 1;
    bool selected = false;
};

} // namespace Quibblix::GameScreen
