/*
 * Copies the state of the word entry and its tiles into the properties that views bind to.
 */
#include "game/screen/WordGroup.h"

#include "game/WordEntry.h"
#include "game/screen/PartProperty.h"

namespace Quibblix::GameScreen {

// The last two parameters are not called mixing and tileSize here, because those names would hide
// the fields that are set below.
void WordGroup::Follow(const Game::WordEntry& entry, bool nowMixing, qreal side)
{
    SetPartProperty(this, centerControlsVisible, entry.CenterControlsVisible, &WordGroup::centerControlsVisibleChanged);
    SetPartProperty(this, letterFolderVisible, entry.LetterFolderVisible, &WordGroup::letterFolderVisibleChanged);
    SetPartProperty(this, mixing, nowMixing, &WordGroup::mixingChanged);
    SetPartProperty(this, tileSize, side, &WordGroup::tileSizeChanged);
}

} // namespace Quibblix::GameScreen
