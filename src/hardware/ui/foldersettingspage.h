#pragma once

#include "common/ui/busycursor.h"
#include "hardware/ui/lampwrightpage.h"
#include "hardware/xmlgeneration.h"

#include <memory>
#include <optional>

namespace Ui {
class FolderSettingsPage;
}

// "Folder Settings": the LED-Wiz folder, the MAME executable and the run that has
// MAME write its XML game list.
class FolderSettingsPage : public LampwrightPage
{
    Q_OBJECT

public:
    explicit FolderSettingsPage(LampwrightContext *context, QWidget *parent = nullptr);
    ~FolderSettingsPage() override;

    // Puts the settings into the fields; the XML path follows the MAME path.
    void showPage() override;
    XmlGeneration &xmlGeneration() { return m_xml; }
    // Ends a run of MAME without a word, as the window closes.
    void stopXmlRun();

private:
    void Button3Click();
    void Button4Click();
    void ButtonCancelXmlClick();
    void SpinReportSpacingChange(int ms);
    void xmlTick();
    void xmlFinished(XmlGeneration::Result result, const QString &detail);
    void endWait();

    std::unique_ptr<Ui::FolderSettingsPage> m_ui;
    XmlGeneration m_xml;
    // While MAME writes its list, which can take minutes.
    std::optional<BusyCursor> m_busyCursor;
};
