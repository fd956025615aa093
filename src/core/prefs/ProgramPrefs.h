#pragma once

#include <functional>

class PrefsSettings;

// Where code below the application object finds the running program's
// preferences. The application object installs a source while it lives;
// without one there are none.
namespace ProgramPrefs {

using Source = std::function<PrefsSettings *()>;

// The program's preferences, or nullptr (no source, or none made yet).
PrefsSettings *current();
// Returns the source installed before; an empty source means none.
Source install(Source source);

} // namespace ProgramPrefs
