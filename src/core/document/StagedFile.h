#pragma once

#include "core/document/DocumentProperties.h"
#include "core/document/DocumentSettings.h"

#include <QDate>
#include <QDateTime>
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
    qint64 size = -1;
    QDateTime modified;
    DocumentProperties properties;
    bool changedByLoad = false;
    QList<qsizetype> unreadLines;
    QList<qsizetype> unreadReportLines;
};
