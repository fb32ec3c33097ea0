#include "tests/wizards/plugledger/ledger_fixture.h"

const char kLexaroKey[] = "Software\\Brindle\\Lexaro\\7\\Third Party";
const char kVizmoraKey[] = "Software\\Brindle\\Vizmora\\7\\Third Party";

plugledger::TfrmZuzOzu& LedgerTest::Start()
{
    m_form.reset();
    m_form = std::make_unique<plugledger::TfrmZuzOzu>();
    m_form->Create();
    m_form->FormCreate();
    return *m_form;
}

namespace {

void AddNodes(const forms::TTreeView& tree, forms::TTreeNode first, const std::string& prefix,
              std::vector<std::string>& out)
{
    for (forms::TTreeNode node = first; node != nullptr; node = tree.NextSibling(node)) {
        std::string path = prefix + tree.NodeText(node);
        out.push_back(path);
        AddNodes(tree, tree.FirstChild(node), path + "/", out);
    }
}

}

std::vector<std::string> LedgerTest::Tree() const
{
    std::vector<std::string> nodes;
    AddNodes(m_form->TreeView1, m_form->TreeView1.FirstChild(nullptr), "", nodes);
    return nodes;
}

forms::TTreeNode LedgerTest::Node(const std::string& path) const
{
    const forms::TTreeView& tree = m_form->TreeView1;
    forms::TTreeNode level = tree.FirstChild(nullptr);
    forms::TTreeNode found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        found = nullptr;
        for (forms::TTreeNode node = level; node != nullptr; node = tree.NextSibling(node))
            if (tree.NodeText(node) == part) {
                found = node;
                break;
            }
        if (found == nullptr || slash == std::string::npos)
            return found;
        level = tree.FirstChild(found);
        start = slash + 1;
    }
    return found;
}

void LedgerTest::Select(const std::string& path)
{
    forms::TTreeNode node = Node(path);
    ASSERT_NE(node, nullptr) << path;
    m_form->TreeView1.SetSelected(node);
}

std::string LedgerTest::Commands() const
{
    const plugledger::TfrmZuzOzu& f = *m_form;
    std::string state;
    state += f.BtnAdd.Enabled() ? 'A' : '-';
    state += f.BtnEdit.Enabled() ? 'E' : '-';
    state += f.BtnDelete.Enabled() ? 'D' : '-';
    state += f.mnuAdd.Enabled ? 'a' : '-';
    state += f.mnuEdit.Enabled ? 'e' : '-';
    state += f.mnuDelete.Enabled ? 'd' : '-';
    state += f.mnuBrowse.Enabled ? 'b' : '-';
    return state;
}
