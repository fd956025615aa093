#pragma once

#include <QString>

// A program version as three whole numbers: major, minor and bug. Numbers
// compare as numbers, so 1.10 is newer than 1.9.
struct VersionNumber
{
    int majorVersion = 0;
    int minorVersion = 0;
    int bugVersion = 0;

    // The first three fields of the text split at "."; a field that is missing
    // or does not read as a number counts 0. A fraction is cut to its whole
    // part and a number beyond the integer range is held at its end.
    static VersionNumber fromText(const QString &text);

    // The version this program was built as.
    static VersionNumber Running();
    // The running version as the program shows it ("1.0.0").
    static QString ShortVersion();

    bool isNewerThan(const VersionNumber &other) const;
};
