#pragma once

#include "common/Languages.h"
#include "server/party/PartyRules.h"

#include <QString>
#include <array>
#include <memory>

namespace Quibblix::Common {
class AnagramDictionary;
class RandomWordProvider;
} // namespace Quibblix::Common

namespace Quibblix::Server {

// The dictionary and the round-letter source of each language, read from "dic.{ISO}" in one folder.
// A language is loaded on its first use; a language whose file is missing or broken has neither.
class WordSources {
public:
    WordSources(QString folder, const PartyRules& rules);
    ~WordSources();
    WordSources(const WordSources&) = delete;
    WordSources& operator=(const WordSources&) = delete;

    bool Has(Common::Languages language);
    const Common::AnagramDictionary* Dictionary(Common::Languages language);
    Common::RandomWordProvider* Provider(Common::Languages language);

private:
    struct Source {
        bool Tried = false;
        std::unique_ptr<Common::AnagramDictionary> Dictionary;
        std::unique_ptr<Common::RandomWordProvider> Provider;
    };
    Source& Load(Common::Languages language);

    QString folder;
    PartyRules rules;
    std::array<Source, Common::LANGUAGE_COUNT> sources;
};

} // namespace Quibblix::Server
