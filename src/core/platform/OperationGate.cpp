#include "core/platform/OperationGate.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace {

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> work;
};

// The one event loop's: how deep operations are nested, and what waits.
struct GateState
{
    int depth = 0;
    QList<Waiting> waiting;
    bool posted = false;
};

GateState &state()
{
    static GateState gate;
    return gate;
}

void runWaiting();

// One turn later, so the work never runs inside the stack that let it wait.
void post()
{
    GateState &gate = state();
    if (gate.posted || gate.waiting.isEmpty() || QCoreApplication::instance() == nullptr)
        return;
    gate.posted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &runWaiting, Qt::QueuedConnection);
}

void runWaiting()
{
    GateState &gate = state();
    gate.posted = false;
    while (gate.depth == 0 && !gate.waiting.isEmpty()) {
        const Waiting next = gate.waiting.takeFirst();
        if (next.context.isNull())
            continue;
        const OperationGate::Scope running;
        next.work();
    }
}

} // namespace

OperationGate::Scope::Scope()
{
    ++state().depth;
}

OperationGate::Scope::~Scope()
{
    if (--state().depth == 0)
        post();
}

bool OperationGate::busy()
{
    return state().depth > 0;
}

void OperationGate::whenFree(QObject *context, std::function<void()> work)
{
    state().waiting.append({context, std::move(work)});
    if (!busy())
        post();
}

void OperationGate::reset()
{
    GateState &gate = state();
    gate.waiting.clear();
    // A turn already asked for finds nothing; the next work asks anew.
    gate.posted = false;
}
