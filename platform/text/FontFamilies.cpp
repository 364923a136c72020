/*
 * Loads the fonts before handing the singleton to QML, so a view cannot read a family name from it
 * any earlier.
 */
#include "platform/text/FontFamilies.h"

#include "platform/text/TextFonts.h"

namespace Quibblix::Platform::Text {

FontFamilies* FontFamilies::create(QQmlEngine*, QJSEngine*)
{
    TextFonts::Load();
    return new FontFamilies;
}

QString FontFamilies::InterfaceFamily() const
{
    return TextFonts::INTERFACE_FAMILY;
}

QString FontFamilies::SymbolFamily() const
{
    return TextFonts::SYMBOL_FAMILY;
}

} // namespace Quibblix::Platform::Text
