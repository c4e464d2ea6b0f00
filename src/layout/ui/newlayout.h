#pragma once

#include <functional>
#include <QDialog>

class QLineEdit;

// "New Layout": the folder of a new layout and its resolution.
class TNewLayoutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TNewLayoutDlg(QWidget *parent = nullptr);

    // Shows the dialog modally; true when it closes with "Ok", the resolution
    // then being whole numbers.
    bool run();

    QString folder() const;
    int resolutionX() const { return m_resolutionX; }
    int resolutionY() const { return m_resolutionY; }

    // Test hook: when set, `run` calls it instead of showing the dialog; it fills
    // the fields and presses "Ok" or "Cancel".
    static void setTestDriver(std::function<void(TNewLayoutDlg &)> driver);

private:
    void ButtonBrowseClick();
    void ButtonOkClick();

    QLineEdit *m_folder;
    QLineEdit *m_editX;
    QLineEdit *m_editY;
    int m_resolutionX = 640;
    int m_resolutionY = 480;
};
