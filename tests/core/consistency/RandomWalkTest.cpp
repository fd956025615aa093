#include "DocumentWalk.h"

#include <QByteArray>

#include <ostream>

namespace {

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// FUNDLARK_WALK_SEEDS=N walks N seeds (FUNDLARK_WALK_STEPS steps each),
// from seed FUNDLARK_WALK_FIRST_SEED (1 unless given), so a long run can be
// split over several processes; FUNDLARK_WALK_SEED=S walks that seed alone,
// to replay a failure;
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
    const int first = fromEnvironment("FUNDLARK_WALK_FIRST_SEED", 1);
    for (int seed = first; seed < first + seeds; ++seed) {
        DocumentWalk walk(unsigned(seed), checkEvery);
        if (!walk.run(steps))
            break;
    }
}

// Seeds of the walk over the dates of 2024 and 2025 that once broke a rule,
// each walked as when it was found: redo of a Delete of several entries of
// one day put that day's entries back in another order.
struct FoundSeed
{
    unsigned seed;
    int steps;
};

void PrintTo(const FoundSeed &found, std::ostream *out)
{
    *out << "seed " << found.seed << ", " << found.steps << " steps";
}

class FoundSeeds : public ::testing::TestWithParam<FoundSeed>
{
};

TEST_P(FoundSeeds, StayWhole)
{
    DocumentWalk walk(GetParam().seed, 5, DocumentWalk::Dates::From2024);
    EXPECT_TRUE(walk.run(GetParam().steps));
}

INSTANTIATE_TEST_SUITE_P(RandomWalk, FoundSeeds,
                         ::testing::Values(FoundSeed {1129, 200}, FoundSeed {2049, 400},
                                           FoundSeed {2128, 400}));

} // namespace
