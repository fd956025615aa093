/*
 * Builds the plain text of an error report and packs it into a mailto address. A caught exception
 * gives the opening words, one failure becomes a block of lines, and the body puts the header
 * lines before the finished blocks. No state is shared: what ties the parts together is the common
 * line end from eol() and the blank line that closes each block. Percent-encoding is left to
 * mailtoAddress, so the other functions take and return raw text.
 */
#include "core/base/ErrorReport.h"

#include <QSysInfo>
#include <QUrl>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

QString ErrorReport::kindPrefix(const std::exception *error)
{
    // Tested in the report's order; the first kind that matches wins. C++ has
    // no stack-overflow or key-not-found exception, so those kinds never occur.
    if (error == nullptr)
        return QStringLiteral("RuntimeException in the ");
    // All three mean that an empty holder was used: an optional without a value, a weak_ptr whose
    // object is gone, a std::function without a target.
    if (dynamic_cast<const std::bad_optional_access *>(error)
        || dynamic_cast<const std::bad_weak_ptr *>(error)
        || dynamic_cast<const std::bad_function_call *>(error))
        return QStringLiteral("NilObjectException in the ");
    // Its siblings under std::logic_error, such as std::invalid_argument, do not match here and
    // end in the general kind below.
    if (dynamic_cast<const std::out_of_range *>(error))
        return QStringLiteral("OutOfBoundsException in the ");
    // std::bad_any_cast derives from std::bad_cast, so a failed any_cast gets this kind too.
    if (dynamic_cast<const std::bad_cast *>(error))
        return QStringLiteral("IllegalCastException in the ");
    if (dynamic_cast<const std::bad_variant_access *>(error))
        return QStringLiteral("TypeMismatchException in the ");
    if (dynamic_cast<const std::bad_alloc *>(error))
        return QStringLiteral("outOfMemoryException in the ");
    return QStringLiteral("RuntimeException in the ");
}

QString ErrorReport::entry(qsizetype number, const QString &reportText, const QStringList &stack,
                           const QString &errorData, const QString &detail)
{
    const QString end = eol();
    QString text;
    // The number belongs to the report text: without that text the entry starts unnumbered with
    // the next part that is not empty.
    if (!reportText.isEmpty())
        text += QString::number(number) + QStringLiteral(". ") + reportText + end;
    if (!detail.isEmpty())
        text += QStringLiteral("Detail: ") + detail + end;
    if (!stack.isEmpty())
        text += stack.join(end) + end;
    if (!errorData.isEmpty())
        text += QStringLiteral("Error Data: ") + errorData + end;
    // Added even when every part is empty. emailBody joins the entries with nothing between them,
    // so this line end is what separates one from the next.
    text += end;
    return text;
}

QString ErrorReport::systemInformation()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::currentCpuArchitecture()
        + QLatin1Char(')');
}

QString ErrorReport::emailBody(const QString &version, const QString &systemInformation,
                               const QString &language, const QString &setupDetails,
                               const QStringList &entries)
{
    const QString end = eol();
    QString body = QStringLiteral("Error Report for: Fundlark ") + version + end
        + QStringLiteral("System Information: ") + systemInformation + end
        + QStringLiteral("Language: ") + language + end;
    if (!setupDetails.isEmpty())
        body += QStringLiteral("Setup Details: ") + setupDetails + end;
    body += end;
    body += entries.join(QString());
    return body;
}

// The separators are added after the encoding, so they stay the only raw ones: a body "a&b" goes
// in as "a%26b", and a line feed as "%0A".
QByteArray ErrorReport::mailtoAddress(const QString &recipient, const QString &subject,
                                      const QString &body)
{
    // "@" may stay as it is in the address; it cannot start a header.
    return QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(recipient, QByteArrayLiteral("@"))
        + QByteArrayLiteral("?subject=") + QUrl::toPercentEncoding(subject)
        + QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(body);
}

QString ErrorReport::subject()
{
    return QStringLiteral("I found a bug in Fundlark!");
}

QString ErrorReport::eol()
{
    return QStringLiteral("\n");
}
