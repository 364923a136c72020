/*
 * Registers the program's bundled font files with Qt and hands out fonts made from them. Both font
 * makers go through Load first, so a caller cannot get a font before registration was tried; a
 * failed load is logged, and a font is returned all the same.
 */
#include "platform/text/TextFonts.h"

#include "common/Log.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QResource>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Quibblix::Platform::Text {

namespace {

bool Register(const QString& resource, const QString& family)
{
    // Handed over where the resource lies (stored uncompressed): registered by its path, the font
    // would be copied out of the resource once to register it and again for every face opened.
    const QResource stored(resource);
    const int id = stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression
        ? QFontDatabase::addApplicationFontFromData(
              QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), qsizetype(stored.size())))
        : QFontDatabase::addApplicationFont(resource);
    // A font that loads under another family name counts as a failure too, because fonts are later
    // requested by family.
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family)) {
        Common::Log::Error(u"The font %1 could not be loaded from %2"_s.arg(family, resource));
        return false;
    }
    return true;
}

QFont Make(const QString& family, int pixelSize)
{
    TextFonts::Load();
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

bool TextFonts::Load()
{
    // The static runs this once. The single & evaluates all three operands, so one failure does
    // not keep the other fonts from being registered.
    static const bool loaded = Register(u":/fonts/QuibblixSans-Regular.ttf"_s, INTERFACE_FAMILY)
        & Register(u":/fonts/QuibblixSans-Bold.ttf"_s, INTERFACE_FAMILY)
        & Register(u":/fonts/QuibblixSymbols.ttf"_s, SYMBOL_FAMILY);
    return loaded;
}

void TextFonts::PrepareEngines(const QFont& font)
{
    for (const bool bold : {false, true}) {
        QFont face = font;
        face.setBold(bold);
        // The height itself is not used; asking for it makes Qt load the engine for this face.
        QFontMetricsF(face).height();
    }
}

QFont TextFonts::Interface(int pixelSize) { return Make(INTERFACE_FAMILY, pixelSize); }

QFont TextFonts::Symbols(int pixelSize) { return Make(SYMBOL_FAMILY, pixelSize); }

bool HasCharacter(const QFont& font, char32_t character)
{
    return QRawFont::fromFont(font).supportsCharacter(uint(character));
}

} // namespace Quibblix::Platform::Text
