#pragma once

#include "check/cabinetcheck.h"

#include <memory>
#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;

// "Vérifier le cabinet": the findings of the cabinet check by file, filtered by
// level, each opened in the tool that edits its file. The check runs in a thread
// of its own, so that a large cabinet shows its progress and can be cancelled.
class CabinetCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CabinetCheckWindow(QString frontEndFolder, QWidget *parent = nullptr);
    ~CabinetCheckWindow() override;

    void checkAgain();
    bool isChecking() const { return m_thread != nullptr; }

Q_SIGNALS:
    // "Open" on a finding of a configuration: the manager loads it.
    void openConfiguration(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void finished();
    void showFindings();
    void openSelected();

    QString m_frontEndFolder;
    std::unique_ptr<CabinetCheck> m_check;
    QThread *m_thread = nullptr;
    bool m_succeeded = false;
    QString m_error;
    QComboBox *m_level;
    QTreeWidget *m_tree;
    QLabel *m_summary;
    QProgressBar *m_progress;
    QPushButton *m_open;
    QPushButton *m_again;
    QPushButton *m_cancel;
};
