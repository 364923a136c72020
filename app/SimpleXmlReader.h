#pragma once

#include "app/SimpleXmlEnum.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>

namespace Quibblix::App::SimpleXml {

// Reads back what SimpleXmlWriter writes, one node at a time, keeping line and column for its
// error messages. Much of what general XML allows (text content, comments, names with "_" or
// ":") is rejected or misread on purpose: it only has to read its own writer's files.
// Every error it raises itself reads "<what> at line: <n>, pos: <n>, xml-path: '<path>'".
class SimpleXmlReader {
public:
    // Opens the file and passes over the declaration.
    explicit SimpleXmlReader(const QString& fileName);
    explicit SimpleXmlReader(QIODevice& device);

    // The next node's name, "/" + name for a closing node, "" at the end of the file.
    QString ReadNextNode();
    void FindNode(const QString& name);

    QString NodeName() const;
    QString XmlNodePath() const;
    // False for closing and self-closing nodes.
    bool LastNodeCanHaveChildren() const { return lastNodeCanHaveChildren; }

    // Attributes of the node read last; of two with the same name the first counts.
    QString GetAttribute(const QString& name, const QString& defaultValue) const;
    int GetAttributeInt(const QString& name, std::optional<int> defaultValue = std::nullopt) const;
    bool GetAttributeBool(const QString& name, std::optional<bool> defaultValue = std::nullopt) const;
    template <typename T>
        requires std::is_enum_v<T>
    T GetAttributeEnum(const QString& name, std::optional<T> defaultValue = std::nullopt) const
    {
        return static_cast<T>(GetAttributeEnumIndex(
            name, EnumMemberNames<T>(), defaultValue ? std::optional<int>(static_cast<int>(*defaultValue)) : std::nullopt));
    }

    // Checks that the rest of the file is well formed and every node is closed.
    void VerifyAndClose();
    void Close();

private:
    void Open(const QByteArray& content);
    [[noreturn]] void Fail(const QString& message) const;
    std::optional<QString> FindAttribute(const QString& name) const;
    int GetAttributeEnumIndex(const QString& name, const QStringList& memberNames,
                              std::optional<int> defaultValue) const;

    QChar ReadChar();
    void UnreadChar();
    QChar PeekChar();
    void SkipWhitespace();
    void SkipThrough(QChar end);
    void ReadNode();
    QString ReadLiteralName();
    QString ReadValue();
    QChar ReadEscapedChar();

    QString text;
    qsizetype position = 0;
    bool eof = false;
    int lineIndex = 1;
    int columnIndex = 0;
    QStringList openNodes;
    QStringList lastNodeNameAndAttributes;
    bool lastNodeCanHaveChildren = false;
    QChar lastChar;
    bool unreaded = false;
};

} // namespace Quibblix::App::SimpleXml
