#pragma once

#include <QString>
#include <stdexcept>

namespace Quibblix::Common {

// Programming and data errors: the message is a fixed code such as "ERROR-3658", sometimes
// followed by details. Callers that can meet one catch it at their boundary and log it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}

    const QString& Message() const noexcept { return text; }

private:
    QString text;
};

} // namespace Quibblix::Common
