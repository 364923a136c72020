#pragma once

#include "game/ButtonLetter.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace Quibblix::Ui::Skins {
class Skin;
}

namespace Quibblix::GameScreen {

// The view's side of one letter button. Tiles are made once per button and bound to it for the
// whole run, so the view's delegates are never re-created; a tile whose button is spare is hidden.
class LetterTile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    // The skin's colours for the button's type and highlight, as the rules choose them.
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor letterColor READ LetterColor NOTIFY changed)
    // A letter of a hinted word: its tile is framed in the letter's colour.
    Q_PROPERTY(bool hinted READ Hinted NOTIFY changed)
    // The round's extra letter and a multiplier tile: told by a mark as well as by the colour.
    Q_PROPERTY(bool extraLetter READ ExtraLetter NOTIFY changed)
    Q_PROPERTY(bool multiplier READ IsMultiplier NOTIFY changed)
    // Pixels from the letter area's centre; y grows downwards, as the view's does.
    Q_PROPERTY(qreal centreX READ CentreX NOTIFY moved)
    Q_PROPERTY(qreal centreY READ CentreY NOTIFY moved)

public:
    LetterTile(std::function<void(Game::ButtonLetter*)> clicked, QObject* parent = nullptr);

    // inPlay: the button belongs to the round; otherwise the tile is hidden. The colours come from
    // the skin given (none keeps them).
    void Follow(Game::ButtonLetter* letter, bool inPlay, const Ui::Skins::Skin* skin);

    QString Text() const { return text; }
    bool Shown() const { return shown; }
    QColor BackgroundColor() const { return backgroundColor; }
    QColor LetterColor() const { return letterColor; }
    bool Hinted() const { return hinted; }
    bool ExtraLetter() const { return type == Game::ButtonLetter::Types::ExtraLetter; }
    bool IsMultiplier() const { return type == Game::ButtonLetter::Types::Multiplier; }
    qreal CentreX() const { return centreX; }
    qreal CentreY() const { return centreY; }
    Game::ButtonLetter* Letter() const { return letter; }

    Q_INVOKABLE void Click();

    Q_SIGNAL void changed();
    Q_SIGNAL void moved();

private:
    std::function<void(Game::ButtonLetter*)> clicked;
    Game::ButtonLetter* letter = nullptr;
    QString text;
    bool shown = false;
    QColor backgroundColor;
    QColor letterColor;
    bool hinted = false;
    Game::ButtonLetter::Types type = Game::ButtonLetter::Types::Normal;
    qreal centreX = 0;
    qreal centreY = 0;
};

} // namespace Quibblix::GameScreen
