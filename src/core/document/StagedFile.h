#pragma once

#include "core/base/FileIdentity.h"
#include "core/document/DocumentProperties.h"
#include "core/document/DocumentSettings.h"
#include "core/document/LoadFindings.h"

#include <QDate>
#include <QList>
#include <QString>

// A document file read and completed ahead of the window that shows it (while
// the splash is up): what Document::LoadFile takes over, with what it was read
// under, so the load can tell whether it still holds. Made by
// Document::stageFile; only the document looks inside.
class StagedFile
{
    friend class Document;

    QString path;
    DocumentSettings settings;
    QDate day; // the load's idea of today: the set-up's month, the years' span
    FileIdentity identity; // the file's as it was before it was read
    DocumentProperties properties;
    bool changedByLoad = false;
    LoadFindings findings;
};
