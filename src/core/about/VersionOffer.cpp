/*
 * Turns the server's answer into an offer by passing it through a row of checks, each of which
 * ends in no offer when it fails, and then puts that offer to the user.
 */
#include "core/about/VersionOffer.h"

#include "core/about/VersionCheckPolicy.h"
#include "core/about/VersionDocument.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/texts/Locales.h"

std::optional<VersionOffer> VersionOffer::fromAnswer(const QString &answer,
                                                     const VersionNumber &running,
                                                     const QString &documentHost)
{
    if (answer.isEmpty())
        return std::nullopt;
    const VersionDocument document = VersionDocument::Parse(answer);
    if (!VersionNumber::fromText(document.versionText).isNewerThan(running))
        return std::nullopt;
    // Reading numbers is lenient: "2.1.x" counts as 2.1.0 and can pass the comparison above, so
    // the text the alert will show is checked on its own.
    if (!VersionCheckPolicy::isPlainVersionText(document.versionText))
        return std::nullopt;
    const QUrl address(document.downloadAddress, QUrl::StrictMode);
    if (!VersionCheckPolicy::mayOpen(address, documentHost))
        return std::nullopt;
    return VersionOffer {document.versionText, address};
}

bool VersionOffer::Ask() const
{
    const int answer = Alerts::StandardAlert(
        0, Locales::kAlertNewVersionTitle(),
        Locales::TextReplace(Locales::kAlertNewVersionInfo(), versionText,
                             QStringLiteral("Fundlark")),
        Locales::kButtonOKCaption(), Locales::kButtonCancelCaption(), QString());
    // Cancel and an alert that failed both count as no.
    return answer == Prompter::ActionButton;
}
