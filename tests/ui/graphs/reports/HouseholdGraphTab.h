#pragma once

#include "../../app/DesktopFixture.h"
#include "TestFiles.h"

#include "core/document/Document.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>

// The fixture household of 2009 opened in a 900 × 560 window showing its
// graph tab; nullptr (and a failure) when it does not open.
inline DocumentWindow *openHouseholdOnGraphTab(Desktop &run)
{
    const QString path = run.files.path() + QStringLiteral("/household-2009.fdl");
    EXPECT_TRUE(
        QFile::copy(TestFiles::dataPath(QStringLiteral("graphs/household-2009.fdl")), path));
    run.app().OpenDocument(path);
    auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    EXPECT_NE(window, nullptr);
    if (window == nullptr)
        return nullptr;
    window->resize(900, 560);
    // The file carries no summary: it is added up from its entries.
    window->MyDocRef()->CalcSummary(false);
    window->controls().TabPanel1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    return window;
}
