#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quibblix::Server {

// The raw request target split on "/" before each segment is percent-decoded, so that an encoded
// "%2F" stays inside its segment. Empty segments (a doubled or trailing slash) are dropped, "+" is
// a plus, and a query ("?...") is not part of the path. None when an escape is not two hex digits.
std::optional<std::vector<std::string>> SplitPath(std::string_view target);

// The first raw segment of a target: the operation's name, without decoding anything else.
std::string_view RawPathName(std::string_view target);

} // namespace Quibblix::Server
