#pragma once

#include <functional>

class TEditorMain;

// Scenewright from its QApplication to the end of its event loop: the program's
// main() and the tests' driven copy of the program run the same start.
namespace ScenewrightStart {

// Brings forward a Scenewright already open on this cabinet (and hands it the file
// named as argument) instead of opening a second window on the same layouts;
// otherwise opens the window, offers the recovery copies of unsaved work, opens the
// named file or the start-up configuration's layout, and keeps the unsaved work
// when the session ends (SIGTERM, SIGHUP). `started`, when given, runs once all of
// that is done. Returns the program's exit status.
int run(const std::function<void(TEditorMain &window)> &started = {});

} // namespace ScenewrightStart
