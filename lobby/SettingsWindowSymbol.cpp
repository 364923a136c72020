// The symbol tab: the user's symbol in its colour with the colour picker, and the panel of every
// symbol to choose from.
#include "lobby/SettingsWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "common/Log.h"
#include "common/UserSymbolInfo.h"
#include "i18n/Trans.h"
#include "net/agent/WordServiceAgent.h"
#include "platform/text/TextFonts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::UserSymbolInfo;
using I18n::Trans;
using Root::Session;

namespace {

// The profile's symbol and colour; a record the server never should have sent counts as no
// choice yet.
std::pair<QChar, QColor> ProfileSymbolAndColor()
{
    const UserSymbolInfo info = Session::UserProfile().SymbolInfo();
    // Both the symbol and the colour are read inside the try, so an error in either drops the pair
    // together and never mixes a stored symbol with the default colour.
    try {
        return {info.Symbol(), QColor::fromRgbF(info.R(), info.G(), info.B())};
    } catch (const Common::Error& error) {
        Common::Log::Error(error.Message());
    }
    const UserSymbolInfo fallback = UserSymbolInfo::CreateDefault();
    return {fallback.Symbol(), QColor::fromRgbF(fallback.R(), fallback.G(), fallback.B())};
}

} // namespace

// The position in this list is also the button's index, so the order must match between building,
// selecting and clicking. The ranges give 17, 10 and 101 symbols, at indexes 0 to 16, 17 to 26 and
// 27 to 127; index 20, for instance, is code 312 + 3 = 315. KELVOR_CHAR follows at 128 and has to
// stay last, since RefreshKelvorSymbolButton takes the last button.
QList<char16_t> SettingsWindow::SymbolOrder()
{
    QList<char16_t> order;
    const std::pair<char16_t, char16_t> ranges[] = {{194, 210}, {312, 321}, {211, 311}};
    for (const auto& [first, last] : ranges)
        for (char16_t code = first; code <= last; ++code)
            order.append(code);
    order.append(UserSymbolInfo::KELVOR_CHAR);
    return order;
}

void SettingsWindow::BuildSymbolButtons()
{
    const QList<char16_t> order = SymbolOrder();
    for (qsizetype i = 0; i < order.size(); ++i) {
        auto* button = new Ui::ButtonElement(u"ButtonSymbol%1"_s.arg(int(order[i])), {}, this);
        // A symbol the font lacks shows as the default one and cannot be chosen: nobody would
        // see what it is.
        const bool drawable = Platform::Text::HasCharacter(symbolFont, order[i]);
        button->Label()->SetText(QString(QChar(drawable ? order[i] : UserSymbolInfo::DEFAULT_SYMBOL_CHAR)));
        button->SetInteractable(drawable);
        // Captures the index and not the character; SymbolButton_Clicked looks the character up in
        // SymbolOrder again.
        connect(button, &Ui::ButtonElement::clicked, this, [this, i] { SymbolButton_Clicked(int(i)); });
        symbolButtons.append(button);
    }
    RefreshKelvorSymbolButton();
}

void SettingsWindow::RefreshKelvorSymbolButton()
{
    // Needs the buttons to be built already, as last() must not be called on an empty list.
    symbolButtons.last()->SetVisible(Session::UserProfile().UserName == KELVOR_USER_NAME);
}

void SettingsWindow::SelectProfileSymbolAndColor()
{
    const auto [profileSymbol, color] = ProfileSymbolAndColor();
    // Comes before SelectSymbol, which gives no index to a symbol whose button is hidden.
    RefreshKelvorSymbolButton();
    SelectSymbol(profileSymbol);
    SetPickerColor(color);
}

