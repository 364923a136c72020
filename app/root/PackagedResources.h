#pragma once

#include "common/Languages.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace Quibblix::Root {

// The texts packaged with the game: the dictionary and the offensive-word list of each language,
// under "Dictionaries/" in the resources.
class PackagedResources {
public:
    // "Dictionaries/dic.EN"
    static QString DictionaryName(Common::Languages language);
    // "Dictionaries/nasty.EN"
    static QString NastyWordListName(Common::Languages language);
    // "Dictionaries/definitions.EN", the meanings of the English dictionary's words.
    static QString DefinitionsName();
    // "Dictionaries/common.EN": the words a player is expected to know, one a line (English only).
    static QString CommonWordListName(Common::Languages language);

    // The whole UTF-8 text of a packaged resource; none when it does not exist.
    static std::optional<QString> ReadText(const QString& name);
    // The same read, where the resource is found now and read when called, on any thread.
    static std::function<std::optional<QString>()> TextReader(const QString& name);
    // The bytes of a resource, found now and read when called, on any thread: a packaged one in
    // place, without a copy.
    static std::function<std::optional<QByteArray>()> BytesReader(const QString& name);
    static bool Exists(const QString& name);

    // Tests point the resources at a folder of their own, whose files stand in for the packaged ones.
    static void UseFolder(const QString& folder) { folder_ = folder; }
    static void UsePackaged() { folder_.reset(); }

private:
    static QString PathOf(const QString& name);

    static inline std::optional<QString> folder_;
};

} // namespace Quibblix::Root
