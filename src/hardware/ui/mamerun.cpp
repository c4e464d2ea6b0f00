#include "hardware/ui/mamerun.h"

#include "hardware/ui/lampwrightcontext.h"
#include "hardware/ui/lampwrightpage.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

MameRun::MameRun(LampwrightPage *page, LampwrightContext *context, QProgressBar *bar, QPushButton *cancel)
    : m_page(page), m_context(context), m_bar(bar), m_cancel(cancel), m_cursor(Qt::BusyCursor),
      m_caption(page->window()->windowTitle())
{
    m_context->busy = true;
    m_context->cancelRun = [this] { m_cancelled = true; };
    // Everything of the tab but the bar and its Cancel button.
    const QWidget *panel = m_bar->parentWidget();
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != panel && child->isEnabled()) {
            child->setEnabled(false);
            m_disabled.append(child);
        }
    }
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
    for (const QPointer<QWidget> &widget : std::as_const(m_disabled)) {
        if (widget)
            widget->setEnabled(true);
    }
    m_page->window()->setWindowTitle(m_caption);
    m_context->busy = false;
    m_context->cancelRun = nullptr;
    m_cursor.release();
    Q_EMIT m_page->busyChanged(false);
}

MameXml::Outcome MameRun::read(const QString &path, MameList *list, QString *error)
{
    constexpr int Steps = 1000;
    return MameXml::read(path, list, error, [this](qint64 done, qint64 size, const QString &game) {
        refresh(size > 0 ? int(done * Steps / size) : 0, Steps, game);
        return !m_cancelled;
    });
}

bool MameRun::step(int done, int total, const QString &game)
{
    refresh(done, qMax(0, total - 1), game);
    return !m_cancelled;
}

bool MameRun::refresh(int value, int maximum, const QString &caption)
{
    if (m_refreshed && m_sinceRefresh.elapsed() < m_context->refreshMs)
        return false;
    m_refreshed = true;
    m_sinceRefresh.start();
    // While reading, the caption names the game being read.
    if (!caption.isEmpty())
        m_page->window()->setWindowTitle(caption);
    if (m_bar->maximum() != maximum)
        m_bar->setRange(0, maximum);
    m_bar->setValue(value);
    QCoreApplication::processEvents();
    return true;
}
