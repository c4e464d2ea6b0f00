#pragma once

#include <Qt>

// The busy cursor for as long as a long step runs: saving, a board test, a script
// playback, a list comparison. Put back when the guard goes, or earlier by release().
class BusyCursor
{
public:
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    void release();

private:
    bool m_shown = true;
};
