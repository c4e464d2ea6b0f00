#pragma once

#include "hardware/mamefilter.h"
#include "hardware/mamemachines.h"
#include "hardware/xmlgeneration.h"

#include <atomic>
#include <memory>
#include <QDialog>
#include <QHash>

class ConfigSettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;
class QTimer;

// "From MAME list..." on the Game List tab and "Titles from MAME list..." on the
// Meta Data tab: MAME's list, the filters and a live count of what they keep, then
// the game list or the titles of the configuration made from it.
//
// A list of 270 MB takes seconds to read: it is read beside the window, with a
// progress bar and Cancel, and the filters count on the index once it is read.
class MameListDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        GameList,
        Titles,
    };

    MameListDialog(Mode mode, ConfigSettings &settings, QWidget *parent = nullptr);
    ~MameListDialog() override;

    // Reads the list at `path` (also what "Choose..." does once a file is chosen).
    void readList(const QString &path);
    // Lampwright's ZorbitMame.Xml, beside the MAME it runs or in the front-end
    // folder, or an empty string.
    static QString lampwrightList(const QString &frontEndFolder);

Q_SIGNALS:
    // The game list or the titles of the configuration changed.
    void applied();

protected:
    void reject() override;

private:
    void build();
    void browse();
    // Has MAME write its list as Lampwright does, then reads it.
    void runMame();
    void runFinished(XmlGeneration::Result result, const QString &detail);
    void showBusy(bool busy);
    void readFinished();
    void stopReading();
    void chooseCategoryFile();
    MameFilter filter() const;
    // Counts what the filters keep, on every change of a filter.
    void count();
    void addToGameList();
    void replaceGameList();
    void fillTitles();
    QList<qsizetype> kept() const;
    void setFiltersEnabled(bool on);

    Mode m_mode;
    ConfigSettings &m_settings;
    MameMachines m_machines;
    MameFilterContext m_context;
    QStringList m_categoryLines; // of the category file chosen

    // The reading beside the window.
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    std::atomic<qint64> m_done{0};
    std::shared_ptr<MameMachines> m_read;
    QString m_readError;
    MameMachines::Outcome m_outcome = MameMachines::Outcome::Failed;
    qint64 m_readSize = 0;
    QTimer *m_ticker = nullptr;

    // MAME writing its list.
    XmlGeneration *m_run = nullptr;
    QString m_runList;

    QLineEdit *m_path = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_browseButton = nullptr;
    QPushButton *m_runButton = nullptr;
    QLabel *m_runLabel = nullptr;
    QWidget *m_filters = nullptr;
    QCheckBox *m_parentsOnly = nullptr;
    QCheckBox *m_withBios = nullptr;
    QCheckBox *m_withDevices = nullptr;
    QCheckBox *m_withMechanical = nullptr;
    QComboBox *m_status = nullptr;
    QComboBox *m_orientation = nullptr;
    QSpinBox *m_players = nullptr;
    QCheckBox *m_playersExactly = nullptr;
    QSpinBox *m_maxButtons = nullptr;
    QHash<std::uint16_t, QCheckBox *> m_controls;
    QSpinBox *m_yearFrom = nullptr;
    QSpinBox *m_yearTo = nullptr;
    QLineEdit *m_manufacturer = nullptr;
    QCheckBox *m_owned = nullptr;
    QComboBox *m_categoryFile = nullptr;
    QListWidget *m_keepCategories = nullptr;
    QListWidget *m_leaveCategories = nullptr;
    QLabel *m_count = nullptr;
    QCheckBox *m_sortByTitle = nullptr;
    QCheckBox *m_replaceTitles = nullptr;
    QList<QPushButton *> m_actions;
    QLabel *m_summary = nullptr;
};
