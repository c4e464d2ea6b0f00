#pragma once

#include <functional>
#include <QDialog>

class QPlainTextEdit;

// "Quick Help": one of four short texts behind the "?" buttons of the "Tools"
// window, or the editor's own keys and gestures (F1).
class THelpBox : public QDialog
{
    Q_OBJECT

public:
    enum class Topic
    {
        Video,
        Alpha,
        ListEditor,
        Mask,
        Editor,
    };
    static constexpr int TopicCount = 5;

    explicit THelpBox(QWidget *parent = nullptr);

    // Shows the text of `topic` alone, modally.
    void showTopic(Topic topic);

    // Test hook: when set, `showTopic` calls it instead of showing the box.
    static void setTestDriver(std::function<void(THelpBox &)> driver);

private:
    QPlainTextEdit *m_memos[TopicCount];
};
