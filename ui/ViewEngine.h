#pragma once

#include <QUrl>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace Quibblix::Ui {

// The QML engine of a window host, made ahead of the host: views it is told to preload compile
// on the engine's loader thread while the program goes on with its start, and the host that takes
// the engine over finds them compiled, or waits only for what is left.
class ViewEngine {
public:
    ViewEngine();
    ~ViewEngine();
    ViewEngine(ViewEngine&&) noexcept;
    ViewEngine& operator=(ViewEngine&&) noexcept;

    // Starts compiling the view and returns at once.
    void Preload(const QUrl& view);

private:
    friend class WindowHost;
    std::unique_ptr<QQmlEngine> engine;
    // Held until the host compiles the same views, so that the loads run on.
    std::vector<std::unique_ptr<QQmlComponent>> preloads;
};

} // namespace Quibblix::Ui
