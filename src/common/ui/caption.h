#pragma once

#include <QString>

class QWidget;

// The caption of a control, the visible text a language file replaces: a button's
// or label's text, a group box's title, a tab page's text in its tab bar, or the
// title of a window.
namespace Caption {

// True for a widget of one of these kinds.
bool has(const QWidget *control);
// False for a widget that has no caption of these kinds (nothing changes then).
bool set(QWidget *control, const QString &text);
QString of(const QWidget *control);

} // namespace Caption
