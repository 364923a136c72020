/*
 * Writes XML front to back without building a document in memory. WriteStartNode leaves its tag
 * unfinished so that attributes can follow; the next WriteStartNode or WriteEndNode completes it,
 * guided by attributesAllowed and the stack of open nodes. A file target is a QSaveFile, so the
 * old file is not replaced until Close commits, while a device target receives the bytes directly.
 */
#include "app/SimpleXmlWriter.h"

#include "common/Error.h"

#include <QLocale>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace Quibblix::App::SimpleXml {

using Common::Error;

const QString SimpleXmlWriter::BAD_STATE_MESSAGE = u"Bad State for this operation."_s;

namespace {

QString LineEndingText(LineEndings lineEndings)
{
    switch (lineEndings) {
    case LineEndings::Windows_CR_LF: return u"\r\n"_s;
    case LineEndings::Unix_LF: return u"\n"_s;
    case LineEndings::Mac_CR: return u"\r"_s;
    }
    throw Error(u"Line ending not implemented: %1"_s.arg(static_cast<int>(lineEndings)));
}

} // namespace

// Works character by character, so an ampersand it has produced is not encoded again: a&b becomes
// a&amp;b. Line breaks are written as references because XML parsers turn raw ones in attributes
// into spaces.
QString HtmlEncode(const QString& text)
{
    QString encoded;
    encoded.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\n': encoded += u"&#xA;"; break;
        case '\r': encoded += u"&#xD;"; break;
        case '"': encoded += u"&quot;"; break;
        case '&': encoded += u"&amp;"; break;
        case '\'': encoded += u"&apos;"; break;
        case '<': encoded += u"&lt;"; break;
        case '>': encoded += u"&gt;"; break;
        default: encoded += c;
        }
    }
    return encoded;
}

SimpleXmlWriter::SimpleXmlWriter(const QString& fileName, QStringConverter::Encoding encoding,
                                 LineEndings lineEndings, int indentationSpaceCount)
    : SimpleXmlWriter(std::make_unique<QSaveFile>(fileName), nullptr, encoding, lineEndings, indentationSpaceCount)
{
    if (!saveFile->open(QIODevice::WriteOnly))
        throw Error(u"Cannot write '%1': %2"_s.arg(fileName, saveFile->errorString()));
}

SimpleXmlWriter::SimpleXmlWriter(QIODevice& device, QStringConverter::Encoding encoding, LineEndings lineEndings,
                                 int indentationSpaceCount)
    : SimpleXmlWriter(nullptr, &device, encoding, lineEndings, indentationSpaceCount)
{
}

// Callers pass either a file or a device and leave the other null. The device is taken from the
// member saveFile, since the parameter is empty after the move; saveFile therefore has to be
// declared before device.
SimpleXmlWriter::SimpleXmlWriter(std::unique_ptr<QSaveFile> file, QIODevice* target,
                                 QStringConverter::Encoding encoding, LineEndings lineEndings,
                                 int indentationSpaceCount)
    : saveFile(std::move(file)),
      device(target ? target : saveFile.get()),
      encoder(encoding, QStringConverter::Flag::WriteBom),
      indentationSpaceCount(qMax(0, indentationSpaceCount)),
      encodingHeaderName(QString::fromLatin1(QStringConverter::nameForEncoding(encoding)).toLower()),
      lineEnding(LineEndingText(lineEndings))
{
}

// Without Close the temporary file of a file target is dropped and the old file stays.
SimpleXmlWriter::~SimpleXmlWriter() = default;

void SimpleXmlWriter::Write(const QString& text)
{
    // The encoder is kept across calls, which puts the byte order mark before the first text only.
    const QByteArray bytes = encoder.encode(text);
    if (device->write(bytes) != bytes.size())
        throw Error(u"Cannot write the file: %1"_s.arg(device->errorString()));
}

void SimpleXmlWriter::CheckState(bool ok) const
{
    if (!ok)
        throw Error(BAD_STATE_MESSAGE);
}

