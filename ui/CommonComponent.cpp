/*
 * Gives components delayed actions, countdown timers, null checks, child removal and forced
 * layout. A delayed action goes from ExecuteAfter into DelayedActions, which joins the frame loop,
 * subtracts each frame's DeltaTime and runs what is due through Guarded, so an exception ends in
 * the log. CheckIfTimerReached0 counts frame time too, but there the caller holds the timer and
 * has to ask once per frame.
 */
#include "ui/CommonComponent.h"

#include "common/Log.h"
#include "ui/SkinApplier.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

// The pending ExecuteAfter actions of one component. It is on the frame loop only while an
// action waits, so a component without pending actions costs nothing per frame.
class CommonComponent::DelayedActions : public FrameUpdatable {
public:
    explicit DelayedActions(const CommonComponent& owner) : owner(owner) {}

    void Add(double seconds, std::function<void()> action)
    {
        pending.push_back({seconds, std::move(action)});
        owner.Loop().Register(this);
    }

    void Update(const Frame& frame) override
    {
        // Due actions are moved out of the list before the first one runs, because an action may
        // call ExecuteAfter, and its push_back would disturb a loop over pending.
        std::vector<std::function<void()>> due;
        for (auto& entry : pending) {
            entry.remaining -= frame.DeltaTime;
            // At 0.02 s per frame, a delay of 0.05 s falls due in the third update, at about
            // -0.01; a delay of zero or less falls due in the next update.
            if (entry.remaining <= 0)
                due.push_back(std::move(entry.action));
        }
        std::erase_if(pending, [](const Entry& entry) { return entry.remaining <= 0; });
        // Settled before the actions run, so one that calls ExecuteAfter simply registers again.
        if (pending.empty())
            owner.Loop().Unregister(this);
        for (const auto& action : due)
            owner.Guarded("ExecuteAfter", action);
    }

    QString UpdateName() const override { return owner.GetHierarchyPath() + u" (delayed actions)"_s; }

private:
    struct Entry {
        double remaining;
        std::function<void()> action;
    };
    const CommonComponent& owner;
    std::vector<Entry> pending;
};

CommonComponent::CommonComponent(FrameLoop& loop, QObject* parent)
    : QObject(parent), loop(loop), delayed(std::make_unique<DelayedActions>(*this))
{
}

// Defined here because the unique_ptr needs the complete DelayedActions to delete it, and the
// header only declares that class.
CommonComponent::~CommonComponent() = default;

QQuickItem* CommonComponent::View() const
{
    return view;
}

void CommonComponent::SetView(QQuickItem* item)
{
    view = item;
}

void CommonComponent::EnsureNotNull(std::initializer_list<const QObject*> references) const
{
    // Counts from 0 and includes the present references, so params[2] is the third argument.
    int position = 0;
    for (const QObject* reference : references) {
        if (!reference)
            Common::Log::Error(u"ERROR-1001  -  EnsureNotNull(params[%1]) = null  in  %2"_s.arg(position).arg(GetHierarchyPath()));
        ++position;
    }
}

QString CommonComponent::GetHierarchyPath() const
{
    return Skins::ElementPath(this);
}

void CommonComponent::SetInactive(const QList<QObject*>& elements)
{
    for (QObject* element : elements)
        if (element)
            element->setProperty("visible", false);
}

void CommonComponent::ExecuteAfter(double seconds, std::function<void()> action)
{
    if (action)
        delayed->Add(seconds, std::move(action));
}

bool CommonComponent::CheckIfTimerReached0(double& timer) const
{
    // A timer at 0 is idle and stays false until the caller sets it again. With frames of 0.016 s,
    // a timer of 0.02 goes to 0.004 (false), then below zero, which is set to 0 (true, once).
    if (timer <= 0)
        return false;
    timer -= loop.Current().DeltaTime;
    if (timer > 0)
        return false;
    timer = 0;
    return true;
}

void CommonComponent::DestroyChildren(QObject* parent)
{
    if (!parent)
        return;
    if (auto* item = qobject_cast<QQuickItem*>(parent)) {
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            // deleteLater waits for the event loop, so hiding and detaching take the child off the
            // screen at once.
            child->setVisible(false);
            child->setParentItem(nullptr);
            child->deleteLater();
        }
        return;
    }
    // This has to be a copy: children() returns a reference to the list that setParent(nullptr)
    // shortens during the loop.
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        child->setProperty("visible", false);
        child->setParent(nullptr);
        child->deleteLater();
    }
}

void CommonComponent::ForceUpdateCanvases(QObject* layout) const
{
    if (layout) {
        // Positioners and layouts lay out on request; a plain item only when polished.
        const QMetaObject* meta = layout->metaObject();
        // Looked up first, because invoking a method the object lacks fails with a warning.
        if (meta->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(layout, "forceLayout");
        if (auto* item = qobject_cast<QQuickItem*>(layout))
            item->ensurePolished();
    }
    if (view) {
        view->ensurePolished();
        if (QQuickWindow* window = view->window())
            window->update();
    }
}

void CommonComponent::Guarded(const char* handler, const std::function<void()>& action) const
{
    try {
        action();
    } catch (const std::exception& error) {
        Common::Log::Error(QString::fromLatin1(handler) + u" in "_s + GetHierarchyPath() + u" failed: "_s + QString::fromUtf8(error.what()));
    } catch (...) {
        Common::Log::Error(QString::fromLatin1(handler) + u" in "_s + GetHierarchyPath() + u" failed"_s);
    }
}

} // namespace Quibblix::Ui
