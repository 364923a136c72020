#pragma once

#include <QFont>
#include <QString>

namespace Quibblix::Platform::Text {

// The game's two fonts, built from Debian's font packages and packaged with the program:
// the interface font (text, plus the medal, rounds-won, party, lock, star and strength signs)
// and the symbol font (the user symbols 192..322). Main thread, after the QGuiApplication.
class TextFonts {
public:
    static inline const QString INTERFACE_FAMILY = QStringLiteral("Quibblix Sans");
    static inline const QString SYMBOL_FAMILY = QStringLiteral("Quibblix Symbols");

    // Registers the fonts with the application once; false (and logged) when one is missing.
    static bool Load();

    // Makes the font's regular and bold engines now. The first engines after a registration read
    // the font database again and open the faces: milliseconds that a caller may rather spend
    // while other threads are busy than when the first texts are laid out.
    static void PrepareEngines(const QFont& font);

    static QFont Interface(int pixelSize);
    static QFont Symbols(int pixelSize);
};

// Whether the font itself has a glyph for the character, not counting fonts that Qt would
// fall back on: the symbol rules show the default symbol in place of one the font lacks.
bool HasCharacter(const QFont& font, char32_t character);

} // namespace Quibblix::Platform::Text
