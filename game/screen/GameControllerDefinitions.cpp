#include "game/screen/GameController.h"

#include "app/root/ProgramGlobal.h"
#include "i18n/Trans.h"

namespace Quibblix::GameScreen {

void GameController::ShowWordDefinition(const QString& word)
{
    Handle("ShowWordDefinition", [&] {
        // A recorded word carries the extra letter in lower case and a multiplier's digit.
        const QString bare = Party::GetBareWord(word).toUpper();
        if (bare.isEmpty())
            return;
        // Only English has definitions on the device; the other languages' words have their page
        // in the online dictionary, which the player opens from the popup rather than being sent
        // out of the game by a tap on a word.
        if (I18n::Trans::CurrentLanguage() != Common::Languages::English) {
            definitionPopup.ShowPage(bare);
            return;
        }
        definitionPopup.ShowBusy(bare);
        definitionLookup.Lookup(bare, this, [this](const QString& answered, const DefinitionLookup::Meanings& meanings) {
            Handle("DefinitionAnswered", [&] { definitionPopup.ShowMeanings(answered, meanings); });
            SyncParts();
        });
    });
    SyncParts();
}

void GameController::ButtonDefinitionOpenPage_Clicked()
{
    Handle("ButtonDefinitionOpenPage_Clicked", [this] {
        if (openWordPage && !definitionPopup.Word().isEmpty())
            openWordPage(definitionPopup.Word());
    });
}

void GameController::ButtonDefinitionClose_Clicked()
{
    Handle("ButtonDefinitionClose_Clicked", [this] {
        root.PlayButtonAudio();
        definitionPopup.Close();
    });
    SyncParts();
}

} // namespace Quibblix::GameScreen
