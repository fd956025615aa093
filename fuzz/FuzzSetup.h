#pragma once

#include <QDate>

// What every fuzz target does once before its first input, under libFuzzer
// and in the replay of its corpus alike: the locale, time zone and platform
// the tests use, an application object for the whole run (the SQL driver
// needs one, a new document's graph look the system font), exceptions
// reported nowhere, and the clock pinned, so an input reads the same dates
// whenever it is replayed.
namespace FuzzSetup {

void start(int *argc, char ***argv);

// The date the pinned clock shows, 2026-06-15 unless the target names its
// own (FUNDLARK_FUZZ_TODAY, yyyymmdd): a run starts at its noon and the clock
// runs on from there, so timeouts still measure time.
QDate today();

} // namespace FuzzSetup
