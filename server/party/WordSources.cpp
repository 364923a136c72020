/*
 * Each public query goes through Load, which fills the language's slot in a fixed array on the
 * first call and hands back the same slot afterwards. The pointers given out stay owned here and
 * last as long as this object.
 */
#include "server/party/WordSources.h"

#include "common/AnagramDictionary.h"
#include "common/Log.h"
#include "common/RandomWordProvider.h"

#include <QFile>

namespace Quibblix::Server {

WordSources::WordSources(QString folder, const PartyRules& rules) : folder(std::move(folder)), rules(rules) {}

WordSources::~WordSources() = default;

WordSources::Source& WordSources::Load(Common::Languages language)
{
    Source& source = sources[static_cast<size_t>(language)];
    if (source.Tried)
        return source;
    // Set before the file is opened, so a failure is remembered too: a missing dictionary is
    // logged once, and a file put there later is not picked up by this object.
    source.Tried = true;
    const QString path = folder + QStringLiteral("/dic.") + Common::LanguageIsoCode(language);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Common::Log::Error(QStringLiteral("No dictionary at %1").arg(path));
        return source;
    }
    try {
        source.Dictionary =
            std::make_unique<Common::AnagramDictionary>(QString::fromUtf8(file.readAll()), false, Common::Log::Info);
        source.Provider = std::make_unique<Common::RandomWordProvider>(path, rules.WordMinLength, rules.WordMaxLength,
                                                                       rules.WordMinSubWordCount);
    } catch (const std::exception& e) {
        Common::Log::Error(QStringLiteral("Dictionary %1 unusable: %2").arg(path, QString::fromUtf8(e.what())));
        // The dictionary may already be built when the provider's constructor throws. Dropping
        // both keeps them together, so Has can test the dictionary alone.
        source.Dictionary.reset();
        source.Provider.reset();
    }
    return source;
}

bool WordSources::Has(Common::Languages language) { return Load(language).Dictionary != nullptr; }

const Common::AnagramDictionary* WordSources::Dictionary(Common::Languages language)
{
    return Load(language).Dictionary.get();
}

Common::RandomWordProvider* WordSources::Provider(Common::Languages language) { return Load(language).Provider.get(); }

} // namespace Quibblix::Server
