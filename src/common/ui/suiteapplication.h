#pragma once

#include "common/suitetools.h"

// Names the running program after its row of the tool table, and gives its message
// boxes their title. No application display name is set: Qt's desktop platforms
// append it to the title of every window that does not end with it (the manager's
// window would read "Zorbit FE / Gestionnaire de configuration — Zorbit FE"), and
// every window of the suite is titled exactly by its own caption. Call it once the
// QApplication exists.
void setUpApplication(SuiteTools::Tool tool);
