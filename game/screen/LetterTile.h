#pragma once

#include "game/ButtonLetter.h"

#include <QObject>
#include <QString>
#include <functional>

namespace Quibblix::GameScreen {

// The view's side of one letter button. Tiles are made once per button and bound to it for the
// whole run, so the view's delegates are never re-created; a tile whose button is spare is hidden.
class LetterTile : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    // The extra letter and the multiplier stand on the extra background.
    Q_PROPERTY(bool extra READ Extra NOTIFY changed)
    Q_PROPERTY(int highlight READ Highlight NOTIFY changed)
    // Pixels from the letter area's centre; y grows downwards, as the view's does.
    Q_PROPERTY(qreal centreX READ CentreX NOTIFY moved)
    Q_PROPERTY(qreal centreY READ CentreY NOTIFY moved)
public:
    LetterTile(std::function<void(Game::ButtonLetter*)> clicked, QObject* parent = nullptr);

    // inPlay: the button belongs to the round; otherwise the tile is hidden.
    void Follow(Game::ButtonLetter* letter, bool inPlay);
    // Takes the button's state; signals only what changed.
    void Sync();

    QString Text() const { return text; }
    bool Shown() const { return shown; }
    bool Extra() const { return extra; }
    int Highlight() const { return highlight; }
    qreal CentreX() const { return centreX; }
    qreal CentreY() const { return centreY; }
    Game::ButtonLetter* Letter() const { return letter; }

    Q_INVOKABLE void Click();

    Q_SIGNAL void changed();
    Q_SIGNAL void moved();

private:
    std::function<void(Game::ButtonLetter*)> clicked;
    Game::ButtonLetter* letter = nullptr;
    bool inPlay = false;
    QString text;
    bool shown = false;
    bool extra = false;
    int highlight = 0;
    qreal centreX = 0;
    qreal centreY = 0;
};

} // namespace Quibblix::GameScreen
