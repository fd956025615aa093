#pragma once

#include "ReportLog.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

inline const QString kFileName = QStringLiteral("Fundlark Preferences v2");
inline const QString kLegacyName = QStringLiteral("Fundlark Preferences");

// A scratch preferences folder with the names of the two preferences files,
// and a log that fails the test on any exception report it did not take.
class PrefsFolderTest : public ::testing::Test
{
protected:
    QString file() const { return temp.filePath(kFileName); }
    // A small file in the folder, for settings that name documents.
    QString makeFile(const QString &name)
    {
        const QString path = temp.filePath(name);
        TestFiles::write(path, "budget");
        return path;
    }

    TempFolder temp;
    ReportLog reports;
};
