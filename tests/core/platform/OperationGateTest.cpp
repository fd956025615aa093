// What waits for the operation under way: it never runs inside the stack
// that asked, runs once the last of nested operations has ended, in the
// order asked, and not at all when its object went first.
#include "core/platform/OperationGate.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(OperationGate, WorkWaitsForTheLastOperationAndRunsInTheOrderAsked)
{
    QObject context;
    QStringList ran;
    {
        const OperationGate::Scope outer;
        EXPECT_TRUE(OperationGate::busy());
        OperationGate::whenFree(&context, [&] { ran << QStringLiteral("first"); });
        {
            const OperationGate::Scope inner;
            OperationGate::whenFree(&context, [&] { ran << QStringLiteral("second"); });
        }
        QCoreApplication::processEvents(); // a dialog's loop inside the operation
        EXPECT_TRUE(ran.isEmpty()) << "not while one is still under way";
    }
    EXPECT_FALSE(OperationGate::busy());
    EXPECT_TRUE(ran.isEmpty()) << "never inside the stack that ended it";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList {QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(OperationGate, WorkAskedWhileFreeRunsAtTheNextTurnInsideAScopeOfItsOwn)
{
    QObject context;
    bool ran = false;
    bool busyWhileRunning = false;
    bool nestedRan = false;
    bool nestedRanInside = false;
    OperationGate::whenFree(&context, [&] {
        ran = true;
        busyWhileRunning = OperationGate::busy();
        // What arrives during its own dialogs waits in turn.
        OperationGate::whenFree(&context, [&] { nestedRan = true; });
        QCoreApplication::processEvents();
        nestedRanInside = nestedRan;
    });
    EXPECT_FALSE(ran) << "not inside the caller's stack";
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(busyWhileRunning);
    EXPECT_FALSE(nestedRanInside);
    QCoreApplication::processEvents();
    EXPECT_TRUE(nestedRan);
}

TEST(OperationGate, WorkWhoseObjectWentIsDropped)
{
    auto context = std::make_unique<QObject>();
    bool ran = false;
    {
        const OperationGate::Scope operation;
        OperationGate::whenFree(context.get(), [&] { ran = true; });
        context.reset();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(OperationGate, AResetDropsWhatWaitsAndWorkAskedAfterItRuns)
{
    QObject context;
    QStringList ran;
    {
        const OperationGate::Scope operation;
        OperationGate::whenFree(&context, [&] { ran << QStringLiteral("left"); });
    }
    OperationGate::reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty()) << "work left before the reset never runs";
    OperationGate::whenFree(&context, [&] { ran << QStringLiteral("after"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList {QStringLiteral("after")});
}

} // namespace
