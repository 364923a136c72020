// Any byte sequence must end in nodes or in the reader's own error, never in a crash or a hang.
#include "app/Settings.h"
#include "app/SimpleXmlReader.h"
#include "common/Error.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;
using Quibblix::App::Settings;
using Quibblix::App::SimpleXml::SimpleXmlReader;
using Quibblix::Common::Languages;

namespace {

// Swallows the reader's own error type alone; any other exception escapes and ends the run as a
// finding.
template <typename Read>
void Try(const Read& read)
{
    try {
        read();
    } catch (const Quibblix::Common::Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    SimpleXmlReader reader(buffer);
    // An error from reading a node, its path or its "Key" attribute ends the whole loop and skips
    // VerifyAndClose.
    Try([&] {
        while (!reader.ReadNextNode().isEmpty()) {
            (void)reader.XmlNodePath();
            (void)reader.GetAttribute(u"Key"_s, QString());
            // Each typed read has its own Try, so a value that does not convert does not stop the
            // other reads or the nodes that follow.
            Try([&] { (void)reader.GetAttributeInt(u"SkinIndex"_s); });
            Try([&] { (void)reader.GetAttributeBool(u"All"_s, true); });
            Try([&] { (void)reader.GetAttributeEnum<Settings::LetterLayouts>(u"LetterLayout"_s); });
            Try([&] { (void)reader.GetAttributeEnum<Languages>(u"Language"_s); });
        }
        reader.VerifyAndClose();
    });
    // Reached after a clean end, when VerifyAndClose has already run, and after an error, so
    // closing is exercised in both states.
    reader.Close();
    return 0;
}
