#pragma once

#include <QString>
#include <stdexcept>

namespace Quibblix::WordNetGen {

// A source that cannot be read or a result that cannot be written: the build stops with its text.
class GenerationError : public std::runtime_error {
public:
    explicit GenerationError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

} // namespace Quibblix::WordNetGen
