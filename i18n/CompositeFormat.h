#pragma once

#include <QString>
#include <QStringView>
#include <QVariantList>
#include <optional>

namespace Quibblix::I18n {

// Fills the placeholders of a translated text: "{0}", "{1,5}" (right-aligned in 5 places, -5 left),
// "{2:00}" (a number rounded to an integer of at least two digits; texts ignore the format); "{{" and
// "}}" stand for single braces. Booleans print as "True" and "False". None when a placeholder has no
// argument, a brace is malformed or a number's format is not made of zeros, so that callers can fall
// back to the unformatted text.
std::optional<QString> CompositeFormat(QStringView format, const QVariantList& arguments);

} // namespace Quibblix::I18n
