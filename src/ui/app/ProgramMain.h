#pragma once

// What the fundlark executable runs once its application object exists:
// translations, the prompting and progress seams, the hand-over to a program
// already running, the desktop application and its event loop. Returns the
// exit code. Kept apart from main() so a measuring build can run the same
// start-up.
namespace ProgramMain {

int run();

} // namespace ProgramMain
