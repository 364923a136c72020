/*
 * Turns a prize into the texts of a wheel sector. Set stores the prize, builds the image text and
 * title from it and then emits changed, so QML reads finished values. The full name is not stored
 * but built on each call, in the language of that moment.
 */
#include "windows/wheel/LuckyWheelItem.h"

#include "common/Error.h"
#include "i18n/Trans.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Wheel {

using Common::LuckItem;
using I18n::Trans;
using Types = LuckItem::Types;

namespace {

// Replaces every {0}; a translation without one is returned as it is, without the value.
QString Formatted(Trans::LuckyWheel key, const QString& value) { return Trans::Get(key).replace(u"{0}"_s, value); }

} // namespace

QString LuckyWheelItem::ImageTextOf(const LuckItem& item)
{
    switch (item.Type) {
    case Types::None: return QString();
    case Types::Letter: return item.Value;
    // A value of "2" is shown as "x2".
    case Types::Multiplier: return u"x"_s + item.Value;
    // Drawn as plain text, so that a letter from the server is never read as a tag: the view
    // draws the star larger by the sector's picture.
    case Types::Star: return u"★"_s;
    }
    // The switch has no default, so a type outside the four ends up here instead of showing an
    // empty sector.
    throw Common::Error(u"ERROR-1908"_s);
}

QString LuckyWheelItem::TitleOf(const LuckItem& item)
{
    switch (item.Type) {
    case Types::None: return QString();
    case Types::Letter: return Trans::Get(Trans::LuckyWheel::ItemTitleLetter);
    case Types::Multiplier: return Trans::Get(Trans::LuckyWheel::ItemTitleMultiplier);
    // The image text of a star leaves out its value, so the title has to carry it.
    case Types::Star: return Formatted(Trans::LuckyWheel::ItemTitleStarFormat, item.Value);
    }
    throw Common::Error(u"ERROR-8218"_s);
}

QString LuckyWheelItem::FullNameOf(const LuckItem& item)
{
    switch (item.Type) {
    case Types::None: return QString();
    case Types::Letter: return Formatted(Trans::LuckyWheel::ItemFullNameLetterFormat, item.Value);
    case Types::Multiplier: return Formatted(Trans::LuckyWheel::ItemFullNameMultiplierFormat, item.Value);
    case Types::Star: return Formatted(Trans::LuckyWheel::ItemFullNameStarFormat, item.Value);
    }
    throw Common::Error(u"ERROR-7999"_s);
}

void LuckyWheelItem::Set(const LuckItem& prize)
{
    item = prize;
    textForImage = ImageTextOf(prize);
    textTitle = TitleOf(prize);
    Q_EMIT changed();
}

// Returns a role name, not a colour.
QString LuckyWheelItem::TextForImageRole() const
{
    return item.Type == Types::Star ? u"LuckyWheelColorI"_s : u"LuckyWheelColor"_s;
}

} // namespace Quibblix::Windows::Wheel
