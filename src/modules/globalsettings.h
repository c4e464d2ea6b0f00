#pragma once

#include <QString>

// The front-end parameters that do not depend on a plug'n play module, as the
// "Parametres Globaux" tab shows them. Each member starts at the value the tab
// shows before `global.cfg` is read.
struct GlobalSettings
{
    // The control type as written: 0 keyboard or joystick, 2 trackball, 1 spinner.
    int mouseType = 0;
    int mouseSensitivity = 10; // 1..100
    bool passwordEnabled = false;
    QString password = QStringLiteral("QZQZQZ");
    bool mirrorScreen = false;
    bool musicEnabled = true;
    bool shutdown = false;
    bool soundEnabled = false;

    // The resolution: an ArcadeVGA entry (index into ConfigKeys::resolutions(), -1
    // when none is chosen in the list) or the free width and height as typed.
    bool arcadeVga = false;
    int resolutionIndex = -1;
    QString resolutionX = QStringLiteral("640");
    QString resolutionY = QStringLiteral("480");

    bool screenSaver = false;
    int screenSaverDelay = 180000; // milliseconds, 1000..3600000
    // "Etirer l'image a la taille de l'ecran": the opposite of SCREENSAVERKEEPRATIO.
    bool stretchPicture = false;

    // Index in "Horizontal", "Vertical -->", "Vertical <--"; -1 when none is chosen.
    int orientation = 1;

    bool operator==(const GlobalSettings &) const = default;
};