// Gives the line break plus indentation for a depth, built once and kept. With three spaces per
// level, depth 2 gives the line ending and six spaces. A space count of 0 leaves out the line
// break too, so the nodes follow each other on one line.
const QString& SimpleXmlWriter::Indentation(qsizetype depth)
{
    while (indentOnDepth.size() <= depth) {
        const qsizetype d = indentOnDepth.size();
        indentOnDepth.append(indentationSpaceCount == 0 ? QString()
                                                        : lineEnding + QString(d * indentationSpaceCount, u' '));
    }
    return indentOnDepth[depth];
}

void SimpleXmlWriter::WriteStartDocument()
{
    Write(u"<?xml version=\"1.0\" encoding=\"%1\"?>"_s.arg(encodingHeaderName));
}

void SimpleXmlWriter::WriteStartNode(const QString& name)
{
    CheckState(!innerTextWritten);
    if (attributesAllowed)
        Write(u">"_s);
    Write(Indentation(openNodes.size()) + u'<' + name);
    openNodes.append(name);
    attributesAllowed = true;
}

void SimpleXmlWriter::WriteRawAttribute(const QString& name, const QString& value)
{
    CheckState(attributesAllowed && !openNodes.isEmpty() && !innerTextWritten);
    Write(u" "_s + name + u"=\""_s + value + u"\""_s);
}

void SimpleXmlWriter::WriteAttribute(const QString& name, const QString& value, bool htmlEncodingEnabled)
{
    WriteRawAttribute(name, htmlEncodingEnabled ? HtmlEncode(value) : value);
}

void SimpleXmlWriter::WriteAttribute(const QString& name, QChar value) { WriteRawAttribute(name, HtmlEncode(value)); }

void SimpleXmlWriter::WriteAttribute(const QString& name, bool value) { WriteRawAttribute(name, value ? u"1"_s : u"0"_s); }

void SimpleXmlWriter::WriteAttribute(const QString& name, int value) { WriteRawAttribute(name, QString::number(value)); }

void SimpleXmlWriter::WriteAttribute(const QString& name, quint8 value) { WriteRawAttribute(name, QString::number(value)); }

void SimpleXmlWriter::WriteAttribute(const QString& name, float value)
{
    // The shortest text that reads back as the same float, not as the same double.
    QString text;
    // Nine significant digits suffice for every finite float, and fewer often do: 0.1f already
    // stops at "0.1". NaN equals nothing, so it runs through all precisions and still leaves its
    // text.
    for (int precision = 1; precision <= 9; ++precision) {
        text = QString::number(value, 'g', precision);
        if (text.toFloat() == value)
            break;
    }
    WriteRawAttribute(name, text);
}

void SimpleXmlWriter::WriteAttribute(const QString& name, double value)
{
    WriteRawAttribute(name, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void SimpleXmlWriter::WriteEndNode()
{
    CheckState(!openNodes.isEmpty());
    const QString name = openNodes.takeLast();
    // Nothing was written inside the node, so it closes itself. The reader needs the space: it
    // would take "Entry/" for a name.
    if (attributesAllowed)
        Write(u" />"_s);
    else
        Write((innerTextWritten ? QString() : Indentation(openNodes.size())) + u"</"_s + name + u">"_s);
    // The parent's own tag was completed when this child started, so the parent takes no
    // attributes from here on.
    attributesAllowed = false;
}

void SimpleXmlWriter::WriteEndDocument()
{
    while (!openNodes.isEmpty())
        WriteEndNode();
}

void SimpleXmlWriter::Close()
{
    // Nodes the caller left open are closed before the commit puts the file in place. A device
    // target is not closed here; that stays with its owner.
    WriteEndDocument();
    if (saveFile && !saveFile->commit())
        throw Error(u"Cannot write '%1': %2"_s.arg(saveFile->fileName(), saveFile->errorString()));
}

} // namespace Quibblix::App::SimpleXml
