#include "server/http/PathParameters.h"

#include <QStringDecoder>
#include <charconv>

namespace Quibblix::Server {

namespace {

template <class Integer>
bool ReadInteger(std::string_view text, Integer& value)
{
    // from_chars alone would accept "-" before nothing and nothing else; a "+" or a space it refuses.
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The values 0 to 3 that both enumerations of the path have.
template <class Enum>
bool ReadSmallEnum(std::string_view text, Enum& value)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '3')
        return false;
    value = Enum(text[0] - '0');
    return true;
}

} // namespace

bool ReadPathParameter(std::string_view text, QString& value)
{
    // A leading byte-order mark stays a character: skipped, it could empty a segment that the
    // split guarantees is not empty.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    value = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

bool ReadPathParameter(std::string_view text, qint32& value)
{
    return ReadInteger(text, value);
}

bool ReadPathParameter(std::string_view text, qint64& value)
{
    return ReadInteger(text, value);
}

bool ReadPathParameter(std::string_view text, Common::Languages& value)
{
    static_assert(Common::LANGUAGE_COUNT == 4);
    return ReadSmallEnum(text, value);
}

bool ReadPathParameter(std::string_view text, Common::ClientOSs& value)
{
    static_assert(int(Common::ClientOSs::IOS) == 3);
    return ReadSmallEnum(text, value);
}

bool ReadPathParameter(std::string_view text, bool& value)
{
    if (text != "1" && text != "0")
        return false;
    value = text == "1";
    return true;
}

} // namespace Quibblix::Server
