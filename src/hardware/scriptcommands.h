#pragma once

#include <array>
#include <QString>
#include <QStringList>

// The lines the script editor's Add buttons build. The board, profiles and times
// are the fields' texts as shown.
namespace ScriptCommands {

// "SBA:<board>,<bank1>,<bank2>,<bank3>,<bank4>,<pulse>" from the 32 port boxes.
QString sba(const QString &board, const std::array<bool, 32> &ports, int pulse);
// "<word>:<board>,<p1>,...,<p32>" for PBA and FAD.
QString profiles(const QString &word, const QString &board, const QStringList &profiles);
// "<word>:<ms>" for WAIT and FDEL.
QString time(const QString &word, const QString &ms);

} // namespace ScriptCommands
