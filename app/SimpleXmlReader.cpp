/*
 * Decodes the whole input on opening and then walks forward through it one node at a time.
 * ReadNextNode skips to the next '<' and lets ReadNode store the name and attributes, which the
 * attribute getters search until the next node is read. Scanning goes through ReadChar, with one
 * character of push-back shared by UnreadChar and PeekChar. The list of open nodes checks the
 * nesting and decides whether reaching the end of the text is an error.
 */
#include "app/SimpleXmlReader.h"

#include "common/Error.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace Quibblix::App::SimpleXml {

using Common::Error;

SimpleXmlReader::SimpleXmlReader(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Cannot read '%1': %2"_s.arg(fileName, file.errorString()));
    Open(file.readAll());
}

SimpleXmlReader::SimpleXmlReader(QIODevice& device)
{
    Open(device.readAll());
}

void SimpleXmlReader::Open(const QByteArray& content)
{
    // The encoding is taken from a byte order mark; input without one is read as UTF-8.
    QStringDecoder decoder(QStringConverter::encodingForData(content).value_or(QStringConverter::Utf8));
    text = decoder.decode(content);
    QChar c;
    do
        c = ReadChar();
    while (!eof && c != u'<');
    if (eof)
        return;
    // A declaration is skipped. Any other '<' already belongs to the first node and is pushed back
    // so that ReadNextNode finds it.
    if (PeekChar() == u'?')
        SkipThrough(u'>');
    else
        UnreadChar();
}

void SimpleXmlReader::Fail(const QString& message) const
{
    throw Error(u"%1 at line: %2, pos: %3, xml-path: '%4'"_s.arg(message).arg(lineIndex).arg(columnIndex).arg(
        XmlNodePath()));
}

QChar SimpleXmlReader::ReadChar()
{
    if (unreaded) {
        unreaded = false;
        ++columnIndex;
        return lastChar;
    }
    if (position >= text.size()) {
        eof = true;
        // With a node still open the end of the text raises, so loops inside a node cannot run on
        // forever. Otherwise the caller gets a zero character and has to look at eof.
        if (!openNodes.isEmpty())
            Fail(u"Unexpected EOF."_s);
        lastChar = QChar(0);
        return lastChar;
    }
    const QChar previous = position > 0 ? text[position - 1] : QChar(0);
    const QChar c = text[position++];
    ++columnIndex;
    // CR LF counts as one line, at the CR; a CR or LF on its own counts as well.
    if (c == u'\r' || (c == u'\n' && previous != u'\r')) {
        ++lineIndex;
        columnIndex = 0;
    }
    lastChar = c;
    return c;
}

void SimpleXmlReader::UnreadChar()
{
    // Only lastChar is remembered, so a second push-back before the next read cannot be honoured.
    if (unreaded)
        Fail(u"Can't unread char twice"_s);
    unreaded = true;
    --columnIndex;
}

// Sets eof at the end of the text but does not raise there, unlike ReadChar, even with nodes open.
// VerifyAndClose relies on this to give its own message.
QChar SimpleXmlReader::PeekChar()
{
    if (unreaded)
        return lastChar;
    if (position >= text.size()) {
        eof = true;
        return QChar(0);
    }
    return text[position];
}

void SimpleXmlReader::SkipWhitespace()
{
    while (PeekChar().isSpace())
        ReadChar();
}

void SimpleXmlReader::SkipThrough(QChar end)
{
    QChar c;
    do
        c = ReadChar();
    while (!eof && c != end);
}

QString SimpleXmlReader::ReadNextNode()
{
    lastNodeNameAndAttributes.clear();
    QChar c;
    do
        c = ReadChar();
    while (!eof && c != u'<');
    if (eof)
        return QString();
    UnreadChar();
    ReadNode();
    if (eof)
        return QString();
    return NodeName();
}

