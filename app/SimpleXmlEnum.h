#pragma once

#include <QStringList>

namespace Quibblix::App::SimpleXml {

// The member names of an enumeration whose values run from 0 without gaps, in value order.
// The XML dialect writes enumerations by name; every enumeration it stores specialises this.
template <typename T>
QStringList EnumMemberNames();

} // namespace Quibblix::App::SimpleXml
