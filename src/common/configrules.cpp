/*
 * Recomputes settings that follow from other settings, reading and writing one ConfigSettings in
 * place. chooseKind ends with applyScreenSaverRules, so a kind change also re-applies the
 * screen-saver rules. applyScreenSaverRules acts on whatever source is set at the time, so running
 * deriveScreenSaverSource first decides whether the snapshot folder and extension get copied.
 */
#include "common/configrules.h"

#include "common/frontendpath.h"

namespace ConfigRules {

void deriveListNames(ConfigSettings &settings)
{
    if (!settings.flag(ConfigKey::AUTOLISTNAME))
        return;
    // A reference to settings.path; setText never touches path, so it stays valid. Example: path
    // "cab/mame.cfg" with USEENHANCELIST off gives GAMELIST "cab/mame.cfg.gamelist.txt", kept as
    // given, while only EXCLUDELIST is made relative.
    const QString &p = settings.path;
    settings.setText(ConfigKey::GAMELIST,
                     p + (settings.flag(ConfigKey::USEENHANCELIST) ? QStringLiteral(".multiemulist.txt")
                                                                   : QStringLiteral(".gamelist.txt")));
    settings.setText(
        ConfigKey::EXCLUDELIST,
        FrontEndPath::makeRelative(p + QStringLiteral(".Excludelist.txt"), settings.frontEndFolder()));
}

void deriveScreenSaverSource(ConfigSettings &settings)
{
    const ScreenSaverSource source = settings.screenSaverSource();
    // These two sources come from flags, so the folder comparison must not replace them; None
    // falls through to it.
    if (source == ScreenSaverSource::RandomGame || source == ScreenSaverSource::Video)
        return;
    const QString pictures = settings.text(ConfigKey::SCREENSAVERDIR).trimmed().toUpper();
    const QString snapshots = settings.text(ConfigKey::SNAPDIR).trimmed().toUpper();
    // Example: " c:\snap " and "C:\SNAP" both become "C:\SNAP", so Snapshots is chosen.
    settings.setScreenSaverSource(pictures != snapshots ? ScreenSaverSource::OwnFolder
                                                        : ScreenSaverSource::Snapshots);
}

void applyScreenSaverRules(ConfigSettings &settings)
{
    if (settings.screenSaverSource() == ScreenSaverSource::Snapshots) {
        settings.setText(ConfigKey::SCREENSAVERDIR, settings.text(ConfigKey::SNAPDIR));
        settings.setText(ConfigKey::SCREENSAVEREXTENSION, settings.text(ConfigKey::SNAPEXTENSION));
    }
    // Checked after the copy; a None source also turns the music off.
    if (settings.screenSaverSource() != ScreenSaverSource::RandomGame)
        settings.setFlag(ConfigKey::SCREENSAVERMUSIC, false);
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
    // Reached only with a value outside the enumerators; gives an empty string.
    return {};
}

void chooseKind(ConfigSettings &settings, ConfigKind kind)
{
    // Returning here also keeps ROMEXTENSION, so an extension the user typed survives choosing the
    // same kind again.
    if (settings.kind() == kind)
        return;
    settings.setKind(kind);
    settings.setText(ConfigKey::ROMEXTENSION, proposedExtension(kind));
    applyScreenSaverRules(settings);
}

} // namespace ConfigRules