void SimpleXmlReader::FindNode(const QString& name)
{
    for (;;) {
        const QString node = ReadNextNode();
        if (node == name)
            return;
        if (node.isEmpty())
            Fail(u"Xml-node not found: '%1'"_s.arg(name));
    }
}

QString SimpleXmlReader::ReadLiteralName()
{
    QString name;
    for (;;) {
        const QChar c = ReadChar();
        if (!c.isLetterOrNumber() && c != u'/')
            break;
        name += c;
    }
    UnreadChar();
    if (name.isEmpty())
        Fail(u"Empty NodeName"_s);
    if (!name[0].isLetter() && name[0] != u'/')
        Fail(u"Invalid Literal name."_s);
    // A slash may only lead the name, as in "/Entry". Because '/' is collected as part of the
    // name, "Entry/" fails here, so a self-closing node without attributes needs the space the
    // writer puts before its slash.
    if (name.indexOf(u'/', 1) > 0)
        Fail(u"Invalid literal name."_s);
    return name;
}

void SimpleXmlReader::ReadNode()
{
    if (ReadChar() != u'<')
        Fail(u"Node must be started with '<'"_s);
    const QString name = ReadLiteralName();
    lastNodeNameAndAttributes.append(name);
    lastNodeCanHaveChildren = false;

    if (name.startsWith(u'/')) {
        SkipThrough(u'>');
        // Only as many characters as the closing name has are compared, as the format always did.
        const QStringView closing = QStringView(name).mid(1);
        if (openNodes.isEmpty() || QStringView(openNodes.last()).left(closing.size()) != closing)
            Fail(u"Unexpected closing node: <%1>"_s.arg(name));
        openNodes.removeLast();
        return;
    }

    // Listed as open before its attributes are read, so that the end of the text inside the tag
    // raises.
    openNodes.append(name);
    for (;;) {
        SkipWhitespace();
        const QChar c = ReadChar();
        // A self-closing node is finished at once: no closing node will follow, and
        // lastNodeCanHaveChildren stays false.
        if (c == u'/') {
            SkipThrough(u'>');
            openNodes.removeLast();
            return;
        }
        if (c == u'>') {
            lastNodeCanHaveChildren = true;
            return;
        }
        if (c == u'"' || c == u'&' || c == u'\'' || c == u'<')
            Fail(u"Forbidden char found: '%1'"_s.arg(c));
        UnreadChar();
        const QString attributeName = ReadLiteralName();
        SkipThrough(u'"');
        // Name and value are stored as a pair behind the node name, which FindAttribute counts on:
        // an Entry with Key u1 and Value a is kept as Entry, Key, u1, Value, a.
        lastNodeNameAndAttributes.append(attributeName);
        lastNodeNameAndAttributes.append(ReadValue());
    }
}

QString SimpleXmlReader::ReadValue()
{
    // Not null even when empty: an empty value is there, unlike a missing attribute.
    QString value(0, QChar());
    for (;;) {
        const QChar c = ReadChar();
        if (c == u'"')
            return value;
        if (c == u'\'' || c == u'<' || c == u'>')
            Fail(u"Forbidden char found: '%1'"_s.arg(c));
        value += c == u'&' ? ReadEscapedChar() : c;
    }
}

// Decides by the first characters and skips the rest up to ';': "q" gives a double quote, "am" an
// ampersand, "ap" an apostrophe, "#xA" a line feed. This covers the seven escapes HtmlEncode
// writes; an unknown start raises.
QChar SimpleXmlReader::ReadEscapedChar()
{
    QChar decoded;
    const QChar first = ReadChar();
    if (first == u'l') {
        decoded = u'<';
    } else if (first == u'g') {
        decoded = u'>';
    } else if (first == u'q') {
        decoded = u'"';
    } else if (first == u'a') {
        const QChar second = ReadChar();
        if (second == u'm')
            decoded = u'&';
        else if (second == u'p')
            decoded = u'\'';
    } else if (first == u'#' && ReadChar() == u'x') {
        const QChar code = ReadChar();
        if (code == u'A')
            decoded = u'\n';
        else if (code == u'D')
            decoded = u'\r';
    }
    if (decoded.isNull())
        Fail(u"Invalid htmlEncoded char"_s);
    SkipThrough(u';');
    return decoded;
}

