#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>

// The texts of an error report: the kind of a caught exception, one numbered
// entry of the error list, the e-mail body and the mailto address. Pure text
// work, so every part can be checked without a window or a mail program.
class ErrorReport
{
public:
    // The start of the report text for an exception of this kind; nullptr (an
    // exception of no known type) counts as "RuntimeException in the ".
    static QString kindPrefix(const std::exception *error);

    // One entry of the error list: "N. " + report text, "Detail: " + the
    // failure's own words, the stack lines, the error data, then a blank line.
    // Empty parts are left out.
    static QString entry(qsizetype number, const QString &reportText, const QStringList &stack,
                         const QString &errorData, const QString &detail = QString());

    static QString systemInformation();

    // The whole body: header lines, a blank line, then every entry in order.
    static QString emailBody(const QString &version, const QString &systemInformation,
                             const QString &language, const QString &setupDetails,
                             const QStringList &entries);

    // "mailto:" + recipient + "?subject=" + subject + "&body=" + body, each part
    // percent-encoded on its own, so nothing in the body can add a header.
    static QByteArray mailtoAddress(const QString &recipient, const QString &subject,
                                    const QString &body);

    static QString subject();
    static QString eol();
};
