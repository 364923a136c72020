/*
 * Makes a QML engine ahead of its window host and starts compiling views on it.
 */
#include "ui/ViewEngine.h"

#include "ui/WindowHost.h"

#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

ViewEngine::ViewEngine()
{
    // Chooses the renderer before the engine exists.
    WindowHost::PrepareQml();
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(u"qrc:/qml"_s);
}

ViewEngine::~ViewEngine()
{
    // The components belong to the engine's loader: they go before it.
    preloads.clear();
}

// Defaulted here, where QQmlEngine and QQmlComponent are complete types, as unique_ptr needs to
// delete them.
ViewEngine::ViewEngine(ViewEngine&&) noexcept = default;
ViewEngine& ViewEngine::operator=(ViewEngine&&) noexcept = default;

void ViewEngine::Preload(const QUrl& view)
{
    preloads.push_back(std::make_unique<QQmlComponent>(engine.get(), view, QQmlComponent::Asynchronous));
}

} // namespace Quibblix::Ui
