/*
 * Drives SimpleXmlReader over short texts and pins its node walk, its attribute conversions and
 * the exact wording of its errors. Malformed texts go through ReadAllError, which reads to the end
 * and returns the message; the other error and walking tests wrap the text in Reader and call it
 * step by step. Errors in the structure carry line, position and path, so a change in how
 * characters are consumed shows up as a changed number.
 */
#include "XmlTestSupport.h"
#include "app/Settings.h"
#include "app/SimpleXmlReader.h"
#include "support/ErrorOf.h"

#include <QBuffer>
#include <memory>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::Test::ErrorOf;
using Quibblix::App::Settings;
using Quibblix::App::SimpleXml::SimpleXmlReader;
using Quibblix::Test::ReadAllError;

namespace {

struct Reader {
    explicit Reader(const QByteArray& content) : buffer(Opened(content)), xml(*buffer) {}
    static std::unique_ptr<QBuffer> Opened(const QByteArray& content)
    {
        auto buffer = std::make_unique<QBuffer>();
        // setData has no effect on an open QBuffer, so the data goes in first.
        buffer->setData(content);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    // Must stay above xml: members are initialised in this order, and the reader needs the open
    // buffer from its construction to its destruction.
    std::unique_ptr<QBuffer> buffer;
    SimpleXmlReader xml;
};

struct MalformedCase {
    const char* content;
    const char* message;
};

void PrintTo(const MalformedCase& malformed, std::ostream* out) { *out << malformed.content; }

class MalformedFile : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedFile, FailsWithTheReadersMessage)
{
    EXPECT_EQ(ReadAllError(GetParam().content), QString::fromUtf8(GetParam().message)) << GetParam().content;
}

// The path is the open nodes joined by slashes, one more slash, then the last name read. When a
// closing a arrives while a and b are open, the last name is /a and the path a/b//a. On the first
// line pos counts the characters read; after a line break it starts at 1, so the 11 characters of
// the unfinished b line give 12. A name stops at an underscore, hyphen, dot or colon, which is why
// my_node is reported as my.
INSTANTIATE_TEST_SUITE_P(
    Reader, MalformedFile,
    testing::Values(
        MalformedCase{"<a>", "Unexpected EOF. at line: 1, pos: 3, xml-path: 'a/'"},
        MalformedCase{"<?xml version=\"1.0\"?>\r\n<a>\r\n   <b x=\"1\"",
                      "Unexpected EOF. at line: 3, pos: 12, xml-path: 'a/b/b'"},
        MalformedCase{"<a x=\"1", "Unexpected EOF. at line: 1, pos: 7, xml-path: 'a/a'"},
        MalformedCase{"<a><b></a>", "Unexpected closing node: </a> at line: 1, pos: 10, xml-path: 'a/b//a'"},
        MalformedCase{"</a>", "Unexpected closing node: </a> at line: 1, pos: 4, xml-path: '//a'"},
        MalformedCase{"<a><!-- note --></a>", "Empty NodeName at line: 1, pos: 4, xml-path: 'a/'"},
        MalformedCase{"<my_node />", "Empty NodeName at line: 1, pos: 3, xml-path: 'my/my'"},
        MalformedCase{"<my-node />", "Empty NodeName at line: 1, pos: 3, xml-path: 'my/my'"},
        MalformedCase{"<my.node />", "Empty NodeName at line: 1, pos: 3, xml-path: 'my/my'"},
        MalformedCase{"<my:node />", "Empty NodeName at line: 1, pos: 3, xml-path: 'my/my'"},
        MalformedCase{"<1a />", "Invalid Literal name. at line: 1, pos: 3, xml-path: '/'"},
        MalformedCase{"<a/b />", "Invalid literal name. at line: 1, pos: 4, xml-path: '/'"},
        MalformedCase{"<a \"x\" />", "Forbidden char found: '\"' at line: 1, pos: 4, xml-path: 'a/a'"},
        MalformedCase{"<a x=\"1<2\" />", "Forbidden char found: '<' at line: 1, pos: 8, xml-path: 'a/a'"},
        MalformedCase{"<a x=\"it's\" />", "Forbidden char found: ''' at line: 1, pos: 9, xml-path: 'a/a'"},
        MalformedCase{"<a x=\"&nbsp;\" />", "Invalid htmlEncoded char at line: 1, pos: 8, xml-path: 'a/a'"},
        MalformedCase{"<a x=\"&#xB;\" />", "Invalid htmlEncoded char at line: 1, pos: 10, xml-path: 'a/a'"},
        MalformedCase{"<a x='1' />", "Unexpected EOF. at line: 1, pos: 11, xml-path: 'a/a'"}));

TEST(Reader, AcceptsWhatItsWriterNeverWritesButCanSkip)
{
    EXPECT_EQ(ReadAllError(""), u""_s);
    EXPECT_EQ(ReadAllError("<?xml version=\"1.0\"?>"), u""_s);
    EXPECT_EQ(ReadAllError("\xef\xbb\xbf<a>ignored text<b /></a>trailing"), u""_s);
}

TEST(Reader, VerifyAndCloseReportsNodesLeftOpen)
{
    Reader reader("<Settings>\r\n   <X />\r\n");
    reader.xml.FindNode(u"Settings"_s);
    EXPECT_EQ(ErrorOf([&] { reader.xml.VerifyAndClose(); }),
              u"EOF reached, but no closing nodes found for some nodes. at line: 3, pos: 1, xml-path: 'Settings/X'"_s);
}

TEST(Reader, FindNodeReportsAMissingNode)
{
    Reader reader("<Other />");
    EXPECT_EQ(ErrorOf([&] { reader.xml.FindNode(u"Settings"_s); }),
              u"Xml-node not found: 'Settings' at line: 1, pos: 9, xml-path: '/'"_s);
}

TEST(Reader, WalksNodesWithTheirNamesAndPaths)
{
    Reader reader("<a>\n<b x=\"1\">\n<c />\n</b>\n</a>");
    EXPECT_EQ(reader.xml.ReadNextNode(), u"a"_s);
    EXPECT_TRUE(reader.xml.LastNodeCanHaveChildren());
    EXPECT_EQ(reader.xml.ReadNextNode(), u"b"_s);
    // b is open and also the last name read, so it appears twice; the self-closing c below is not
    // opened and appears once.
    EXPECT_EQ(reader.xml.XmlNodePath(), u"a/b/b"_s);
    EXPECT_EQ(reader.xml.ReadNextNode(), u"c"_s);
    EXPECT_FALSE(reader.xml.LastNodeCanHaveChildren());
    EXPECT_EQ(reader.xml.XmlNodePath(), u"a/b/c"_s);
    // A closing node is returned like the others, with a leading slash, and cannot have children.
    EXPECT_EQ(reader.xml.ReadNextNode(), u"/b"_s);
    EXPECT_FALSE(reader.xml.LastNodeCanHaveChildren());
    EXPECT_EQ(reader.xml.ReadNextNode(), u"/a"_s);
    EXPECT_EQ(reader.xml.ReadNextNode(), u""_s);
    EXPECT_EQ(reader.xml.NodeName(), u""_s);
}

TEST(Reader, AttributesFollowTheFileAndTheDefaults)
{
    Reader reader("<a x=\"1\" x=\"2\" t=\"False\" f=\"0\" e=\"\" n=\" -12\" big=\"99999999999\" l=\"Grid\" l2=\"1\""
                  " l3=\"grid\" l4=\"7\" />");
    reader.xml.ReadNextNode();
    // The first of two equal names wins, and case matters, so X falls back to the default.
    EXPECT_EQ(reader.xml.GetAttribute(u"x"_s, u"d"_s), u"1"_s);
    EXPECT_EQ(reader.xml.GetAttribute(u"X"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(reader.xml.GetAttributeInt(u"n"_s), -12);
    EXPECT_EQ(reader.xml.GetAttributeInt(u"missing"_s, 5), 5);
    // The word False reads as true; the 0 of f reads as false.
    EXPECT_TRUE(reader.xml.GetAttributeBool(u"t"_s));
    EXPECT_FALSE(reader.xml.GetAttributeBool(u"f"_s));
    EXPECT_FALSE(reader.xml.GetAttributeBool(u"missing"_s, false));
    EXPECT_EQ(reader.xml.GetAttributeEnum<Settings::LetterLayouts>(u"l"_s), Settings::LetterLayouts::Grid);
    // Enums are accepted by member name or by number, here 1 for Grid; further down, grid fails on
    // its case and 7 because no member has that value.
    EXPECT_EQ(reader.xml.GetAttributeEnum<Settings::LetterLayouts>(u"l2"_s), Settings::LetterLayouts::Grid);
    EXPECT_EQ(reader.xml.GetAttributeEnum(u"missing"_s, std::optional(Settings::LetterLayouts::Line)),
              Settings::LetterLayouts::Line);

    // Without a default, a missing attribute is an error at the reader's position: the node is 98
    // characters long and self-closing, so nothing is open and the path is /a.
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeInt(u"missing"_s); }),
              u"Attribute missing: 'missing' at line: 1, pos: 98, xml-path: '/a'"_s);
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeBool(u"missing"_s); }),
              u"Attribute missing: 'missing' at line: 1, pos: 98, xml-path: '/a'"_s);
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeEnum<Settings::LetterLayouts>(u"missing"_s); }),
              u"Attribute missing: 'missing' at line: 1, pos: 98, xml-path: '/a'"_s);
    // A value that is present but unusable is reported by attribute name, without a position.
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeInt(u"t"_s); }), u"Attribute 't' is not an integer: 'False'"_s);
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeInt(u"big"_s); }),
              u"Attribute 'big' is not an integer: '99999999999'"_s);
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeBool(u"e"_s); }), u"Attribute 'e' is empty"_s);
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeEnum<Settings::LetterLayouts>(u"l3"_s); }),
              u"Attribute 'l3' has no member named 'grid'"_s);
    EXPECT_EQ(ErrorOf([&] { reader.xml.GetAttributeEnum<Settings::LetterLayouts>(u"l4"_s); }),
              u"Attribute 'l4' has no member named '7'"_s);
}

TEST(Reader, ForgetsAttributesAtTheNextNode)
{
    Reader reader("<a x=\"1\"><b /></a>");
    reader.xml.ReadNextNode();
    // Moving on to b drops what was read for a, so attributes must be fetched before the next
    // ReadNextNode.
    reader.xml.ReadNextNode();
    EXPECT_EQ(reader.xml.GetAttribute(u"x"_s, u"none"_s), u"none"_s);
}

} // namespace
