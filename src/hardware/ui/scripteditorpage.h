#pragma once

#include "hardware/animationscript.h"
#include "hardware/ui/lampwrightpage.h"

#include <array>
#include <memory>
#include <QStringList>

class QCheckBox;
class QSpinBox;
namespace Ui {
class ScriptEditorPage;
}

// "LED-Wiz Animation Script Editor": builds scripts command by command, edits their
// text, loads and saves `.seq` files and plays them on the boards.
class ScriptEditorPage : public LampwrightPage
{
    Q_OBJECT

public:
    explicit ScriptEditorPage(LampwrightContext *context, QWidget *parent = nullptr);
    ~ScriptEditorPage() override;

    QStringList script() const;
    void setScript(const QStringList &lines);
    // Reads the script at `path` into the editor, as Load does once its file is
    // chosen; false, after saying why, when it cannot be read.
    bool openScript(const QString &path);

    // A script changed since it was loaded or saved, or editor text not applied.
    QString unsavedWork() const override;
    // Saves to the script's file, or asks where when it has none.
    bool saveUnsavedWork() override;

Q_SIGNALS:
    void virtualBoardRequested();

private:
    void btAddSBAClick();
    void btAddPBAClick();
    void ButtonFADEClick();
    void btAddWaitClick();
    void btFadeDelayClick();
    void BtAllOnOffClick();
    void BtInvertClick();
    void Button1Click();
    void ButtonSimpleTestClick();
    void CheckBoxTestRealTimePreviewClick(bool on);
    void PageControlScriptChange(int index);
    void MemoEditorChange();
    void BtChangeClick();
    void BtRemoveClick();
    void btLoadAnimClick();
    void btSaveAnimClick();
    void BtTestClick();

    QString board() const;
    QString sbaLine() const;
    QString profileLine(AnimationScript::Command command) const;
    void appendLine(const QString &line);
    // Appends a line built by an Add button and selects it.
    void addCommand(const QString &line);
    void fieldChanged();
    void copyListToEditor();
    QString startFolder() const;
    // Writes the command list to `path`; false after saying why it could not.
    bool writeScript(const QString &path);

    std::unique_ptr<Ui::ScriptEditorPage> m_ui;
    std::array<QCheckBox *, 32> m_ports{};
    std::array<QSpinBox *, 32> m_profiles{};
    // The file the script was loaded from or saved to last.
    QString m_path;
    // The command list changed since then.
    bool m_changed = false;
};
