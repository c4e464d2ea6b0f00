/*
 * Keeps the recent layouts as one string list in the per-user QSettings. Each read cuts the list
 * to Limit entries, and add and remove rewrite it whole after making paths absolute and cleaned.
 */
#include "layout/recentlayouts.h"

#include <QDir>
#include <QSettings>

namespace RecentLayouts {

namespace {

QSettings userSettings()
{
    return QSettings(QStringLiteral("Zorbit"), QStringLiteral("Scenewright"));
}

const QString key = QStringLiteral("recentLayouts");

QString normal(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

void store(const QStringList &paths)
{
    QSettings settings = userSettings();
    settings.setValue(key, paths);
}

} // namespace

QStringList list()
{
    return userSettings().value(key).toStringList().mid(0, Limit);
}

void add(const QString &path)
{
    QStringList paths = list();
    // Removing before prepending keeps each path once. Reopening the third entry moves it to the
    // front.
    paths.removeAll(normal(path));
    paths.prepend(normal(path));
    store(paths.mid(0, Limit));
}

void remove(const QString &path)
{
    QStringList paths = list();
    paths.removeAll(normal(path));
    store(paths);
}

} // namespace RecentLayouts
