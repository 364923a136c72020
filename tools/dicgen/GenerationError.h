#pragma once

#include <QString>
#include <stdexcept>

namespace Quibblix::DicGen {

// A source that the generator cannot use; the message is for the maintainer running the build.
class GenerationError : public std::runtime_error {
public:
    explicit GenerationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace Quibblix::DicGen
