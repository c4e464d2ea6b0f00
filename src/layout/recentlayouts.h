#pragma once

#include <QString>
#include <QStringList>

// The layouts the user opened last, newest first: kept in the user's own
// settings, not in the cabinet, since they follow the person editing.
namespace RecentLayouts {

constexpr int Limit = 8;

QStringList list();
// Puts the layout first (once, whatever case its path has on a case-blind disk).
void add(const QString &path);
void remove(const QString &path);

} // namespace RecentLayouts
