/*
 * Supplies the fixed texts of the About box; the credits are written in the mark-up that
 * CreditsMarkup parses, one list entry per line.
 */
#include "core/about/AboutCredits.h"

#include "core/BuildConfig.h"

#include <QStringList>

QString AboutCredits::credits()
{
    // The centre block opens on the first entry and closes on the last, so an entry added after
    // the last one would fall back to left alignment.
    const QStringList lines = {
        QStringLiteral("<CENTER><B>Fundlark</B>"),
        QStringLiteral("Your household budget, month by month"),
        QStringLiteral("Designed, written and tested by the Fundlark developers"),
        QString(),
        QStringLiteral("<B>Thanks to:</B>"),
        QStringLiteral("The Qt Project, for the Qt toolkit"),
        QStringLiteral("The SQLite developers, for the database engine"),
        QStringLiteral("Kitware, for CMake"),
        QStringLiteral("The Ninja developers, for their fast build tool"),
        QStringLiteral("Google, for GoogleTest and Google Benchmark"),
        QStringLiteral("The GCC and LLVM projects, for their compilers"),
        QStringLiteral("The Debian Project, for the system we build on"),
        QStringLiteral("The DejaVu authors, for their fonts"),
        QStringLiteral("The GNU Project, for the tools under everything"),
        QStringLiteral("Everyone who reported a fault or suggested an idea</CENTER>"),
    };
    // The empty entry leaves two carriage returns in a row, which the parser splits into a blank
    // line.
    return lines.join(u'\r');
}

QString AboutCredits::copyrightLine()
{
    return QStringLiteral("Copyright \u00A9 2026 The Fundlark developers");
}

QString AboutCredits::contactLine()
{
    return QStringLiteral(FUNDLARK_REPORT_ADDRESS);
}
