#include "DocumentWalk.h"

#include <QByteArray>

namespace {

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// FUNDLARK_WALK_SEEDS=N walks N seeds (FUNDLARK_WALK_STEPS steps each);
// FUNDLARK_WALK_SEED=S walks that seed alone, to replay a failure;
// FUNDLARK_WALK_CHECK_EVERY=K runs the full check (summary recalculated, the
// document saved and loaded) every K steps, 1 for every step.
TEST(RandomWalk, EveryOperationKeepsTheDocumentWhole)
{
    const int steps = fromEnvironment("FUNDLARK_WALK_STEPS", 100);
    const int checkEvery = fromEnvironment("FUNDLARK_WALK_CHECK_EVERY", 10);
    if (qEnvironmentVariableIsSet("FUNDLARK_WALK_SEED")) {
        DocumentWalk walk(unsigned(qEnvironmentVariableIntValue("FUNDLARK_WALK_SEED")), checkEvery);
        walk.run(steps);
        return;
    }
    const int seeds = fromEnvironment("FUNDLARK_WALK_SEEDS", 20);
    for (int seed = 1; seed <= seeds; ++seed) {
        DocumentWalk walk(unsigned(seed), checkEvery);
        if (!walk.run(steps))
            break;
    }
}

} // namespace
