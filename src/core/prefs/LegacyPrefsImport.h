#pragma once

#include <QString>

class PrefsDatabase;

// Carries the settings of the legacy binary preferences file (41 big-endian
// values, no header) over into the preferences file, once, as rows: the
// preferences object then reads them like any other. The legacy file is only
// read, never changed.
//
// It is outside input: a missing or unreadable file imports nothing; a short
// or malformed one ends the import with the rows read so far; every length is
// checked against the bytes left. All rows go in one transaction, and no
// message is shown for a bad legacy file.
class LegacyPrefsImport
{
public:
    static void run(PrefsDatabase &prefs, const QString &legacyFilePath);
};
