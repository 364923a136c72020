#include "game/screen/WordGroup.h"

#include "game/WordEntry.h"
#include "game/screen/PartProperty.h"

namespace Quibblix::GameScreen {

void WordGroup::Follow(const Game::WordEntry& entry, bool nowMixing, int layout, qreal side)
{
    SetPartProperty(this, backspaceMode, static_cast<int>(entry.ButtonBackspaceMode()), &WordGroup::backspaceModeChanged);
    SetPartProperty(this, centerControlsVisible, entry.CenterControlsVisible, &WordGroup::centerControlsVisibleChanged);
    SetPartProperty(this, letterFolderVisible, entry.LetterFolderVisible, &WordGroup::letterFolderVisibleChanged);
    SetPartProperty(this, mixing, nowMixing, &WordGroup::mixingChanged);
    SetPartProperty(this, letterLayout, layout, &WordGroup::letterLayoutChanged);
    SetPartProperty(this, tileSize, side, &WordGroup::tileSizeChanged);
}

} // namespace Quibblix::GameScreen
