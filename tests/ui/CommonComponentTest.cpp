/*
 * Checks the helpers that components share: logging null references, counting timers down, running
 * delayed actions, hiding elements and destroying children. Time comes from a SteppedLoop that the
 * tests advance by hand, so nothing waits on a real clock. The fixture puts its component under a
 * named root, which gives the logged path its two parts. Logged errors are read back through a
 * LogCapture, created before the call that fails.
 */
#include "WindowTestSupport.h"
#include "support/LogCapture.h"
#include "ui/CommonComponent.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Quibblix::Test;
using namespace Qt::StringLiterals;

namespace {

// An element model with a visibility, as windows own them.
QObject* NewElement(QObject* parent = nullptr)
{
    auto* element = new QObject(parent);
    element->setProperty("visible", true);
    return element;
}

class CommonComponentTest : public ::testing::Test {
protected:
    SteppedLoop loop;
    QObject root;
    // Members are destroyed in reverse order, so component goes before its parent root and before
    // the loop it refers to. If root went first, it would try to delete a child that was not made
    // with new.
    CommonComponent component{loop, &root};

    void SetUp() override
    {
        root.setObjectName(u"MainMenu"_s);
        component.setObjectName(u"ProfilePanel"_s);
    }
};

TEST_F(CommonComponentTest, EveryMissingReferenceIsLoggedWithItsPositionAndThePath)
{
    LogCapture log;
    QObject present;
    component.EnsureNotNull({&present, nullptr, &present, nullptr});
    EXPECT_EQ(log.Errors(), (QStringList{u"ERROR-1001  -  EnsureNotNull(params[1]) = null  in  MainMenu / ProfilePanel"_s,
                                         u"ERROR-1001  -  EnsureNotNull(params[3]) = null  in  MainMenu / ProfilePanel"_s}));
    EXPECT_EQ(component.GetHierarchyPath(), u"MainMenu / ProfilePanel"_s);
}

TEST_F(CommonComponentTest, ATimerReportsReaching0OnceAndAStoppedTimerStaysSilent)
{
    double timer = 0.05;
    QList<bool> reached;
    for (int frame = 0; frame < 5; ++frame) {
        loop.Step(0.02);
        // At 0.02 per frame the timer goes from 0.05 to 0.03, 0.01 and then below zero, so the
        // third call returns true and leaves exactly 0. The last two calls find 0 and return
        // false.
        reached.append(component.CheckIfTimerReached0(timer));
    }
    EXPECT_EQ(reached, (QList<bool>{false, false, true, false, false}));
    EXPECT_EQ(timer, 0.0);
}

TEST_F(CommonComponentTest, ExecuteAfterRunsEachActionOnceWhenItsTimeHasPassed)
{
    QStringList ran;
    component.ExecuteAfter(0.5, [&] { ran << u"late"_s; });
    component.ExecuteAfter(0.1, [&] { ran << u"early"_s; });
    // The time is 0.2, 0.4, 0.6 and 0.8 after the four steps: early runs at the first, late at the
    // third, and the fourth shows that neither repeats.
    loop.Step(0.2);
    EXPECT_EQ(ran, QStringList{u"early"_s});
    loop.Step(0.2);
    EXPECT_EQ(ran, QStringList{u"early"_s});
    loop.Step(0.2);
    loop.Step(0.2);
    EXPECT_EQ(ran, (QStringList{u"early"_s, u"late"_s}));

    // A failing action is logged and the loop goes on; a destroyed component runs nothing.
    LogCapture log;
    component.ExecuteAfter(0.1, [] { throw std::runtime_error("broken"); });
    auto* gone = new CommonComponent(loop);
    gone->ExecuteAfter(0.1, [&] { ran << u"gone"_s; });
    delete gone;
    loop.Step(0.2);
    EXPECT_EQ(log.Errors().size(), 1);
    EXPECT_EQ(ran.size(), 2);
}

TEST_F(CommonComponentTest, SetInactiveHidesElementsAndItems)
{
    std::unique_ptr<QObject> text(NewElement());
    QQuickItem item;
    CommonComponent::SetInactive({text.get(), nullptr, &item});
    EXPECT_FALSE(text->property("visible").toBool());
    EXPECT_FALSE(item.isVisible());
}

TEST_F(CommonComponentTest, DestroyChildrenDetachesAndDeletesThemAndIsNullSafeSeesIt)
{
    QQuickItem list;
    QPointer<QQuickItem> row = new QQuickItem(&list);
    row->setParentItem(&list);
    QObject rows;
    QPointer<QObject> model = NewElement(&rows);

    EXPECT_FALSE(CommonComponent::IsNullSafe(row));
    CommonComponent::DestroyChildren(&list);
    CommonComponent::DestroyChildren(&rows);
    EXPECT_TRUE(list.childItems().isEmpty());
    EXPECT_TRUE(rows.children().isEmpty());
    EXPECT_FALSE(model->property("visible").toBool());
    // The deletion is deferred, which is why model could still be read above. No event loop runs
    // here, so the pending deletes are delivered by hand before the QPointers are expected to be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(CommonComponent::IsNullSafe(row));
    EXPECT_TRUE(CommonComponent::IsNullSafe(model));
    EXPECT_TRUE(CommonComponent::IsNullSafe(QPointer<QObject>()));
}

} // namespace
