#pragma once

#include "hardware/boardwiring.h"
#include "hardware/ui/lampwrightpage.h"

#include <array>
#include <memory>

class QComboBox;
class QSpinBox;
namespace Ui {
class HardwareSettingsPage;
}

// "LED-Wiz Hardware Settings": which cabinet control each output of the selected
// board is wired to, with the profiles and the pulse, and the board's own tests.
// It owns the changed mark: leaving the board or the tab saves a changed board.
class HardwareSettingsPage : public LampwrightPage
{
    Q_OBJECT

public:
    explicit HardwareSettingsPage(LampwrightContext *context, QWidget *parent = nullptr);
    ~HardwareSettingsPage() override;

    void showPage() override;
    // Writes a changed board to its file without asking and says so; only a board
    // whose file was not read to its end asks first. False when it was not
    // written (the message was shown, or the user declined): the mark and the
    // edits stay.
    bool saveOnLeave();

    // A changed board whose file does not hold what saving would write.
    QString unsavedWork() const override;
    bool saveUnsavedWork() override { return saveOnLeave(); }

    int currentBoard() const { return m_board; }
    const BoardWiring &wiring() const { return m_wiring; }

private:
    void ComboBoxLedwizChange(int index);
    void TrackBar1Change(int pulse);
    void ComboBoxChange(int output, int index);
    void SpinEditChange(int output, int profile);
    void ButtonTestSelectedClick();
    void btSaveHDWClick();
    void ButtonLoadSettingClick();
    void CheckBoxRealTimeClick(bool on);

    QString boardPath(int board) const;
    // Reads the board file into the wiring and the fields; false after a message.
    bool readBoard(int board);
    void showWiring();
    void setRealTimeOff();

    std::unique_ptr<Ui::HardwareSettingsPage> m_ui;
    BoardWiring m_wiring;
    int m_board = 1;
    // The current board's file was not read to its end (a bad line): saving it
    // would drop the lines not read.
    bool m_readInPart = false;
    std::array<QComboBox *, 32> m_controls{};
    std::array<QSpinBox *, 32> m_profiles{};
};
