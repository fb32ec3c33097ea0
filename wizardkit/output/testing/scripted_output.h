#pragma once
// For tests of what writes generated files, in both builds: a folder of the
// test's own, removed with what it holds, and prompts that answer as
// scripted and note what they were asked and shown.
#include "wizardkit/output/generated_file.h"

#include <string>
#include <vector>

class OutputFolder
{
public:
    OutputFolder();
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // With the platform's separator at the end.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

struct ScriptedPrompts
{
    ScriptedPrompts();
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // What every replace question is answered.
    bool replace = false;
    std::vector<std::string> questions;
    std::vector<std::string> errors;
    wizards::TOutputPrompts prompts;
};
