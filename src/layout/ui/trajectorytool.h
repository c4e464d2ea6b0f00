#pragma once

#include <functional>
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;

// "Trajectory helper tools": new trajectories from a reference one (moved,
// resized, the parallax copy, scaled) and straight lines from a generator.
class TTrajectoryToolDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TTrajectoryToolDlg(QWidget *parent = nullptr);

    // Shows the window modally; its file dialogs start in `folder`.
    void run(const QString &folder);

    // Handlers of the buttons.
    void LoadReferenceClick();
    void ApplyClick();
    void ApplyFactorClick();
    void GenerateClick();
    void SaveParallaxClick();
    void SaveGeneratedClick();

    // Writes a trajectory to `path`, asking first when a file of that name is
    // there. True when written; a refusal or a failed write says why.
    static bool writeTrajectory(QWidget *parent, const QString &path, const QStringList &lines);

    // Test hook: when set, `run` calls it instead of showing the window.
    static void setTestDriver(std::function<void(TTrajectoryToolDlg &)> driver);

private:
    QWidget *buildParallax();
    QWidget *buildGenerator();
    QStringList referenceLines() const;
    void showResult(const QStringList &lines);
    void save(const QStringList &lines);

    QString m_folder;
    QTabWidget *m_tabs;
    QListWidget *m_reference = nullptr;
    QListWidget *m_result = nullptr;
    QSpinBox *m_add[4] = {}; // X, Y, W, H
    QCheckBox *m_addWidthToX = nullptr;
    QCheckBox *m_addHeightToY = nullptr;
    QCheckBox *m_yPlusH = nullptr;
    QCheckBox *m_clamp = nullptr;
    QLineEdit *m_factorX = nullptr;
    QLineEdit *m_factorY = nullptr;
    // Start X, Start Y, End X, End Y, Step X, Step Y, Start W, Start H.
    QSpinBox *m_line[8] = {};
    QPlainTextEdit *m_generated = nullptr;
};
