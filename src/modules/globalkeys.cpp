#include "modules/globalkeys.h"

#include "common/settingsline.h"

namespace GlobalKeys {

namespace {

constexpr QLatin1String l1(const char *text)
{
    return QLatin1String(text);
}

} // namespace

const QList<Key> &all()
{
    using S = GlobalSettings;
    static const QList<Key> keys{
        {l1("MOUSETYPE"), Form::MouseType, &S::mouseType},
        {l1("MOUSESENSITIVITY"), Form::Number, &S::mouseSensitivity, 1, 100},
        {l1("PASSWORDENABLED"), Form::ExactFlag, &S::passwordEnabled},
        {l1("PASSWORD"), Form::Text, &S::password, 0, 0, &S::passwordEnabled},
        {l1("MIRRORSCREEN"), Form::Flag, &S::mirrorScreen},
        {l1("MUSICENABLED"), Form::Flag, &S::musicEnabled},
        {l1("SHUTDOWN"), Form::Flag, &S::shutdown},
        {l1("SOUNDENABLED"), Form::Flag, &S::soundEnabled},
        {l1("RESOLUTIONX"), Form::ResolutionX, &S::resolutionX},
        {l1("RESOLUTIONY"), Form::ResolutionY, &S::resolutionY},
        {l1("AVGAIDX"), Form::AvgaIndex, std::monostate()},
        {l1("SCREENSAVER"), Form::ExactFlag, &S::screenSaver, 0, 0, &S::screenSaver},
        {l1("SCREENSAVERDELAY"), Form::Number, &S::screenSaverDelay, 1000, 3600000, &S::screenSaver},
        {l1("SCREENSAVERKEEPRATIO"), Form::InvertedFlag, &S::stretchPicture, 0, 0, &S::screenSaver},
        {l1("LAYOUTORIENTATION"), Form::Orientation, &S::orientation},
    };
    return keys;
}

const Key *find(QStringView name)
{
    for (const Key &key : all()) {
        if (SettingsLine::sameKey(name, QString(key.name)))
            return &key;
    }
    return nullptr;
}

const QList<QLatin1String> &orientations()
{
    static const QList<QLatin1String> entries{l1("Horizontal"), l1("Vertical -->"), l1("Vertical <--")};
    return entries;
}

} // namespace GlobalKeys
