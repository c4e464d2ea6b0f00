#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class VirtualLedWiz;

// The virtual LED-Wiz: the 32 outputs of each board as lamps, lit as the boards
// were last told, the ramp and flash effects moving at the board's pulse speed.
// While it is shown, the boards it draws count as connected.
class VirtualBoardWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VirtualBoardWindow(VirtualLedWiz *boards, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // How bright a lamp is (0 to 1) for a profile and a pulse speed, `ms` into the
    // effect's cycle. Profiles 1-48 are steady; 49-52 are the four effects.
    static double brightness(int profile, int pulse, qint64 ms);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    VirtualLedWiz *m_boards;
    QTimer m_animation;
    QElapsedTimer m_clock;
};
