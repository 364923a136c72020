#pragma once

#include "common/WordDefinitions.h"

#include <QByteArray>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <optional>
#include <vector>

namespace Quibblix::GameScreen {

// Looks English words up in the packaged definitions off the main thread: the first lookup reads
// and indexes the file, every lookup runs on the one worker in the order asked, and the answer
// reaches the caller on the context's thread in a later turn of its event loop.
class DefinitionLookup {
public:
    using Meanings = std::vector<Common::WordMeaning>;
    // The file's bytes, read on the worker; none when the file is missing.
    using Reader = std::function<std::optional<QByteArray>()>;

    explicit DefinitionLookup(Reader reader);
    // Waits for a lookup under way; its answer is dropped with the context.
    ~DefinitionLookup();

    void Lookup(const QString& word, QObject* context, std::function<void(const QString& word, const Meanings&)> answer);

private:
    Reader reader;
    // Touched only on the worker.
    std::optional<Common::WordDefinitions> definitions;
    QThreadPool worker;
};

} // namespace Quibblix::GameScreen
