#pragma once
// A started plugledger form over a scratch HKEY_CURRENT_USER, with scripted
// message boxes and open dialog, and the tree read back as text.
#include "tests/wizards/plugledger/scratch_user_key.h"

#include "wizards/plugledger/mainform.h"

#include "forms/testing/scripted_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

extern const char kLexaroKey[];
extern const char kVizmoraKey[];

class LedgerTest : public ::testing::Test
{
protected:
    // A new form, created and loaded as at program start.
    plugledger::TfrmZuzOzu& Start();
    // Every node as "root", "root/entry" or "root/entry/leaf", in tree order.
    std::vector<std::string> Tree() const;
    // The node at a "root/entry/leaf" path, or NULL.
    forms::TTreeNode Node(const std::string& path) const;
    void Select(const std::string& path);
    // The state of BtnAdd, BtnEdit, BtnDelete and the menu's Add, Edit,
    // Delete and Browse, as "AEDaedb" with '-' for a disabled one.
    std::string Commands() const;

    ScratchUserKey m_scratch;
    forms::ScriptedUi m_ui;
    std::unique_ptr<plugledger::TfrmZuzOzu> m_form;
};
