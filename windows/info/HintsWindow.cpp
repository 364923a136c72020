/*
 * Fills the hints popup with values that can differ from one showing to the next: the skin's hint
 * colours and the profile's hint count. The constructor places the texts by name; ShowPopup and
 * ReShow each run the base class's step and then Refresh, which puts the values into the
 * placeholders.
 */
#include "windows/info/HintsWindow.h"

#include "app/root/Session.h"
#include "lobby/PlaceTexts.h"
#include "ui/ColorX.h"
#include "ui/Skin.h"
#include "windows/info/InfoWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Info {

using Ui::Skins::Skin;
using Ui::Skins::Source;

HintsWindow::HintsWindow(Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent), buttonBack(u"ButtonBack"_s, InfoWindowTranslations(u"ButtonBack"_s), this)
{
    setObjectName(u"HintsWindow"_s);
    Lobby::PlaceTexts(this,
                      {{&headerText, u"HintsHeaderText"_s},
                       {&textInfoUsingHintInGame, u"TextInfoUsingHintInGame"_s},
                       {&textCurrentHintCount, u"TextCurrentHintCount"_s},
                       {&hintSampleWord, u"HintSampleWord"_s}},
                      InfoWindowTranslations);
    connect(&buttonBack, &Ui::ButtonElement::clicked, this, &HintsWindow::Close);
}

void HintsWindow::ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    EscHandlerWindow::ShowPopup(caller, newParent);
    Refresh();
}

void HintsWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    Refresh();
}

void HintsWindow::Refresh()
{
    // With no current skin the explanation keeps whatever parameters it had, while the hint count
    // below is still updated.
    if (const Skin* skin = Skin::Current()) {
        const auto tag = [skin](Source role) { return Ui::ColorX(skin->GetColor(role)).ToTextColorTag(); };
        // The order matters: {0} takes the first letter's tag and {1} the tag of the rest, and the
        // text itself holds the closing tags.
        textInfoUsingHintInGame.SetStringFormatParameters({tag(Source::ButtonLetterTextHintFirst), tag(Source::ButtonLetterTextHintRest)});
    }
    textCurrentHintCount.SetStringFormatParameters({Root::Session::UserProfile().HintCount});
}

} // namespace Quibblix::Windows::Info
