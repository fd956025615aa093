/*
 * Locates the help page on disk and passes it to an opener supplied by the caller, falling back to
 * an alert. An empty path means "not found" throughout: it gives a disabled help item at start-up
 * and picks the wording of the alert here.
 */
#include "core/app/App.h"

#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Being false, this makes Open() append a help item and leave the Help menu visible.
bool App::RegisterCarbonHelp()
{
    return false;
}

QString App::GetHelpFileLocation()
{
    return reportFailures(QStringLiteral("GetHelpFileLocation Method"), 1, QString(),
                          [&] { return helpFileIn(QCoreApplication::applicationDirPath()); });
}

QString App::helpFileIn(const QString &programFolder)
{
    const QString file =
        Locales::TextReplace(QStringLiteral("Help/%1 Help.html"), QStringLiteral("Fundlark"));
    const QDir folder(programFolder);
    // The order matters: a copy beside the program wins over one in the shared data folder.
    for (const QString &path :
         {folder.filePath(file), folder.filePath(QStringLiteral("../share/fundlark/") + file)}) {
        const QFileInfo info(path);
        // A folder of that name does not count. The canonical path has the ".." and symbolic links
        // resolved.
        if (info.isFile())
            return info.canonicalFilePath();
    }
    return QString();
}

bool App::ShowHelp(const QString &helpFile, const std::function<bool(const QString &)> &open)
{
    // The opener is not called with an empty path.
    if (!helpFile.isEmpty() && open(helpFile))
        return true;
    StandardAlert({.icon = 1,
                   .message = QStringLiteral("The help could not be shown"),
                   .explanation = helpFile.isEmpty()
                       ? QStringLiteral("The help file was not found beside the program.")
                       : QStringLiteral("No program to show it was found. The help is the "
                                        "file \"%1\"; open it in a web browser.")
                             .arg(QDir::toNativeSeparators(helpFile)),
                   .actionCaption = Locales::kButtonOKCaption()});
    return false;
}
