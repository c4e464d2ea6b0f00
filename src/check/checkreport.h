#pragma once

#include "check/cabinetcheck.h"

#include <QByteArray>
#include <QStringList>

// What `zorbitctl check` prints of a finished check: the findings at `shown` level
// or worse grouped by file, then a summary line; or one JSON object.
namespace CheckReport {

QStringList textLines(const CabinetCheck &check, CheckFinding::Level shown);
QByteArray json(const CabinetCheck &check, CheckFinding::Level shown);

// The exit status of a finished check: 0 with no error, 3 with errors.
constexpr int statusWithErrors = 3;
int status(const CabinetCheck &check);

} // namespace CheckReport
