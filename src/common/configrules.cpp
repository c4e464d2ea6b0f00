#include "common/configrules.h"

#include "common/frontendpath.h"

namespace ConfigRules {

void deriveListNames(ConfigSettings &settings)
{
    if (!settings.flag(u"AUTOLISTNAME"))
        return;
    const QString &p = settings.path;
    settings.setText(u"GAMELIST", p + (settings.flag(u"USEENHANCELIST") ? QStringLiteral(".multiemulist.txt")
                                                                          : QStringLiteral(".gamelist.txt")));
    settings.setText(u"EXCLUDELIST",
                     FrontEndPath::makeRelative(p + QStringLiteral(".Excludelist.txt"), settings.frontEndFolder()));
}

void deriveScreenSaverSource(ConfigSettings &settings)
{
    const ScreenSaverSource source = settings.screenSaverSource();
    if (source == ScreenSaverSource::RandomGame || source == ScreenSaverSource::Video)
        return;
    const QString pictures = settings.text(u"SCREENSAVERDIR").trimmed().toUpper();
    const QString snapshots = settings.text(u"SNAPDIR").trimmed().toUpper();
    settings.setScreenSaverSource(pictures != snapshots ? ScreenSaverSource::OwnFolder : ScreenSaverSource::Snapshots);
}

void applyScreenSaverRules(ConfigSettings &settings)
{
    if (settings.screenSaverSource() == ScreenSaverSource::Snapshots) {
        settings.setText(u"SCREENSAVERDIR", settings.text(u"SNAPDIR"));
        settings.setText(u"SCREENSAVEREXTENSION", settings.text(u"SNAPEXTENSION"));
    }
    if (settings.screenSaverSource() != ScreenSaverSource::RandomGame)
        settings.setFlag(u"SCREENSAVERMUSIC", false);
}

QString proposedExtension(ConfigKind kind)
{
    switch (kind) {
    case ConfigKind::RunWithEmulator:
        return QStringLiteral("ZIP");
    case ConfigKind::Selector:
        return QStringLiteral("CFG");
    case ConfigKind::MusicJukebox:
        return QStringLiteral("MP3");
    case ConfigKind::VideoJukebox:
        return QStringLiteral("AVI");
    case ConfigKind::RunWithoutEmulator:
        return QStringLiteral("EXE");
    }
    return {};
}

void chooseKind(ConfigSettings &settings, ConfigKind kind)
{
    if (settings.kind() == kind)
        return;
    settings.setKind(kind);
    settings.setText(u"ROMEXTENSION", proposedExtension(kind));
    applyScreenSaverRules(settings);
}

} // namespace ConfigRules
