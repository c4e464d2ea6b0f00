#pragma once

#include "common/ui/busycursor.h"
#include "hardware/mamexml.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>

class LampwrightPage;
class QProgressBar;
class QPushButton;
class QWidget;
struct LampwrightContext;

// A long run of a tab over MAME's list (some 270 MB, tens of thousands of games):
// for as long as it lives, the busy cursor, the progress bar and its Cancel button
// beside it, the window caption naming the game being read, and the window kept
// responsive with everything but Cancel disabled. Progress is shown at most every
// 100 ms, so that showing it does not slow the run.
class MameRun
{
public:
    MameRun(LampwrightPage *page, LampwrightContext *context, QProgressBar *bar, QPushButton *cancel);
    ~MameRun();
    MameRun(const MameRun &) = delete;
    MameRun &operator=(const MameRun &) = delete;

    // Asks `question` + the list's path + " ?" and then makes sure the list is
    // still there: false, after saying so, when it is not or the user said no.
    static bool confirm(QWidget *page, const QString &question, const QString &xml);

    // Reads the list, the bar following the bytes read.
    MameXml::Outcome read(const QString &path, MameList *list, QString *error);

    // Reads MAME's list (the context's XML path) in a run of its own, then says
    // why it cannot be used, or asks whether a list cut short may be: true when
    // the list is there to use. *cancelled tells a run the user cancelled.
    static bool readList(LampwrightPage *page, LampwrightContext *context, QProgressBar *bar,
                         QPushButton *cancel, MameList *list, bool *cancelled);
    // Before step `done` of `total`, on `game`: false once the user cancelled.
    bool step(int done, int total, const QString &game = {});
    bool isCancelled() const { return m_cancelled; }

private:
    // True when the last refresh is old enough: shows `value` and handles input.
    bool refresh(int value, int maximum, const QString &caption);

    LampwrightPage *m_page;
    LampwrightContext *m_context;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    BusyCursor m_cursor;
    QString m_caption;
    QElapsedTimer m_sinceRefresh;
    bool m_refreshed = false;
    bool m_cancelled = false;
    // The page's controls that were enabled, given back at the end.
    QList<QPointer<QWidget>> m_disabled;
};
