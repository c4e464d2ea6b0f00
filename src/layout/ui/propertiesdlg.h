#pragma once

#include "layout/layoutdocument.h"

#include <functional>
#include <QDialog>

struct FixedFile;
class QFrame;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// "Layout Properties": the layout's resolution, transparent colour and control
// type, and the front end's event sounds and background music, copied into the
// layout folder under their fixed names.
class TPropertyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TPropertyDlg(QWidget *parent = nullptr);

    // Shows the dialog modally on the layout's settings; sounds are copied into
    // `folder`. The transparent colour changes as soon as it is chosen; the
    // resolution and control type on Apply.
    void run(const LayoutSettings &settings, const QString &folder);

    // Test hook: when set, `run` calls it instead of showing the dialog, with the
    // controls filled; it may press buttons and close the dialog.
    static void setTestDriver(std::function<void(TPropertyDlg &)> driver);

    // The resolution or the control type shown differs from the layout's: typed,
    // not applied.
    bool hasPendingValues() const;

    // Closing (Close, Escape, the window's own button) with values not applied asks
    // Apply, Discard or Cancel; Cancel keeps the dialog open.
    void done(int result) override;

Q_SIGNALS:
    // The settings changed (the colour, or Apply): the layout takes them at once.
    void applied(const LayoutSettings &settings);

private:
    void ButtonApplyClick();
    void ButtonColorClick();
    void soundClick(const FixedFile &sound);
    void showColor(int stored);

    LayoutSettings m_settings;
    QString m_folder;
    QTabWidget *m_tabs;
    QSpinBox *m_resolutionX;
    QSpinBox *m_resolutionY;
    QFrame *m_swatch;
    QRadioButton *m_upDown;
    QRadioButton *m_leftRight;
};
