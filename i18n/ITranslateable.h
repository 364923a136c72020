#pragma once

#include <QObject>

namespace Quibblix::I18n {

// An element that shows something in the current language and can show it again after a change.
class ITranslateable {
public:
    virtual ~ITranslateable() = default;
    virtual void Refresh() = 0;
};

} // namespace Quibblix::I18n

Q_DECLARE_INTERFACE(Quibblix::I18n::ITranslateable, "Quibblix.I18n.ITranslateable")
