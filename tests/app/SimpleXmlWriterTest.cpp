/*
 * Pins the exact bytes SimpleXmlWriter produces and what becomes of a file when writing is
 * abandoned. The layout tests pass a small function to Written, which runs it on a writer over a
 * memory buffer. The order of calls matters: an attribute goes to the node started last and must
 * be written before that node ends. One test reads the output back with SimpleXmlReader, so the
 * escapes of both sides have to agree.
 */
#include "XmlTestSupport.h"
#include "app/Settings.h"
#include "app/SimpleXmlReader.h"
#include "app/SimpleXmlWriter.h"
#include "common/Error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::App::Settings;
using Quibblix::App::SimpleXml::LineEndings;
using Quibblix::App::SimpleXml::SimpleXmlReader;
using Quibblix::App::SimpleXml::SimpleXmlWriter;
using Quibblix::Common::Error;

namespace {

QByteArray Written(const std::function<void(SimpleXmlWriter&)>& write, LineEndings lineEndings = LineEndings::Windows_CR_LF,
                   int indentation = 3)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SimpleXmlWriter writer(buffer, QStringConverter::Utf8, lineEndings, indentation);
    write(writer);
    // Close also ends the nodes left open, so the buffer is complete just after this call and the
    // functions passed in need not match each start with an end.
    writer.Close();
    return buffer.data();
}

const QByteArray BOM = "\xef\xbb\xbf";
// Built from BOM during static initialisation, so BOM has to stay above it.
const QByteArray DECLARATION = BOM + "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

TEST(Writer, LaysNodesOutOnePerLineAndClosesThemAtTheirDepth)
{
    const QByteArray written = Written([](SimpleXmlWriter& writer) {
        writer.WriteStartDocument();
        writer.WriteStartNode(u"A"_s);
        writer.WriteAttribute(u"x"_s, 1);
        writer.WriteStartNode(u"B"_s);
        // B got no content and becomes self-closing; C gets a child and needs an end tag. D lies
        // two levels deep and is indented by 2 times 3 blanks.
        writer.WriteEndNode();
        writer.WriteStartNode(u"C"_s);
        writer.WriteStartNode(u"D"_s);
        writer.WriteAttribute(u"y"_s, true);
        writer.WriteAttribute(u"z"_s, false);
    });
    EXPECT_EQ(written, DECLARATION + "\r\n<A x=\"1\">\r\n   <B />\r\n   <C>\r\n      <D y=\"1\" z=\"0\" />\r\n   </C>\r\n</A>");
}

TEST(Writer, UsesTheChosenLineEndingAndIndentation)
{
    const auto write = [](SimpleXmlWriter& writer) {
        writer.WriteStartNode(u"A"_s);
        writer.WriteStartNode(u"B"_s);
    };
    // Without WriteStartDocument there is a byte order mark but no declaration, and the first node
    // still begins on a new line.
    EXPECT_EQ(Written(write, LineEndings::Unix_LF, 2), BOM + "\n<A>\n  <B />\n</A>");
    EXPECT_EQ(Written(write, LineEndings::Mac_CR, 1), BOM + "\r<A>\r <B />\r</A>");
    // Indentation 0 drops the line breaks too, although Unix_LF is chosen.
    EXPECT_EQ(Written(write, LineEndings::Unix_LF, 0), BOM + "<A><B /></A>");
}

TEST(Writer, WritesEachKindOfValue)
{
    const QByteArray written = Written([](SimpleXmlWriter& writer) {
        writer.WriteStartNode(u"A"_s);
        writer.WriteAttribute(u"null"_s, QString());
        // The false switches escaping off, so the caller must pass text that is fit for an
        // attribute; SimpleXmlReader rejects a bare less-than sign.
        writer.WriteAttribute(u"raw"_s, u"a<b"_s, false);
        writer.WriteAttribute(u"char"_s, QChar(u'&'));
        writer.WriteAttribute(u"byte"_s, quint8(255));
        // Comes out as the short text of a float, not as the longer decimal that 0.1f has when
        // widened to double.
        writer.WriteAttribute(u"float"_s, 0.1f);
        writer.WriteAttribute(u"double"_s, -2.5);
        writer.WriteAttribute(u"enum"_s, Settings::LetterLayouts::Grid);
    }, LineEndings::Unix_LF, 0);
    EXPECT_EQ(written, BOM + "<A null=\"\" raw=\"a<b\" char=\"&amp;\" byte=\"255\" float=\"0.1\" double=\"-2.5\" enum=\"Grid\" />");
}

TEST(Writer, EscapedTextSurvivesAReadBack)
{
    const QString text = u"\"Tom & Jerry's\" <b>\r\nnext\nline\rend ✓ ★"_s;
    const QByteArray written = Written([&](SimpleXmlWriter& writer) {
        writer.WriteStartNode(u"A"_s);
        writer.WriteAttribute(u"t"_s, text);
    });
    // Line breaks inside a value become character references, so CR LF, LF and CR each come back
    // just as they were.
    EXPECT_TRUE(written.contains("&quot;Tom &amp; Jerry&apos;s&quot; &lt;b&gt;&#xD;&#xA;next&#xA;line&#xD;end"));
    QBuffer buffer;
    buffer.setData(written);
    buffer.open(QIODevice::ReadOnly);
    SimpleXmlReader reader(buffer);
    EXPECT_EQ(reader.ReadNextNode(), u"A"_s);
    EXPECT_EQ(reader.GetAttribute(u"t"_s, QString()), text);
}

TEST(Writer, RaisesBadStateForCallsOutOfOrder)
{
    const std::vector<std::function<void(SimpleXmlWriter&)>> misuses = {
        [](SimpleXmlWriter& writer) { writer.WriteAttribute(u"x"_s, 1); },
        [](SimpleXmlWriter& writer) { writer.WriteEndNode(); },
        [](SimpleXmlWriter& writer) {
            writer.WriteStartNode(u"A"_s);
            writer.WriteStartNode(u"B"_s);
            writer.WriteEndNode();
            // B has been written as a child, so the start tag of A is finished and can take no
            // more attributes.
            writer.WriteAttribute(u"x"_s, 1);
        },
        [](SimpleXmlWriter& writer) {
            writer.WriteStartNode(u"A"_s);
            writer.WriteEndNode();
            writer.WriteAttribute(u"x"_s, 1);
        },
    };
    for (size_t i = 0; i < misuses.size(); ++i) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        SimpleXmlWriter writer(buffer, QStringConverter::Utf8, LineEndings::Unix_LF, 3);
        try {
            misuses[i](writer);
            ADD_FAILURE() << "misuse " << i << " was accepted";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"Bad State for this operation."_s) << "misuse " << i;
        }
    }
}

TEST(Writer, AnAbandonedFileWriteLeavesTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"a.xml"_s);
    {
        SimpleXmlWriter writer(path, QStringConverter::Utf8, LineEndings::Unix_LF, 3);
        writer.WriteStartNode(u"Old"_s);
        writer.Close();
    }
    {
        // Goes out of scope without Close, which discards the new text; Close is what puts it in
        // place of the old file.
        SimpleXmlWriter writer(path, QStringConverter::Utf8, LineEndings::Unix_LF, 3);
        writer.WriteStartNode(u"New"_s);
        writer.WriteAttribute(u"half"_s, u"written"_s);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), BOM + "\n<Old />");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"a.xml"_s});
}

} // namespace
