/*
 * Turns a configuration kind, or the current settings, into what the window should show, without
 * touching any widget: kindLook picks the folder caption and the fields shown, and screenSaverLook
 * derives each field's enabled or shown state from the screen-saver flags.
 */
#include "manager/windowrules.h"

namespace WindowRules {

KindLook kindLook(ConfigKind kind, KindOrigin origin)
{
    const bool read = origin == KindOrigin::Read;
    // RunWithEmulator breaks out to the return below, which any other value also reaches: ROM
    // folder, emulator and extension all shown.
    switch (kind) {
    case ConfigKind::RunWithEmulator:
        break;
    case ConfigKind::Selector:
        return {QStringLiteral("Repertoire CONFIGS"), true, false, false, QStringLiteral("ROM Extension:")};
    case ConfigKind::MusicJukebox:
        // Only the jukebox kinds word the label by origin: a read one ends with " :", a chosen one
        // has none.
        return {QStringLiteral("Repertoire Musics"), true, false, true,
                read ? QStringLiteral("MUSIC Extension :") : QStringLiteral("MUSIC Extension")};
    case ConfigKind::VideoJukebox:
        return {QStringLiteral("Repertoire Video"), true, false, true,
                read ? QStringLiteral("VIDEO Extension :") : QStringLiteral("Video Extension")};
    case ConfigKind::RunWithoutEmulator:
        return {QStringLiteral("Repertoire EXE/BAT"), false, false, true, QStringLiteral("EXE Extension:")};
    }
    return {QStringLiteral("Repertoire ROMS"), false, true, true, QStringLiteral("ROM Extension:")};
}

ScreenSaverLook screenSaverLook(const ConfigSettings &settings)
{
    const ScreenSaverSource source = settings.screenSaverSource();
    return {
        settings.flag(ConfigKey::SCREENSAVER),
        source == ScreenSaverSource::OwnFolder || settings.flag(ConfigKey::SCREENSAVERMUSIC),
        settings.kind() == ConfigKind::MusicJukebox,
        !settings.flag(ConfigKey::EXCLUSIFMODE),
        source == ScreenSaverSource::RandomGame,
        settings.flag(ConfigKey::HIDEEMULATORRUN),
        settings.flag(ConfigKey::ENABLEMISSINGMARQUEETEXT),
    };
}

} // namespace WindowRules
