#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class App;
class QObject;

// The Preferences command: shows the Preferences dialog over the
// application's preferences and, once OK has stored and written them, brings
// every open document window into line, the newest first. A window is told
// whether the financial year's start month changed, which costs the documents
// that have entries a recalculation of their yearly summary.
//
// App::PrefsUpdated says that the preferences were written since the
// documents last took them: set on OK, cleared after the last window. A
// failure while the windows are brought into line is reported ("UpdateDocPrefs
// Method") and leaves the flag set, so the next Preferences command applies the
// preferences even when its dialog is cancelled.
namespace PrefsUpdate {

struct Fonts
{
    QStringList names; // the system's font families
    QString systemFont; // what Revert chooses
    int systemFontSize = 0;
};

using ApplyToWindow = std::function<void(QObject *window, bool finYearChanged)>;

void UpdateDocPrefs(App &app, const Fonts &fonts, const ApplyToWindow &applyToWindow);

} // namespace PrefsUpdate
