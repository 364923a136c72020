#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Game {
class WordEntry;
}

namespace Quibblix::GameScreen {

// The view's side of the letters and the controls round them: which of them show, whether the
// Mix slide runs and the side of a tile. Follow takes the rules' state; each property signals only
// when it changed.
class WordGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(bool centerControlsVisible READ CenterControlsVisible NOTIFY centerControlsVisibleChanged)
    Q_PROPERTY(bool letterFolderVisible READ LetterFolderVisible NOTIFY letterFolderVisibleChanged)
    Q_PROPERTY(bool mixing READ Mixing NOTIFY mixingChanged)
    // The side of a tile in pixels: as large as the view allows while every letter fits the area.
    Q_PROPERTY(qreal tileSize READ TileSize NOTIFY tileSizeChanged)
public:
    using QObject::QObject;

    void Follow(const Game::WordEntry& entry, bool mixing, qreal tileSize);

    bool CenterControlsVisible() const { return centerControlsVisible; }
    bool LetterFolderVisible() const { return letterFolderVisible; }
    bool Mixing() const { return mixing; }
    qreal TileSize() const { return tileSize; }

    Q_SIGNAL void centerControlsVisibleChanged();
    Q_SIGNAL void letterFolderVisibleChanged();
    Q_SIGNAL void mixingChanged();
    Q_SIGNAL void tileSizeChanged();

private:
    bool centerControlsVisible = true;
    bool letterFolderVisible = true;
    bool mixing = false;
    qreal tileSize = 64;
};

} // namespace Quibblix::GameScreen
