#pragma once

#include "core/about/VersionNumber.h"

#include <QString>
#include <QUrl>

#include <optional>

// A newer version that the version document names, ready to be offered to the
// user, and the alert that offers it.
class VersionOffer
{
public:
    // An offer only when the answer names a version newer than running, that
    // version reads as plain text, and the download address may be opened
    // (VersionCheckPolicy); any other answer, empty included, gives none.
    static std::optional<VersionOffer>
    fromAnswer(const QString &answer, const VersionNumber &running, const QString &documentHost);

    // The new-version alert (OK, Cancel; no parent window) through
    // Alerts::StandardAlert. True when the user chose OK.
    bool Ask() const;

    QString versionText; // as the document gives it, shown in the alert
    QUrl downloadAddress;
};
