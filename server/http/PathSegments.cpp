/*
 * Cuts the path out of a request target, splits it and decodes its escapes. SplitPath yields the
 * segments as decoded copies, while RawPathName yields a view into the target, whose text must
 * outlive it. For "/a/b%2Fc?d=1" the former gives "a" and "b/c", the latter "a".
 */
#include "server/http/PathSegments.h"

#include "net/wire/HexDigit.h"

namespace Quibblix::Server {

namespace {

std::string_view PathPart(std::string_view target)
{
    return target.substr(0, target.find('?'));
}

std::optional<std::string> PercentDecoded(std::string_view raw)
{
    std::string decoded;
    decoded.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            decoded += raw[i];
            continue;
        }
        // Both digits must be there: in "%4" i + 2 equals the size, so the text is refused.
        if (i + 2 >= raw.size())
            return std::nullopt;
        const int high = Wire::HexValue(raw[i + 1]);
        const int low = Wire::HexValue(raw[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, an "A". Values up to 255 become raw bytes, whatever the
        // encoding.
        decoded += char(high * 16 + low);
        i += 2;
    }
    return decoded;
}

} // namespace

std::optional<std::vector<std::string>> SplitPath(std::string_view target)
{
    const std::string_view path = PathPart(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start) {
            auto segment = PercentDecoded(path.substr(start, end - start));
            if (!segment)
                return std::nullopt;
            segments.push_back(std::move(*segment));
        }
        // After the last segment this is one past the size, which ends the loop.
        start = end + 1;
    }
    return segments;
}

std::string_view RawPathName(std::string_view target)
{
    std::string_view path = PathPart(target);
    const std::size_t start = path.find_first_not_of('/');
    if (start == std::string_view::npos)
        return {};
    path.remove_prefix(start);
    return path.substr(0, path.find('/'));
}

} // namespace Quibblix::Server
