#pragma once

#include "layout/layoutslots.h"
#include "layout/listeditoritems.h"
#include "layout/paletteapply.h"
#include "layout/ui/helpbox.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QWidget>

class ControlBinder;
class LayoutSession;
class PalettePage;
class QLabel;
class QTabWidget;
class TLayoutObject;
class TListEditorDlg;

// The "Tools" window beside the editor: every attribute of the selected object, on
// the tabs that its kind uses. A hidden object shows no tab at all. Its eleven
// tabs are pages of their own; one binding table ties their controls to the
// object (controls that change it at once) or to the fields of the Apply group
// (written by Apply in the group's fixed order). The window keeps no pointer into
// the layout: it asks the session for the selected object and changes it through
// the session.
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

    // Shows the selected object in every control, and the tabs and controls of its
    // kind; without one, no tab and "No Object Selected.".
    void FillPalette();
    // After a change made elsewhere (a drag, a show or hide, a picture): what the
    // change can touch follows; fields waiting for Apply keep what the user typed.
    void objectChanged();
    // The X, Y, W, H fields of the "General" tab, kept up to date during a drag.
    void showGeometry(const TLayoutObject &object);

    QTabWidget *tabs() const { return m_tabs; }

    // Where the window of size `size` starts beside the main window `mainFrame`:
    // right of it where the screen has room, else left of it, else over its right
    // edge; always within `available`, the screen without its task bar.
    static QPoint placeBeside(const QRect &mainFrame, QSize size, const QRect &available);
    // The bound controls that the window lacks (empty when the table is complete).
    QStringList missingControls() const;

    // The Apply buttons: the Apply group, and the tabs' own. False when a field did
    // not convert (the message is shown when `showErrors` is set).
    bool Apply(bool showErrors = true);
    bool ApplyScrollText();
    bool ApplyReflection(bool showErrors = true);

    // Values typed in the fields of an Apply button and not applied yet.
    bool hasPendingValues() const;
    // Applies them, button by button (Enter does; so does leaving the object, and
    // a save before quitting). False when a field did not convert: what came before
    // it is applied, and the field keeps what was typed.
    bool applyPending(bool showErrors = true);
    // The Alpha field now shows another value of the object (the chosen item's):
    // that is no typing of the user's.
    void settleAlpha();

    // What the pages use.
    LayoutSession *session() const { return m_session; }
    const TLayoutObject *object() const;
    PaletteFields &fields() { return m_fields; }
    // True while the controls are being filled: their change handlers stay quiet.
    bool filling() const { return m_filling; }
    // One change of the selected object, as a step of the history.
    bool change(const QString &step, const std::function<bool(TLayoutObject &, QString *)> &edit,
                QString *error = nullptr, const QString &mergeKey = {});
    QString folder() const;
    // The file `name` of the layout folder, found without regard to case.
    QString filePath(const QString &name) const;
    void showPreview(QLabel *preview, const QString &file);
    void showHelp(THelpBox::Topic topic);
    TListEditorDlg *listEditor() const { return m_listEditor; }
    void showTab(PaletteTab tab);
    // Copies a chosen file into the layout folder and names it in the attribute;
    // the tab stays in front.
    void chooseFile(QString TLayoutObject::*member, const QString &filter, PaletteTab tab);

protected:
    // Enter applies what was typed; Escape puts the object's values back in the fields.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void bind();
    void showTabsFor(LayoutKind kind);
    void hideAllTabs();
    void showFields();
    // After growing for its tabs, the window stays on the screen.
    void keepOnScreen();

    QTabWidget *m_tabs;
    QList<PalettePage *> m_pages; // in tab order
    ControlBinder *m_binder = nullptr;
    PaletteFields m_fields;
    // The fields as they were shown for the object: what differs is typed, not applied.
    PaletteFields m_shown;
    QHash<QString, QPixmap> m_previews; // by file, stamp and size
    LayoutSession *m_session = nullptr;
    THelpBox *m_helpBox = nullptr;
    TListEditorDlg *m_listEditor = nullptr;
    bool m_filling = false;
};
