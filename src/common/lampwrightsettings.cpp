/*
 * Reads and writes the three-line settings file, resetting every field first so that a missing
 * file or a short one leaves the defaults; load finds the file without regard to case, while save
 * writes it under the exact name from fileName().
 */
#include "common/lampwrightsettings.h"

#include "common/frontendpath.h"
#include "common/textfile.h"
#include "common/wholenumber.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

bool LampwrightSettings::load(const QString &folder, QString *error)
{
    *this = LampwrightSettings{};
    const QString path = FrontEndPath::findCaseInsensitive(QDir(folder).filePath(fileName()));
    if (!QFileInfo::exists(path))
        return true;
    QStringList lines;
    if (!TextFile::read(path, &lines, error))
        return false;
    ledWizFolder = lines.value(0);
    mamePath = lines.value(1);
    int spacing = 0;
    // A third line that is not a decimal whole number, or is negative, keeps the default of 10 ms.
    if (WholeNumber::read(WholeNumber::Rule::Decimal, lines.value(2), &spacing) && spacing >= 0)
        reportSpacingMs = spacing;
    return true;
}

bool LampwrightSettings::save(const QString &folder, QString *error) const
{
    return TextFile::write(QDir(folder).filePath(fileName()),
                           {ledWizFolder, mamePath, QString::number(reportSpacingMs)}, error);
}

QString LampwrightSettings::resolvedLedWizFolder(const QString &frontEndFolder) const
{
    if (ledWizFolder.isEmpty())
        return {};
    // A relative folder is taken from the front-end folder; an absolute one is resolved as it
    // stands.
    return FrontEndPath::resolve(ledWizFolder, frontEndFolder);
}
