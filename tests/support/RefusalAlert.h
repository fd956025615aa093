#pragma once

#include "core/platform/Prompter.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

// Checks that alert tells a write the machine refused as the ordinary alert
// does: its title, the file by its absolute path, the system's reason (a part
// of its words), and another place offered beside Cancel.
inline void expectRefusalAlert(const AlertRequest &alert, const QString &title, const QString &path,
                               const QString &reason)
{
    EXPECT_EQ(alert.message, title);
    EXPECT_TRUE(alert.explanation.startsWith(QStringLiteral("\"") + QDir::cleanPath(path)
                                             + QStringLiteral("\" cannot be written: ")))
        << alert.explanation.toStdString();
    EXPECT_TRUE(alert.explanation.contains(reason)) << alert.explanation.toStdString();
    EXPECT_EQ(alert.actionCaption, QStringLiteral("Choose Another &Place..."));
    EXPECT_EQ(alert.cancelCaption, QStringLiteral("&Cancel"));
    EXPECT_TRUE(alert.alternateCaption.isEmpty());
}
