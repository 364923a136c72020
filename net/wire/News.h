/*
 * Holds one news item and the table that ties its age in days, picture name and text to the JSON
 * keys D, S and T.
 */
#pragma once

#include "net/wire/WireTable.h"

#include <QString>

namespace Quibblix::Common {

struct News {
    qint32 DaysOld = 0;
    // The picture shown with the news.
    QString SpriteName;
    QString Text;
};

} // namespace Quibblix::Common

namespace Quibblix::Wire {

template <>
struct WireTable<Common::News> {
    using R = Common::News;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("D", &R::DaysOld, 1),
        Member("S", &R::SpriteName, 2),
        Member("T", &R::Text, 3),
    };
};

} // namespace Quibblix::Wire
