#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The menu tree of a multi-configuration. Each node is a text whose form gives its
// kind: a selector is "<name>.sel" (a configuration whose menu lists its
// children), a generated leaf "<category>.wiz" (a configuration built from one
// category), an existing leaf the path of a configuration file. Children keep the
// order they were added in. Nodes are named by ids that stay valid until the node
// is removed or the tree replaced.
class ConfigTree
{
public:
    using NodeId = int;
    static constexpr NodeId none = -1;

    enum class Kind
    {
        Selector,
        Generated,
        Existing,
        Unknown, // a text with none of the three marks (a hand-edited tree file)
    };

    // The kind a node text stands for, tested as generation tests it: ".sel" first,
    // then ".wiz", then ".cfg" in lower case.
    static Kind kindOf(const QString &text);

    // The name generation gives the configuration of a node: a selector's text up
    // to ".sel", a generated leaf's up to ".wiz", an existing leaf's file name
    // without folder and extension; any other text as it is.
    static QString configName(const QString &text);

    // The tree of a new wizard: the one selector "Zorbit.sel".
    static ConfigTree startingTree();

    // Adds a node with `text` as the last child of `parent` (`none`: at the top level).
    NodeId add(NodeId parent, const QString &text);
    NodeId AddSelector(NodeId parent, const QString &name);
    QList<NodeId> AddGenerated(NodeId parent, const QStringList &categories);
    NodeId AddExisting(NodeId parent, const QString &path);
    // Deletes the node with all its descendants.
    void Remove(NodeId node);

    bool contains(NodeId node) const;
    QString text(NodeId node) const;
    NodeId parent(NodeId node) const;
    QList<NodeId> children(NodeId node) const; // `none`: the top-level nodes
    int depth(NodeId node) const;

    // Every node in node-index order: a node, then its children in order, then its
    // next sibling.
    QList<NodeId> nodes() const;
    qsizetype count() const;

    // The lines of `Tree.multiconf`: each node as many TABs as its depth, then its text.
    QStringList lines() const;
    // The tree the lines of a tree file give. Leading TABs and blanks give a line's
    // depth: the same depth as the node before makes a sibling, one deeper a child,
    // a shallower line a sibling of that node's ancestor of its depth. A line more
    // than one level deeper than the node before it is refused: false, *badLine set
    // to its index (0 for the first line) and the tree left empty.
    static bool fromLines(const QStringList &lines, ConfigTree *tree, qsizetype *badLine);

private:
    struct Node
    {
        QString text;
        NodeId parent = none;
        QList<NodeId> children;
        bool removed = false;
    };
    void collect(NodeId node, QList<NodeId> *into) const;

    QList<Node> m_nodes;
    QList<NodeId> m_topLevel;
};
