#pragma once

#include "../../app/DesktopFixture.h"
#include "TestFiles.h"

#include "core/document/Document.h"
#include "core/yearsummary/SummaryCommands.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTabWidget>

#include <functional>

#include <gtest/gtest.h>

// A document file opened in a 900 × 560 window showing its graph tab;
// nullptr (and a failure) when it does not open. prepare runs on the document
// before the tab shows it.
inline DocumentWindow *openOnGraphTab(Desktop &run, const QString &path,
                                      const std::function<void(Document &)> &prepare = {})
{
    run.app().OpenDocument(path);
    auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    EXPECT_NE(window, nullptr);
    if (window == nullptr)
        return nullptr;
    window->resize(900, 560);
    if (prepare)
        prepare(*window->MyDocRef());
    window->controls().TabPanel1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    return window;
}

// The fixture household of 2009 opened so.
inline DocumentWindow *openHouseholdOnGraphTab(Desktop &run)
{
    const QString path = run.files.path() + QStringLiteral("/household-2009.fdl");
    EXPECT_TRUE(
        QFile::copy(TestFiles::dataPath(QStringLiteral("graphs/household-2009.fdl")), path));
    // The file carries no summary: it is added up from its entries.
    return openOnGraphTab(run, path,
                          [](Document &doc) { SummaryCommands::recalculate(doc, false); });
}
