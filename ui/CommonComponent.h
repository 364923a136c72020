#pragma once

#include "ui/FrameLoop.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QQuickItem;

namespace Quibblix::Ui {

// The base of every window and interface component: the checks and helpers they share. A
// component lives on the frame loop it was made with; its view (the QML item that shows it) is
// attached by the window host, and a component without a view works the same, which is how the
// tests drive them.
class CommonComponent : public QObject {
    Q_OBJECT
public:
    explicit CommonComponent(FrameLoop& loop, QObject* parent = nullptr);
    ~CommonComponent() override;

    FrameLoop& Loop() const { return loop; }

    QQuickItem* View() const;
    void SetView(QQuickItem* view);

    // Logs every absent reference with its position in the list and this component's path, and
    // goes on: a window with a missing part still shows the rest.
    void EnsureNotNull(std::initializer_list<const QObject*> references) const;
    QString GetHierarchyPath() const;

    // Hides each element: anything with a "visible" property, items and element models alike.
    static void SetInactive(const QList<QObject*>& elements);
    // Runs the action once, after the given seconds of frame time; a failing action is logged.
    void ExecuteAfter(double seconds, std::function<void()> action);
    // Counts the timer down by this frame's time; true once, in the frame in which it reaches 0.
    bool CheckIfTimerReached0(double& timer) const;
    // Hides, detaches and deletes every child item of an item, or every child of another object.
    static void DestroyChildren(QObject* parent);
    // Lays out the given layout (or this component's view) now instead of before the next drawing.
    void ForceUpdateCanvases(QObject* layout = nullptr) const;
    // True for an absent element and for one that was deleted since the pointer was taken.
    template <class T>
    static bool IsNullSafe(const QPointer<T>& value) { return value.isNull(); }

protected:
    // Runs a handler called from a view; an exception must not reach Qt's event loop.
    void Guarded(const char* handler, const std::function<void()>& action) const;

private:
    class DelayedActions;

    FrameLoop& loop;
    QPointer<QQuickItem> view;
    std::unique_ptr<DelayedActions> delayed;
};

} // namespace Quibblix::Ui
