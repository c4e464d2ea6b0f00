/*
 * Finds LED-Wiz boards among the USB HID devices of the vendor id, turns each product id into a
 * unit number counted from 1, and keeps one open hidapi handle per unit. The board list is cached
 * for a second. It is read again when `boards()` asks or after a failed open. `open` looks up the
 * unit's path in that list, `write` sends whole reports to an open unit and `close` releases it.
 * `hid_init` runs in the constructor; the destructor closes every handle before `hid_exit`.
 */
#include "hardware/hidapitransport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <hidapi.h>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

// `m_handles` stores void pointers; this recovers hidapi's device type for each call.
hid_device *handle(void *pointer)
{
    return static_cast<hid_device *>(pointer);
}

// What keeps an existing board from opening, in words a cabinet builder can act on.
QString openProblem(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // A path outside /dev, or one the process can read and write, gets the generic message;
    // `access` only explains failures of device nodes.
    if (!path.startsWith(QLatin1String("/dev/")) || ::access(native.constData(), R_OK | W_OK) == 0)
        return QStringLiteral("the system refused to open %1").arg(path);
    // `errno` is saved right after `access` failed, before any other call can change it.
    const int code = errno;
    if (code == EACCES || code == EPERM)
        return QStringLiteral("no permission to use %1 (install the udev rule "
                              "60-zorbit-ledwiz.rules, then unplug and replug the board)")
            .arg(path);
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)));
}

} // namespace

HidApiTransport::HidApiTransport()
{
    // A failed `hid_init` is remembered: `currentBoards` then lists nothing and `open` reports the
    // library failure.
    m_initialised = hid_init() == 0;
}

HidApiTransport::~HidApiTransport()
{
    // Units are counted from 1; `close` skips units that are not open.
    for (int unit = 1; unit <= int(m_handles.size()); ++unit)
        close(unit);
    if (m_initialised)
        hid_exit();
}

QList<LedWizTransport::Board> HidApiTransport::boards()
{
    // Drops the cache so the caller sees boards plugged in during the last second.
    m_boardsAge.invalidate();
    return currentBoards();
}

const QList<LedWizTransport::Board> &HidApiTransport::currentBoards()
{
    // The timer restarts before enumeration, so a failed library start also yields an empty list
    // that is cached for a second.
    if (m_boardsAge.isValid() && m_boardsAge.elapsed() < 1000)
        return m_boards;
    m_boards.clear();
    m_boardsAge.start();
    if (!m_initialised)
        return m_boards;
    hid_device_info *list = hid_enumerate(VendorId, 0);
    for (hid_device_info *info = list; info; info = info->next) {
        // Other devices share the vendor id: only the LED-Wiz product range counts.
        if (info->product_id < FirstProductId || info->product_id > LastProductId)
            continue;
        // The first product id of the range is unit 1, the next unit 2, and so on.
        const int unit = info->product_id - FirstProductId + 1;
        const auto known = std::find_if(m_boards.begin(), m_boards.end(),
                                        [unit](const Board &board) { return board.unit == unit; });
        // A board with several interfaces takes its output reports on interface 0.
        if (known != m_boards.end()) {
            // The first interface seen sets the path; interface 0, when it comes later, replaces
            // it.
            if (info->interface_number == 0)
                known->path = QString::fromLocal8Bit(info->path);
            continue;
        }
        m_boards.append({unit, info->product_id, QString::fromLocal8Bit(info->path)});
    }
    hid_free_enumeration(list);
    // Sorted by unit so the list follows the user's numbering whatever order hidapi enumerates in.
    std::sort(m_boards.begin(), m_boards.end(),
              [](const Board &a, const Board &b) { return a.unit < b.unit; });
    return m_boards;
}

bool HidApiTransport::open(int unit, QString *error)
{
    // There are only 16 handle slots, so a unit outside 1-16 is refused before any lookup.
    if (unit < 1 || unit > int(m_handles.size())) {
        *error = QStringLiteral("there is no LED-Wiz unit %1").arg(unit);
        return false;
    }
    // A unit already open succeeds at once, without checking that the board is still listed.
    if (m_handles[unit - 1])
        return true;
    if (!m_initialised) {
        *error = QStringLiteral("the USB HID library could not be started");
        return false;
    }
    const QList<Board> &list = currentBoards();
    const auto board =
        std::find_if(list.begin(), list.end(), [unit](const Board &entry) { return entry.unit == unit; });
    if (board == list.end()) {
        *error = QStringLiteral("no LED-Wiz board with unit number %1 is connected").arg(unit);
        return false;
    }
    hid_device *device = hid_open_path(QFile::encodeName(board->path).constData());
    if (!device) {
        *error = openProblem(board->path);
        // The board may have been replugged under another name: look again next time.
        m_boardsAge.invalidate();
        return false;
    }
    m_handles[unit - 1] = device;
    return true;
}

bool HidApiTransport::canOpen(int unit, QString *error)
{
    // An already open unit counts as openable and is not closed, so the caller's handle stays.
    if (unit >= 1 && unit <= int(m_handles.size()) && m_handles[unit - 1])
        return true;
    if (!open(unit, error))
        return false;
    close(unit);
    return true;
}

bool HidApiTransport::write(int unit, const QByteArray &report)
{
    if (unit < 1 || unit > int(m_handles.size()) || !m_handles[unit - 1])
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(report.constData());
    // Succeeds only when hid_write reports every byte of the report as written.
    return hid_write(handle(m_handles[unit - 1]), bytes, size_t(report.size())) == report.size();
}

void HidApiTransport::close(int unit)
{
    if (unit < 1 || unit > int(m_handles.size()) || !m_handles[unit - 1])
        return;
    hid_close(handle(m_handles[unit - 1]));
    m_handles[unit - 1] = nullptr;
}