void SettingsWindow::SelectSymbol(QChar selected)
{
    // Keeps the real character even when the font lacks it; only the text shown falls back to the
    // default, so SendSymbol still sends the user's own symbol.
    symbol = selected;
    const bool drawable = Platform::Text::HasCharacter(symbolFont, selected.unicode());
    symbolText.SetText(QString(drawable ? selected : QChar(UserSymbolInfo::DEFAULT_SYMBOL_CHAR)));
    const QList<char16_t> order = SymbolOrder();
    const qsizetype found = order.indexOf(selected.unicode());
    // The index is -1 when the symbol is not in the list or its button is hidden. The buttons must
    // exist before this runs.
    const int index = found >= 0 && symbolButtons[found]->Visible() ? int(found) : -1;
    if (selectedSymbolIndex != index) {
        selectedSymbolIndex = index;
        Q_EMIT selectedSymbolIndexChanged();
    }
}

void SettingsWindow::SetPickerColor(const QColor& color)
{
    // Rebuilt from red, green and blue alone: this drops the alpha and gives an RGB colour, so the
    // comparison below is not upset by a picker that reports the same colour in another model such
    // as HSV.
    const QColor opaque = QColor::fromRgbF(color.redF(), color.greenF(), color.blueF());
    symbolText.SetColor(opaque.name(QColor::HexRgb));
    if (pickerColor == opaque)
        return;
    pickerColor = opaque;
    Q_EMIT pickerColorChanged();
}

void SettingsWindow::ShowSymbolPanel(bool on)
{
    // The two panels share the place: showing one hides the other.
    colorSelectorPanel.SetVisible(!on);
    symbolSelectorPanel.SetVisible(on);
}

void SettingsWindow::ActivateSymbolTab()
{
    if (ProfileSymbolAndColor().first == QChar(UserSymbolInfo::DEFAULT_SYMBOL_CHAR)) {
        RefreshKelvorSymbolButton();
        ShowSymbolPanel(true);
    }
    root.PlayButtonAudio();
}

void SettingsWindow::SymbolText_Clicked()
{
    RefreshKelvorSymbolButton();
    ShowSymbolPanel(true);
    root.PlayButtonAudio();
}

void SettingsWindow::SymbolButton_Clicked(int index)
{
    // The index can come from outside the button handlers, so it is checked before SymbolOrder is
    // indexed with it.
    if (index < 0 || index >= symbolButtons.size())
        return;
    // Must precede SendSymbol, which takes the symbol and the colour from the members and not from
    // arguments.
    SelectSymbol(QChar(SymbolOrder()[index]));
    isSymbolChanged = true;
    SendSymbol();
    ShowSymbolPanel(false);
    root.PlayButtonAudio();
}

void SettingsWindow::ColorPicker_ColorChanged(const QColor& color)
{
    SetPickerColor(color);
    // Only notes the change; no request goes out for each movement of the picker.
    isSymbolChanged = true;
}

void SettingsWindow::SendSymbol()
{
    // Cleared before the call and whatever its outcome, so a failed call does not leave the change
    // marked as unsent.
    isSymbolChanged = false;
    // Holds each component within 0 to 1: 1.02 becomes 1.0 and -0.01 becomes 0.0.
    const auto component = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    const UserSymbolInfo chosen(symbol, component(pickerColor.redF()), component(pickerColor.greenF()),
                                component(pickerColor.blueF()));
    // Kept also when the call fails: the next opening shows what the user chose.
    Session::EditProfileQuietly([&](Common::UserProfile& profile) { profile.SetSymbolInfo(chosen); });
    // The request carries the symbol alone, with null strings for the name, address and passwords.
    // The flag after the address is false although the address is empty, unlike in the account
    // tab. No callback is given, so the answer changes nothing here.
    if (Net::WordServiceAgent* agent = Net::WordServiceAgent::The())
        agent->Call<Wire::Endpoints::UpdateUser>(
            Trans::Get(Trans::ServiceCall::SaveData), this,
            Common::Requests::UpdateUserRequest(QString(), QString(), false, chosen, QString(), QString()), nullptr,
            Session::ID());
}

} // namespace Quibblix::Lobby
