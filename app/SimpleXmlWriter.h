#pragma once

#include "app/SimpleXmlEnum.h"

#include <QIODevice>
#include <QString>
#include <QStringConverter>
#include <QStringEncoder>
#include <QStringList>
#include <memory>
#include <type_traits>

class QSaveFile;

namespace Quibblix::App::SimpleXml {

enum class LineEndings : int { Windows_CR_LF = 0, Unix_LF = 1, Mac_CR = 2 };

// Writes a file of nodes with attributes in one pass, with fixed indentation and line endings.
// A file target is written to a temporary file that replaces the old one only on Close, so a
// writer that is abandoned half-way (an error, a crash) leaves the previous file as it was.
class SimpleXmlWriter {
public:
    SimpleXmlWriter(const QString& fileName, QStringConverter::Encoding encoding, LineEndings lineEndings,
                    int indentationSpaceCount);
    SimpleXmlWriter(QIODevice& device, QStringConverter::Encoding encoding, LineEndings lineEndings,
                    int indentationSpaceCount);
    ~SimpleXmlWriter();
    SimpleXmlWriter(const SimpleXmlWriter&) = delete;
    SimpleXmlWriter& operator=(const SimpleXmlWriter&) = delete;

    void WriteStartDocument();
    void WriteStartNode(const QString& name);

    // A null text writes an empty value.
    void WriteAttribute(const QString& name, const QString& value, bool htmlEncodingEnabled = true);
    void WriteAttribute(const QString& name, QChar value);
    void WriteAttribute(const QString& name, bool value);
    void WriteAttribute(const QString& name, int value);
    void WriteAttribute(const QString& name, quint8 value);
    void WriteAttribute(const QString& name, float value);
    void WriteAttribute(const QString& name, double value);
    template <typename T>
        requires std::is_enum_v<T>
    void WriteAttribute(const QString& name, T value, bool htmlEncodingEnabled = true)
    {
        WriteAttribute(name, EnumMemberNames<T>().value(static_cast<int>(value), QString::number(static_cast<int>(value))),
                       htmlEncodingEnabled);
    }
    // A character literal would otherwise silently become a bool.
    void WriteAttribute(const QString& name, const char* value) = delete;

    void WriteEndNode();
    void WriteEndDocument();

    // Ends every open node and finishes the file; raises when the file cannot be written.
    void Close();

    static const QString BAD_STATE_MESSAGE;

private:
    SimpleXmlWriter(std::unique_ptr<QSaveFile> file, QIODevice* target, QStringConverter::Encoding encoding,
                    LineEndings lineEndings, int indentationSpaceCount);
    void Write(const QString& text);
    void WriteRawAttribute(const QString& name, const QString& value);
    const QString& Indentation(qsizetype depth);
    void CheckState(bool ok) const;

    std::unique_ptr<QSaveFile> saveFile;
    QIODevice* device;
    QStringEncoder encoder;
    int indentationSpaceCount;
    QString encodingHeaderName;
    QString lineEnding;
    QStringList openNodes;
    QStringList indentOnDepth;
    bool attributesAllowed = false;
    // No operation writes inner text yet; the checks on it keep the layout rules in one place.
    bool innerTextWritten = false;
};

// The text of an attribute value with the dialect's escapes.
QString HtmlEncode(const QString& text);

} // namespace Quibblix::App::SimpleXml
