/*
 * Gives a test its own temporary folder and a set of prompts that record questions and errors
 * instead of showing them. The folder lasts as long as its object.
 */
#include "wizardkit/output/testing/scripted_output.h"

#include <atomic>
#include <filesystem>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {
std::atomic<int> g_nextFolder{0};

long ProcessId()
{
#ifdef _WIN32
    return static_cast<long>(GetCurrentProcessId());
#else
    return static_cast<long>(getpid());
#endif
}
}

OutputFolder::OutputFolder()
{
    // The process id keeps test programs running at once apart, and the counter separates folders
    // within one process.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("xt_output_" + std::to_string(ProcessId()) + "_" + std::to_string(g_nextFolder++));
    // An earlier process with the same id may have left a folder behind; the test must start with
    // an empty one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Appending an empty part adds the trailing separator, so a file name can be joined on
    // directly.
    m_path = (folder / "").string();
}

OutputFolder::~OutputFolder()
{
    // The error code overload reports a failure without throwing, which a destructor must not do.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

ScriptedPrompts::ScriptedPrompts()
{
    prompts.fileExists = [](const std::string& fileName) { return std::filesystem::is_regular_file(fileName); };
    // The lambdas hold this object's address, which is why the struct cannot be copied. The answer
    // is read at each question, so a test may change it between writes.
    prompts.warningYesNo = [this](const std::string& question) {
        questions.push_back(question);
        return replace;
    };
    prompts.showError = [this](const std::string& text) { errors.push_back(text); };
}
