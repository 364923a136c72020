/*
 * Builds resource names and turns them into deferred readers. ReadText calls a TextReader at once,
 * and a TextReader decodes what a BytesReader delivers, so one function holds the reading for both
 * the folder and the packaged resources.
 */
#include "app/root/PackagedResources.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

using namespace Qt::StringLiterals;

namespace Quibblix::Root {

QString PackagedResources::DictionaryName(Common::Languages language)
{
    return u"Dictionaries/dic."_s + Common::LanguageIsoCode(language);
}

QString PackagedResources::NastyWordListName(Common::Languages language)
{
    return u"Dictionaries/nasty."_s + Common::LanguageIsoCode(language);
}

QString PackagedResources::DefinitionsName() { return u"Dictionaries/definitions.EN"_s; }
QString PackagedResources::CommonWordListName(Common::Languages language)
{
    return u"Dictionaries/common."_s + Common::LanguageIsoCode(language);
}

QString PackagedResources::PathOf(const QString& name)
{
    return folder_ ? *folder_ + u'/' + name : u":/"_s + name;
}

bool PackagedResources::Exists(const QString& name)
{
    return QFileInfo(PathOf(name)).isFile();
}

std::optional<QString> PackagedResources::ReadText(const QString& name)
{
    return TextReader(name)();
}

std::function<std::optional<QString>()> PackagedResources::TextReader(const QString& name)
{
    return [bytes = BytesReader(name)]() -> std::optional<QString> {
        const std::optional<QByteArray> read = bytes();
        if (!read)
            return std::nullopt;
        return QString::fromUtf8(*read);
    };
}

std::function<std::optional<QByteArray>()> PackagedResources::BytesReader(const QString& name)
{
    // Path and source are captured by value, so a later UseFolder or UsePackaged does not affect a
    // reader already made, and the reader does not touch folder_ when it runs on another thread.
    return [path = PathOf(name), packaged = !folder_]() -> std::optional<QByteArray> {
        // The dictionaries are packaged uncompressed, so their bytes are read in place, without a copy.
        if (packaged) {
            const QResource resource(path);
            // The returned array points at the resource's memory without owning it, so the
            // resource must stay registered while the bytes are used.
            if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0)
                return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
        }
        // Compressed and empty resources come this way too, since QFile also opens ":/" paths.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };
}

} // namespace Quibblix::Root