QString SimpleXmlReader::NodeName() const
{
    return lastNodeNameAndAttributes.isEmpty() ? u""_s : lastNodeNameAndAttributes.first();
}

QString SimpleXmlReader::XmlNodePath() const
{
    return openNodes.join(u'/') + u'/' + NodeName();
}

std::optional<QString> SimpleXmlReader::FindAttribute(const QString& name) const
{
    for (qsizetype i = 1; i + 1 < lastNodeNameAndAttributes.size(); i += 2) {
        if (lastNodeNameAndAttributes[i] == name)
            return lastNodeNameAndAttributes[i + 1];
    }
    return std::nullopt;
}

// The default stands in for a missing attribute only. One that is present but empty gives an empty
// string that is not null, a difference FriendPartySettings::AddEntry depends on.
QString SimpleXmlReader::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return FindAttribute(name).value_or(defaultValue);
}

int SimpleXmlReader::GetAttributeInt(const QString& name, std::optional<int> defaultValue) const
{
    const std::optional<QString> value = FindAttribute(name);
    if (!value) {
        if (!defaultValue)
            Fail(u"Attribute missing: '%1'"_s.arg(name));
        return *defaultValue;
    }
    bool ok = false;
    // Text such as "5x" or a number beyond the int range leaves ok false and raises.
    const int number = value->trimmed().toInt(&ok, 10);
    if (!ok)
        throw Error(u"Attribute '%1' is not an integer: '%2'"_s.arg(name, *value));
    return number;
}

bool SimpleXmlReader::GetAttributeBool(const QString& name, std::optional<bool> defaultValue) const
{
    const std::optional<QString> value = FindAttribute(name);
    if (!value) {
        if (!defaultValue)
            Fail(u"Attribute missing: '%1'"_s.arg(name));
        return *defaultValue;
    }
    // Checked first because front() needs at least one character.
    if (value->isEmpty())
        throw Error(u"Attribute '%1' is empty"_s.arg(name));
    return value->front() != u'0';
}

int SimpleXmlReader::GetAttributeEnumIndex(const QString& name, const QStringList& memberNames,
                                           std::optional<int> defaultValue) const
{
    const std::optional<QString> value = FindAttribute(name);
    if (!value) {
        if (!defaultValue)
            Fail(u"Attribute missing: '%1'"_s.arg(name));
        return *defaultValue;
    }
    const QString trimmed = value->trimmed();
    // Names are tried before numbers, so for the letter layouts both "Grid" and "1" give 1.
    qsizetype index = memberNames.indexOf(trimmed);
    if (index < 0) {
        bool isNumber = false;
        index = trimmed.toInt(&isNumber, 10);
        // A number outside the members would later index past the per-member tables.
        if (!isNumber || index < 0 || index >= memberNames.size())
            index = -1;
    }
    if (index < 0)
        throw Error(u"Attribute '%1' has no member named '%2'"_s.arg(name, *value));
    return static_cast<int>(index);
}

void SimpleXmlReader::VerifyAndClose()
{
    try {
        // Reading each remaining node through ReadNode is what checks the tags and their nesting.
        for (;;) {
            SkipWhitespace();
            if (eof || ReadNextNode().isEmpty())
                break;
        }
        if (!openNodes.isEmpty())
            Fail(u"EOF reached, but no closing nodes found for some nodes."_s);
    } catch (...) {
        Close();
        throw;
    }
}

void SimpleXmlReader::Close()
{
    text.clear();
    position = 0;
    eof = true;
}

} // namespace Quibblix::App::SimpleXml
