/*
 * Holds a tree of configuration entries whose kind comes from a mark in their text: ".sel" for a
 * selector, ".wiz" for a generated configuration, and ".cfg" anywhere in the text, in any case,
 * for an existing file. Nodes live in one list indexed by `NodeId`. Removing a node only flags it
 * and its subtree, so ids stay stable and are never reused. `nodes` walks the top-level list and
 * child lists depth first, `lines` writes one tab per level, and `fromLines` rebuilds a tree from
 * such indented lines.
 */
#include "wizard/configtree.h"

#include "common/frontendpath.h"

namespace {

const QLatin1String selectorMark(".sel");
const QLatin1String generatedMark(".wiz");
const QLatin1String existingMark(".cfg");

} // namespace

ConfigTree::Kind ConfigTree::kindOf(const QString &text)
{
    // The marks are tested in this order, so a text holding both ".sel" and ".wiz" is a selector;
    // only the ".cfg" test ignores case.
    if (text.contains(selectorMark))
        return Kind::Selector;
    if (text.contains(generatedMark))
        return Kind::Generated;
    if (text.toLower().contains(existingMark))
        return Kind::Existing;
    return Kind::Unknown;
}

QString ConfigTree::configName(const QString &text)
{
    switch (kindOf(text)) {
    case Kind::Selector:
        // The name is cut at the first mark: "Arcade.sel" gives "Arcade".
        return text.left(text.indexOf(selectorMark));
    case Kind::Generated:
        return text.left(text.indexOf(generatedMark));
    case Kind::Existing: {
        // An existing configuration is named by its file name without the last extension, so a
        // path ending in "mame.cfg" gives "mame".
        const QString fileName = FrontEndPath::fileNamePart(text);
        const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? fileName : fileName.left(dot);
    }
    case Kind::Unknown:
        break;
    }
    // Text with no mark serves as its own name.
    return text;
}

ConfigTree ConfigTree::startingTree()
{
    ConfigTree tree;
    // A new tree starts with one top-level selector, "Zorbit.sel".
    tree.AddSelector(none, QStringLiteral("Zorbit"));
    return tree;
}

ConfigTree::NodeId ConfigTree::add(NodeId parent, const QString &text)
{
    // Ids are indexes into `m_nodes` and only grow, because removed nodes keep their slots.
    const NodeId id = NodeId(m_nodes.size());
    Node node;
    node.text = text;
    // A removed or unknown parent makes the node top-level instead of failing.
    node.parent = contains(parent) ? parent : none;
    m_nodes.append(node);
    if (node.parent == none)
        m_topLevel.append(id);
    else
        m_nodes[node.parent].children.append(id);
    return id;
}

ConfigTree::NodeId ConfigTree::AddSelector(NodeId parent, const QString &name)
{
    return add(parent, name + selectorMark);
}

QList<ConfigTree::NodeId> ConfigTree::AddGenerated(NodeId parent, const QStringList &categories)
{
    QList<NodeId> added;
    for (const QString &category : categories)
        added.append(add(parent, category + generatedMark));
    return added;
}

ConfigTree::NodeId ConfigTree::AddExisting(NodeId parent, const QString &path)
{
    // The path is stored as given; `kindOf` later recognises it by ".cfg".
    return add(parent, path);
}

void ConfigTree::Remove(NodeId node)
{
    if (!contains(node))
        return;
    QList<NodeId> gone;
    collect(node, &gone);
    // Nodes are flagged rather than erased, so every other id keeps pointing at its node.
    for (NodeId id : std::as_const(gone))
        m_nodes[id].removed = true;
    // Only the subtree's root is unlinked; its descendants stay listed under flagged nodes, which
    // `contains` rejects and `nodes` can no longer reach.
    const NodeId parent = m_nodes.at(node).parent;
    if (parent == none)
        m_topLevel.removeOne(node);
    else
        m_nodes[parent].children.removeOne(node);
}

bool ConfigTree::contains(NodeId node) const
{
    return node >= 0 && node < m_nodes.size() && !m_nodes.at(node).removed;
}

QString ConfigTree::text(NodeId node) const
{
    return contains(node) ? m_nodes.at(node).text : QString();
}

ConfigTree::NodeId ConfigTree::parent(NodeId node) const
{
    return contains(node) ? m_nodes.at(node).parent : none;
}

QList<ConfigTree::NodeId> ConfigTree::children(NodeId node) const
{
    // `none` stands for the root above the tree, whose children are the top-level nodes.
    if (node == none)
        return m_topLevel;
    return contains(node) ? m_nodes.at(node).children : QList<NodeId>();
}

int ConfigTree::depth(NodeId node) const
{
    int depth = 0;
    // This counts ancestors, so a top-level node has depth 0.
    for (NodeId up = parent(node); up != none; up = parent(up))
        ++depth;
    return depth;
}

void ConfigTree::collect(NodeId node, QList<NodeId> *into) const
{
    into->append(node);
    // The walk is pre-order: each node comes before its children, and each child's whole subtree
    // comes before the next child.
    for (NodeId child : m_nodes.at(node).children)
        collect(child, into);
}

QList<ConfigTree::NodeId> ConfigTree::nodes() const
{
    QList<NodeId> ordered;
    for (NodeId top : m_topLevel)
        collect(top, &ordered);
    return ordered;
}

qsizetype ConfigTree::count() const
{
    // This counts only reachable nodes, because removed ones still occupy `m_nodes`.
    return nodes().size();
}

QStringList ConfigTree::lines() const
{
    QStringList lines;
    for (NodeId node : nodes())
        lines.append(QString(depth(node), QLatin1Char('\t')) + text(node));
    return lines;
}

// An empty list gives an empty tree and true, and a blank line becomes a node with empty text.
bool ConfigTree::fromLines(const QStringList &lines, ConfigTree *tree, qsizetype *badLine)
{
    ConfigTree built;
    NodeId previous = none;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        int lineDepth = 0;
        // Each leading tab or space counts as one level.
        while (lineDepth < line.size() &&
               (line.at(lineDepth) == QLatin1Char('\t') || line.at(lineDepth) == QLatin1Char(' ')))
            ++lineDepth;
        const QString text = line.mid(lineDepth);

        if (previous == none) {
            // The first line is always top-level, whatever its indentation, and later lines are
            // measured against its depth of 0.
            previous = built.add(none, text);
            continue;
        }
        const int previousDepth = built.depth(previous);
        // A line may go at most one level deeper than the line before; a deeper jump empties the
        // tree and reports that line's index.
        if (lineDepth > previousDepth + 1) {
            *tree = ConfigTree();
            if (badLine)
                *badLine = i;
            return false;
        }
        NodeId parent;
        if (lineDepth == previousDepth + 1) {
            parent = previous;
        } else {
            // The new node sits beside the previous node's ancestor of its depth.
            NodeId sibling = previous;
            // For example, with the previous node at depth 3 and a new line at depth 1, two steps
            // up reach the previous node's depth-1 ancestor, whose parent becomes the new node's
            // parent; at equal depth the loop does not run.
            for (int d = previousDepth; d > lineDepth; --d)
                sibling = built.parent(sibling);
            parent = built.parent(sibling);
        }
        previous = built.add(parent, text);
    }
    *tree = built;
    return true;
}
