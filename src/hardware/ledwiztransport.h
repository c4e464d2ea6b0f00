#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// How the USB driver reaches the boards: hidapi on a cabinet, a recorder in tests,
// so that the bytes sent to a board can be checked without one.
class LedWizTransport
{
public:
    // LED-Wiz boards answer on this vendor id with product id 0x00F0 + (unit - 1).
    static constexpr quint16 VendorId = 0xFAFA;
    static constexpr quint16 FirstProductId = 0x00F0;
    static constexpr quint16 LastProductId = 0x00FF;

    struct Board
    {
        int unit = 0;          // 1-16
        quint16 productId = 0; // 0x00F0-0x00FF
        QString path;          // the system's name for it, e.g. /dev/hidraw3
    };

    virtual ~LedWizTransport();

    // The boards connected now, by unit.
    virtual QList<Board> boards() = 0;
    // Opens the board of this unit; false with the reason in *error.
    virtual bool open(int unit, QString *error) = 0;
    // Sends one output report to an open board: the report id 0 and 8 bytes.
    virtual bool write(int unit, const QByteArray &report) = 0;
    virtual void close(int unit) = 0;
};
