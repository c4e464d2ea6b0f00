#pragma once

#include "layout/listeditoritems.h"
#include "layout/ui/palettecontrols.h"

#include <functional>
#include <QList>
#include <QWidget>

class LayoutSession;
class QTabWidget;
class THelpBox;
class TLayoutObject;
class TListEditorDlg;
struct LayoutItemFont;
enum class LayoutKind;
enum class PaletteGroup;

// The "Tools" window beside the editor: every attribute of the current object,
// on the tabs that its kind uses. A hidden object shows no tab at all. Some
// controls change the object at once; the others wait for an Apply button.
class TPalette : public QWidget
{
    Q_OBJECT

public:
    explicit TPalette(QWidget *parent = nullptr);

    static QString noObjectCaption(); // "No Object Selected."
    static QString captionFor(const QString &objectName);

    // The editing session, whose selected object the window shows; the quick help;
    // the list editor.
    void setSession(LayoutSession *session);
    void setHelpBox(THelpBox *helpBox) { m_helpBox = helpBox; }
    void setListEditor(TListEditorDlg *listEditor);

    // Copies the selected object into every control and shows the tabs and
    // controls of its kind; without one, no tab and "No Object Selected.".
    void FillPalette();
    // After a change made elsewhere (a drag, a show or hide, a picture): what the
    // change can touch follows; fields waiting for Apply keep what the user typed.
    void objectChanged();
    void hideAllTabs();
    // The X, Y, W, H fields of the "General" tab, kept up to date during a drag.
    void showGeometry(const TLayoutObject &object);

    QTabWidget *tabs() const { return m_tabs; }
    const PaletteControls &controls() const { return m_c; }

    // The buttons' handlers.
    void Apply();
    void ApplyScrollText();
    void ApplyReflection();
    void ChangeFontClick();
    void ChangeColorClick();

private:
    struct KindRule
    {
        QList<QWidget *> controls;
        PaletteGroup group;
        bool enableOnly; // enabled for the kinds of the group, else shown for them
    };

    void connectControls();
    void bindImmediate();
    bool editing() const;
    const TLayoutObject *object() const;
    // One change of the selected object, as a step of the history.
    bool change(const QString &step, const std::function<bool(TLayoutObject &, QString *)> &edit,
                QString *error = nullptr);
    void showTabsAndRules();
    void showTabsFor(LayoutKind kind);
    void applyKindRules(LayoutKind kind);
    void showTab(QWidget *tab);
    void showMode(bool freeMode);
    void refillChooser(QComboBox *chooser);
    void showAlphaState();
    void showFontState();
    void showSample(const LayoutItemFont &font);
    void showPreview(QLabel *preview, const QString &file);
    QString filePath(const QString &name) const;
    QString folder() const;

    void alphaPerItemToggled(bool on);
    void fontPerItemToggled(bool on);
    void useImageMaskToggled(bool on);
    void speedChanged(int speed);
    void choosePicture(QString TLayoutObject::*member, QWidget *tab, const QString &what);
    void chooseTrajectory();
    void importVideo(bool selection);
    void deleteVideo(bool selection);
    QString videoName(bool selection) const;
    void openListEditor(ListEditorItems::Mode mode);
    void listEditorApplied(ListEditorItems::Mode mode, const QString &text, bool runApply);

    QTabWidget *m_tabs;
    PaletteControls m_c{};
    QList<KindRule> m_kindRules;
    LayoutSession *m_session = nullptr;
    THelpBox *m_helpBox = nullptr;
    TListEditorDlg *m_listEditor = nullptr;
    // Set while the controls are being filled: their change handlers stay quiet.
    bool m_filling = false;
};
