/*
 * Turns the findings of a finished CabinetCheck into zorbitctl's report, as text lines or indented
 * JSON, and into its exit status. Both reports take findings in sortedFindings order and keep only
 * those at the shown level or graver, while their totals count every finding, shown or not.
 */
#include "check/checkreport.h"

#include "common/nativename.h"
#include "common/showntext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace CheckReport {

namespace {

// Level order is Error, Warning, Note, so `<=` keeps the given level and the graver ones: shown
// Warning keeps errors and warnings and drops notes.
QList<CheckFinding> shownFindings(const CabinetCheck &check, CheckFinding::Level shown)
{
    QList<CheckFinding> findings;
    for (const CheckFinding &finding : check.sortedFindings()) {
        if (finding.level <= shown)
            findings.append(finding);
    }
    return findings;
}

} // namespace

QStringList textLines(const CabinetCheck &check, CheckFinding::Level shown)
{
    QStringList lines;
    QString file;
    bool first = true;
    for (const CheckFinding &finding : shownFindings(check, shown)) {
        // Findings arrive sorted by file, so each file name is printed once as a heading, with a
        // blank line before every heading but the first.
        if (first || finding.file != file) {
            if (!first)
                lines.append(QString());
            file = finding.file;
            lines.append(ShownText::escaped(file));
            first = false;
        }
        const QString where = finding.line > 0 ? QStringLiteral("line %1: ").arg(finding.line) : QString();
        lines.append(QStringLiteral("  %1: %2%3")
                         .arg(CheckFinding::levelName(finding.level), where,
                              ShownText::escaped(finding.messageText())));
        lines.append(QStringLiteral("    %1").arg(finding.adviceText()));
    }
    // The closing blank line comes only after listed findings; an empty report is just the totals.
    if (!first)
        lines.append(QString());
    lines.append(QStringLiteral("%1 files read, %2 errors, %3 warnings, %4 notes")
                     .arg(check.filesRead())
                     .arg(check.count(CheckFinding::Level::Error))
                     .arg(check.count(CheckFinding::Level::Warning))
                     .arg(check.count(CheckFinding::Level::Note)));
    return lines;
}

QByteArray json(const CabinetCheck &check, CheckFinding::Level shown)
{
    QJsonArray findings;
    for (const CheckFinding &finding : shownFindings(check, shown)) {
        findings.append(QJsonObject{
            {QStringLiteral("level"), CheckFinding::levelName(finding.level)},
            // A name of bytes that are no UTF-8 as the text shows it (`Caf\xe9.pnp`).
            {QStringLiteral("file"),
             NativeName::hasRawBytes(finding.file) ? ShownText::escaped(finding.file) : finding.file},
            {QStringLiteral("line"), finding.line},
            {QStringLiteral("message"), finding.messageText()},
            {QStringLiteral("advice"), finding.adviceText()},
        });
    }
    // The totals come from count() over all findings, not from the filtered array.
    const QJsonObject report{
        {QStringLiteral("filesRead"), check.filesRead()},
        {QStringLiteral("errors"), check.count(CheckFinding::Level::Error)},
        {QStringLiteral("warnings"), check.count(CheckFinding::Level::Warning)},
        {QStringLiteral("notes"), check.count(CheckFinding::Level::Note)},
        {QStringLiteral("findings"), findings},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

int status(const CabinetCheck &check)
{
    // Only errors set the status; warnings and notes leave it 0.
    return check.count(CheckFinding::Level::Error) > 0 ? statusWithErrors : 0;
}

} // namespace CheckReport
