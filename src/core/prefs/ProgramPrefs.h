#pragma once

#include <functional>

class PrefsClass;

// Where code below the application object finds the running program's
// preferences. The application object installs a source while it lives;
// without one there are none.
namespace ProgramPrefs {

using Source = std::function<PrefsClass *()>;

// The program's preferences, or nullptr (no source, or none made yet).
PrefsClass *current();
// Returns the source installed before; an empty source means none.
Source install(Source source);

} // namespace ProgramPrefs
