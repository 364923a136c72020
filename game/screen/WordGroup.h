#pragma once

#include <QObject>

namespace Quibblix::Game {
class WordEntry;
}

namespace Quibblix::GameScreen {

// The view's side of the letters and the controls round them: how Backspace acts, which of them
// show, whether the Mix slide runs, the letter layout and the side of a tile. Follow takes the
// rules' state; each property signals only when it changed.
class WordGroup : public QObject {
    Q_OBJECT
    // Game::WordEntry::BackSpaceButtonMode.
    Q_PROPERTY(int backspaceMode READ BackspaceMode NOTIFY backspaceModeChanged)
    Q_PROPERTY(bool centerControlsVisible READ CenterControlsVisible NOTIFY centerControlsVisibleChanged)
    Q_PROPERTY(bool letterFolderVisible READ LetterFolderVisible NOTIFY letterFolderVisibleChanged)
    Q_PROPERTY(bool mixing READ Mixing NOTIFY mixingChanged)
    // App::Settings::LetterLayouts.
    Q_PROPERTY(int letterLayout READ LetterLayout NOTIFY letterLayoutChanged)
    // The side of a tile in pixels: as large as the view allows while every letter fits the area.
    Q_PROPERTY(qreal tileSize READ TileSize NOTIFY tileSizeChanged)
public:
    using QObject::QObject;

    void Follow(const Game::WordEntry& entry, bool mixing, int letterLayout, qreal tileSize);

    int BackspaceMode() const { return backspaceMode; }
    bool CenterControlsVisible() const { return centerControlsVisible; }
    bool LetterFolderVisible() const { return letterFolderVisible; }
    bool Mixing() const { return mixing; }
    int LetterLayout() const { return letterLayout; }
    qreal TileSize() const { return tileSize; }

    Q_SIGNAL void backspaceModeChanged();
    Q_SIGNAL void centerControlsVisibleChanged();
    Q_SIGNAL void letterFolderVisibleChanged();
    Q_SIGNAL void mixingChanged();
    Q_SIGNAL void letterLayoutChanged();
    Q_SIGNAL void tileSizeChanged();

private:
    int backspaceMode = 0;
    bool centerControlsVisible = true;
    bool letterFolderVisible = true;
    bool mixing = false;
    int letterLayout = 0;
    qreal tileSize = 64;
};

} // namespace Quibblix::GameScreen
