#pragma once

#include "common/suitetools.h"

#include <QLatin1String>
#include <QList>
#include <QStringView>

// The programs the "Outils" tab brings forward or starts: one button each.
namespace ToolPrograms {

struct Tool
{
    QLatin1String button; // objectName of its button
    SuiteTools::Tool tool;
};

const QList<Tool> &all();

// The tool of a button; nullptr for any other control.
const Tool *forButton(QStringView button);

} // namespace ToolPrograms
