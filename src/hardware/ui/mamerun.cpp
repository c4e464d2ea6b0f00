/*
 * Holds a tab in a cancellable long run for as long as a MameRun object exists. The constructor
 * marks the context busy, disables the tab's other controls, shows the bar and Cancel, and tells
 * the window through busyChanged. The destructor undoes each of these. read and step report
 * progress through refresh, which limits updates to one per refreshMs and handles pending input so
 * Cancel can be clicked. readList wraps a whole read in such a run and turns the outcome into a
 * message or question.
 */
#include "hardware/ui/mamerun.h"

#include "common/showntext.h"
#include "common/ui/messagebox.h"
#include "hardware/ui/lampwrightcontext.h"
#include "hardware/ui/lampwrightpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>

MameRun::MameRun(LampwrightPage *page, LampwrightContext *context, QProgressBar *bar, QPushButton *cancel)
    : m_page(page), m_context(context), m_bar(bar), m_cancel(cancel), m_cursor(Qt::BusyCursor),
      m_caption(page->window()->windowTitle())
{
    m_context->busy = true;
    // The window's close calls this through the context. Only the flag is set, and the reading
    // loop stops at its next callback.
    m_context->cancelRun = [this] { m_cancelled = true; };
    // Everything of the tab but the bar and its Cancel button.
    const QWidget *panel = m_bar->parentWidget();
    // Only direct children are touched. The panel holding the bar and Cancel stays enabled, and
    // controls already disabled are not recorded, so the destructor does not enable them.
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != panel && child->isEnabled()) {
            child->setEnabled(false);
            m_disabled.append(child);
        }
    }
    // A range of 0 to 0 makes the bar show activity until the first refresh sets a real maximum.
    m_bar->setRange(0, 0);
    m_bar->setValue(0);
    m_bar->show();
    m_cancel->show();
    m_cancel->setEnabled(true);
    m_cancel->setFocus();
    QObject::connect(m_cancel, &QPushButton::clicked, m_page, [this] { m_cancelled = true; });
    Q_EMIT m_page->busyChanged(true);
}

MameRun::~MameRun()
{
    QObject::disconnect(m_cancel, &QPushButton::clicked, m_page, nullptr);
    m_bar->hide();
    m_cancel->hide();
    // QPointer skips controls deleted during the run.
    for (const QPointer<QWidget> &widget : std::as_const(m_disabled)) {
        if (widget)
            widget->setEnabled(true);
    }
    m_page->window()->setWindowTitle(m_caption);
    m_context->busy = false;
    // The busy flag and cancel hook are cleared before busyChanged(false), so a close the window
    // queued from that signal is not refused as busy.
    m_context->cancelRun = nullptr;
    m_cursor.release();
    Q_EMIT m_page->busyChanged(false);
}

bool MameRun::confirm(QWidget *page, const QString &question, const QString &xml)
{
    if (!MessageBox::confirm(page, question + QDir::toNativeSeparators(xml) + QStringLiteral(" ?")))
        return false;
    if (!QFileInfo(xml).isFile()) {
        MessageBox::error(page, MameXml::notFound(xml));
        return false;
    }
    return true;
}

MameXml::Outcome MameRun::read(const QString &path, MameList *list, QString *error)
{
    constexpr int Steps = 1000;
    return MameXml::read(path, list, error, [this](qint64 done, qint64 size, const QString &game) {
        // Progress is scaled to 1000 steps of the file size. For example, 135 of 270 million bytes
        // gives 500. An unknown size of 0 shows 0.
        refresh(size > 0 ? int(done * Steps / size) : 0, Steps, game);
        return !m_cancelled;
    });
}

bool MameRun::readList(LampwrightPage *page, LampwrightContext *context, QProgressBar *bar,
                       QPushButton *cancel, MameList *list, bool *cancelled)
{
    QString error;
    MameXml::Outcome outcome = MameXml::Outcome::Cancelled;
    {
        // The inner scope ends the run (controls back, busy cleared) before any message box below
        // is shown.
        MameRun run(page, context, bar, cancel);
        outcome = run.read(context->xmlPath, list, &error);
    }
    *cancelled = outcome == MameXml::Outcome::Cancelled;
    switch (outcome) {
    case MameXml::Outcome::Read:
        return true;
    case MameXml::Outcome::Cancelled:
        return false;
    case MameXml::Outcome::Failed:
        MessageBox::error(page, error);
        return false;
    case MameXml::Outcome::Truncated:
        // What is written from a list cut short replaces what was there: the
        // question's default keeps it.
        return MessageBox::confirm(
            page, error + QStringLiteral("\n\nUse the games read up to that line all the same ?"),
            MessageBox::Cancel);
    }
    return false;
}

bool MameRun::step(int done, int total, const QString &game)
{
    // The maximum is total minus 1, so the last step fills the bar. For example, with total 10,
    // step 9 shows full, and a total of 0 gives a maximum of 0.
    refresh(done, qMax(0, total - 1), game);
    return !m_cancelled;
}

bool MameRun::refresh(int value, int maximum, const QString &caption)
{
    // The first call always refreshes. Later calls within refreshMs of the last refresh return
    // false without drawing or handling input.
    if (m_refreshed && m_sinceRefresh.elapsed() < m_context->refreshMs)
        return false;
    m_refreshed = true;
    m_sinceRefresh.start();
    // While reading, the caption names the game being read.
    if (!caption.isEmpty())
        m_page->window()->setWindowTitle(ShownText::cut(caption));
    if (m_bar->maximum() != maximum)
        m_bar->setRange(0, maximum);
    m_bar->setValue(value);
    // Handling events here lets a Cancel click or a window close set m_cancelled during the run.
    QCoreApplication::processEvents();
    return true;
}
