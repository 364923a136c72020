/*
 * Answers word lookups from a worker thread and posts each result back through the context's event
 * loop. The index is built by the first lookup and reused by later ones.
 */
#include "game/screen/DefinitionLookup.h"

#include "common/Log.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

DefinitionLookup::DefinitionLookup(Reader reader) : reader(std::move(reader))
{
    // A single thread keeps the lookups in order and lets definitions go without a lock.
    worker.setMaxThreadCount(1);
    worker.setObjectName(u"DefinitionLookup"_s);
}

DefinitionLookup::~DefinitionLookup() { worker.waitForDone(); }

void DefinitionLookup::Lookup(const QString& word, QObject* context,
                              std::function<void(const QString& word, const Meanings&)> answer)
{
    worker.start([this, word, context, answer = std::move(answer)] {
        if (!definitions) {
            const std::optional<QByteArray> bytes = reader ? reader() : std::nullopt;
            if (!bytes)
                Common::Log::Error(u"The English definitions are missing: no word has a meaning."_s);
            // Without bytes an empty index is stored, so the file is not read again and the error
            // is logged once.
            definitions.emplace(bytes.value_or(QByteArray()));
        }
        Meanings meanings = definitions->Lookup(word);
        QMetaObject::invokeMethod(context, [word, answer, meanings = std::move(meanings)] { answer(word, meanings); },
                                  Qt::QueuedConnection);
    });
}

} // namespace Quibblix::GameScreen
