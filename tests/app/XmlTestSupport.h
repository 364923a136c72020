#pragma once

#include "app/SimpleXmlReader.h"
#include "common/Error.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <ostream>

namespace Quibblix::Test {

// Reads every node of the text and checks the rest; the reader's error message, or "" when none.
inline QString ReadAllError(const QByteArray& content)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    try {
        App::SimpleXml::SimpleXmlReader reader(buffer);
        while (!reader.ReadNextNode().isEmpty()) {
        }
        reader.VerifyAndClose();
        reader.Close();
    } catch (const Common::Error& error) {
        return error.Message();
    }
    return QString();
}

} // namespace Quibblix::Test

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
