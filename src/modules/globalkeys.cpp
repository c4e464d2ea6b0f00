/*
 * The table of global.cfg rows, built once on the first call and shared after; find scans it in
 * write order with an ASCII case-insensitive name comparison, and orientations lists the three
 * layout entries.
 */
#include "modules/globalkeys.h"

#include "common/settingsline.h"

namespace GlobalKeys {

const QList<Key> &all()
{
    using S = GlobalSettings;
    using enum ConfigKey;
    // Each row is key, form, member, min, max and writtenWhen; the screen-saver rows are written
    // only while it is on, so SCREENSAVER=NO is never written, and AVGAIDX holds no member since
    // it is handled apart.
    static const QList<Key> keys{
        {MOUSETYPE, Form::MouseType, &S::mouseType},
        {MOUSESENSITIVITY, Form::Number, &S::mouseSensitivity, 1, 100},
        {PASSWORDENABLED, Form::ExactFlag, &S::passwordEnabled},
        {PASSWORD, Form::Text, &S::password, 0, 0, &S::passwordEnabled},
        {MIRRORSCREEN, Form::Flag, &S::mirrorScreen},
        {MUSICENABLED, Form::Flag, &S::musicEnabled},
        {SHUTDOWN, Form::Flag, &S::shutdown},
        {SOUNDENABLED, Form::Flag, &S::soundEnabled},
        {RESOLUTIONX, Form::ResolutionX, &S::resolutionX},
        {RESOLUTIONY, Form::ResolutionY, &S::resolutionY},
        {AVGAIDX, Form::AvgaIndex, std::monostate()},
        {SCREENSAVER, Form::ExactFlag, &S::screenSaver, 0, 0, &S::screenSaver},
        {SCREENSAVERDELAY, Form::Number, &S::screenSaverDelay, 1000, 3600000, &S::screenSaver},
        {SCREENSAVERKEEPRATIO, Form::InvertedFlag, &S::stretchPicture, 0, 0, &S::screenSaver},
        {LAYOUTORIENTATION, Form::Orientation, &S::orientation},
    };
    return keys;
}

const Key *find(QStringView name)
{
    for (const Key &key : all()) {
        // The first matching row wins; a name that matches no row gives nullptr.
        if (SettingsLine::sameKey(name, key.name()))
            return &key;
    }
    return nullptr;
}

QString Key::name() const
{
    return ConfigKeys::name(key);
}

const QList<QLatin1String> &orientations()
{
    // The order matters: LoadConfig and valueOf turn list index i into written value i + 1.
    static const QList<QLatin1String> entries{QLatin1String("Horizontal"), QLatin1String("Vertical -->"),
                                              QLatin1String("Vertical <--")};
    return entries;
}

} // namespace GlobalKeys
