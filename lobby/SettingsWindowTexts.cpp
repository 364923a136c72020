/*
 * Holds the wording of the settings window in four languages and looks it up by name. Each entry
 * joins a name to its translations, and a translation is known only by its position in the list.
 * SettingsWindowTexts gives out the whole table, and SettingsWindowTranslations searches that same
 * table for one entry, so a text is added or changed in a single place. The code keeps no current
 * language; choosing among the four is left to the caller.
 */
#include "lobby/SettingsWindowTexts.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

// The table is a local static: it is built at the first call, once even if several threads arrive
// together, and later calls return the same object. A new entry needs all four texts in the order
// given below, even where two languages agree, as with "Symbol" in English and German; leaving one
// out would move the later ones into the wrong language.
const std::vector<I18n::PlacedText>& SettingsWindowTexts()
{
    // Magyar, English, Deutsch, Espanol.
    static const std::vector<I18n::PlacedText> texts = {
        {u"TabItemSound"_s, {u"Hangok"_s, u"Sounds"_s, u"Töne"_s, u"Sonidos"_s}},
        {u"TabItemSkin"_s, {u"Megjelenés"_s, u"Looks"_s, u"Aussehen"_s, u"Aspecto"_s}},
        {u"TabItemPassword"_s, {u"Fiók"_s, u"Account"_s, u"Konto"_s, u"Cuenta"_s}},
        {u"TabItemSymbol"_s, {u"Jel"_s, u"Symbol"_s, u"Symbol"_s, u"Símbolo"_s}},
        {u"ButtonClose"_s, {u"Kész"_s, u"Done"_s, u"Fertig"_s, u"Listo"_s}},
        {u"LabelVolume"_s, {u"Hangerő"_s, u"Volume"_s, u"Lautstärke"_s, u"Volumen"_s}},
        {u"SoundAllToggleSwitch"_s, {u"Minden hang"_s, u"All sounds"_s, u"Alle Töne"_s, u"Todos los sonidos"_s}},
        {u"ButtonLetterToggleSwitch"_s,
         {u"Betűgombok"_s, u"Letter buttons"_s, u"Buchstabentasten"_s, u"Botones de letras"_s}},
        {u"ClockToggleSwitch"_s, {u"Óra ketyegése"_s, u"Ticking clock"_s, u"Tickende Uhr"_s, u"Tictac del reloj"_s}},
        {u"MenuButtonsToggleSwitch"_s, {u"Menügombok"_s, u"Menu buttons"_s, u"Menütasten"_s, u"Botones del menú"_s}},
        {u"LabelSkin"_s, {u"Színek"_s, u"Colours"_s, u"Farben"_s, u"Colores"_s}},
        {u"LabelLetterLayout"_s,
         {u"A betűk elrendezése"_s, u"Letter layout"_s, u"Anordnung der Buchstaben"_s, u"Disposición de las letras"_s}},
        {u"HideNastyWordsToggleSwitch"_s,
         {u"Sértő szavak elrejtése"_s, u"Hide offensive words"_s, u"Beleidigende Wörter verbergen"_s,
          u"Ocultar palabras ofensivas"_s}},
        {u"TextChangeTemporaryPassword"_s,
         {u"Ideiglenes jelszóval léptél be: adj meg egy saját jelszót."_s,
          u"You logged in with a temporary password: choose a password of your own."_s,
          u"Du hast dich mit einem vorläufigen Passwort angemeldet: wähle ein eigenes."_s,
          u"Has entrado con una contraseña temporal: elige una propia."_s}},
        {u"LabelOldPassword"_s,
         {u"Jelenlegi jelszó"_s, u"Current password"_s, u"Aktuelles Passwort"_s, u"Contraseña actual"_s}},
        {u"LabelNewPassword"_s,
         {u"Új jelszó (üresen marad a régi)"_s, u"New password (empty keeps the old one)"_s,
          u"Neues Passwort (leer: das alte bleibt)"_s, u"Nueva contraseña (vacía: se queda la antigua)"_s}},
        {u"ButtonBeginEdit"_s, {u"Jelszócsere"_s, u"Change password"_s, u"Passwort ändern"_s, u"Cambiar contraseña"_s}},
        {u"ButtonCancelEdit"_s, {u"Mégse"_s, u"Cancel"_s, u"Abbrechen"_s, u"Cancelar"_s}},
        {u"ButtonSaveAccount"_s, {u"Mentés"_s, u"Save"_s, u"Speichern"_s, u"Guardar"_s}},
        {u"ErrorMessageBadOldPassword"_s,
         {u"A jelenlegi jelszó hiányzik vagy hibás."_s, u"The current password is missing or wrong."_s,
          u"Das aktuelle Passwort fehlt oder ist falsch."_s, u"Falta la contraseña actual o es incorrecta."_s}},
        {u"TextSymbolHelp"_s,
         {u"Érintsd meg a jeledet, ha másikat választanál."_s, u"Tap your symbol to choose another."_s,
          u"Tippe auf dein Symbol, um ein anderes zu wählen."_s, u"Toca tu símbolo para elegir otro."_s}},
        {u"TextColorHelp"_s,
         {u"A jeled színe"_s, u"The colour of your symbol"_s, u"Die Farbe deines Symbols"_s, u"El color de tu símbolo"_s}},
    };
    // The reference stays valid after the call because the table is static, and being const it
    // cannot be altered through it.
    return texts;
}

// Returns the translations in table order: "ButtonSaveAccount" gives "Mentés", "Save",
// "Speichern", "Guardar". The name must match the entry's exactly as written there.
QStringList SettingsWindowTranslations(const QString& name) { return I18n::TranslationsOf(SettingsWindowTexts(), name); }

} // namespace Quibblix::Lobby
