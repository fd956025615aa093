#pragma once

#include <QString>

// The version of the program that wrote a document file, from the value of its
// FB_VERSION line ("1.8.2"). Only the first two numbers count ("1.8.2" is 1.8;
// "1.10.0" is 1.10, later than 1.8, not 1.1); a text that does not start with a
// number, or a file without the line, is version 0. lastDigit is the value's
// last character when it is a digit, else 0 ("1.7.1" gives 1).
struct FileVersion
{
    int major = 0;
    int minor = 0;
    int lastDigit = 0;

    static FileVersion parse(const QString &text);

    bool isBelow(int otherMajor, int otherMinor) const
    {
        return major != otherMajor ? major < otherMajor : minor < otherMinor;
    }
    bool is(int otherMajor, int otherMinor) const
    {
        return major == otherMajor && minor == otherMinor;
    }
    bool isAbove(int otherMajor, int otherMinor) const
    {
        return !isBelow(otherMajor, otherMinor) && !is(otherMajor, otherMinor);
    }

    friend bool operator==(const FileVersion &, const FileVersion &) = default;
};
